/*
 * Runs one tween along a timeline of a delay followed by passes. AdvanceTo takes an absolute
 * position and RunTo turns it into a pass and a progress value, calling Begin when the delay is
 * first over, then Evaluate or EvaluateEnd, and finally Complete. Hooks may end the tween during
 * an update, so state_ is checked again after them. The chained setters use shared_from_this, so a
 * shared_ptr must already own the tween.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// hasTarget_ tells a tween made without a target from one whose target has died.
Tween::Tween(Object* target, float duration, Ease ease)
    : target_(target), hasTarget_(target != nullptr), duration_(std::max(duration, 0.0f)), ease_(ease) {}

std::shared_ptr<Tween> Tween::OnComplete(std::function<void()> action) {
    onComplete_ = std::move(action);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetEase(Ease ease) {
    ease_ = ease;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetRelative(bool relative) {
    relative_ = relative;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetDelay(float seconds) {
    delay_ = std::max(seconds, 0.0f);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetLoops(int loops, LoopType type) {
    // Zero counts as one pass; a negative number repeats endlessly.
    loops_ = loops == 0 ? 1 : loops;
    if (type == LoopType::Yoyo && !CanPlayBackwards()) {
        Log::Warning("a sequence cannot loop as yoyo; it restarts instead");
        type = LoopType::Restart;
    }
    loopType_ = type;
    return shared_from_this();
}

void Tween::Kill(bool complete) {
    if (state_ != State::Active) return;
    if (!complete) {
        state_ = State::Killed;
        OnKilled();
        return;
    }
    if (busy_) {
        // We are inside our own update (a sequence callback asked): finish once it returns.
        finishRequested_ = true;
        return;
    }
    // In pass 4 of an endless tween, counted from 0, loops_ becomes 5, which makes Span finite.
    if (loops_ < 0) loops_ = pass_ + 1;  // an endless tween completes at the end of this pass
    AdvanceTo(Span());
}

void Tween::Pause() { paused_ = true; }
void Tween::Play() { paused_ = false; }

bool Tween::IsActive() const {
    if (state_ != State::Active || (hasTarget_ && !target_)) return false;
    if (!inSequence_) return true;
    auto parent = parent_.lock();
    return parent && parent->IsActive();
}

bool Tween::IsPlaying() const {
    if (!IsActive() || paused_) return false;
    auto parent = parent_.lock();
    return !parent || parent->IsPlaying();
}

float Tween::Elapsed() const { return std::max(position_ - delay_, 0.0f); }

int Tween::TotalPasses() const {
    if (duration_ <= 0.0f) return 1;  // nothing to repeat
    return loops_ < 0 ? -1 : loops_;
}

// Delay 1, duration 2 and 3 loops give 1 + 2 * 3 = 7 seconds.
float Tween::Span() const {
    const int total = TotalPasses();
    if (total < 0) return std::numeric_limits<float>::infinity();
    return delay_ + duration_ * static_cast<float>(total);
}

bool Tween::AdvanceTo(float position) {
    if (state_ != State::Active) return true;
    if (hasTarget_ && !target_) {
        // The target is gone: stop without a word and without OnComplete.
        state_ = State::Killed;
        OnKilled();
        return true;
    }
    busy_ = true;
    RunTo(position);
    // Carries out a completing Kill that arrived while busy_ was set.
    if (finishRequested_ && state_ == State::Active) {
        if (loops_ < 0) loops_ = pass_ + 1;
        RunTo(Span());
    }
    finishRequested_ = false;
    busy_ = false;
    return state_ != State::Active;
}

void Tween::RunTo(float position) {
    const float span = Span();
    // The lower bound is the current position, so time does not run backwards here; Rewind resets
    // it.
    position_ = std::clamp(position, position_, span);
    if (position_ < delay_) return;
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    const int total = TotalPasses();
    const float play = position_ - delay_;
    int pass = duration_ > 0.0f ? static_cast<int>(play / duration_) : 0;
    // Compare against the span itself: delay + passes * duration need not round back to play.
    if (total > 0 && (position_ >= span || pass >= total)) pass = total;
    // A large step may cross several passes. Each one still gets its exact end value before the
    // next starts.
    while (pass_ < pass) {
        EvaluateEnd(PassForward(pass_));
        if (state_ != State::Active) return;
        ++pass_;
        if ((total < 0 || pass_ < total) && loopType_ == LoopType::Restart) {
            RestartPass();
            if (state_ != State::Active) return;
        }
    }
    if (total > 0 && pass_ >= total) {
        Complete();
        return;
    }
    // With delay 1 and duration 2, position 6 gives play 5, pass 2, 1 second into the pass and p =
    // 0.5. A zero duration does not reach the division: its span equals the delay, so it has
    // completed above.
    const float passSeconds = std::clamp(play - static_cast<float>(pass_) * duration_, 0.0f, duration_);
    float p = passSeconds / duration_;
    if (!PassForward(pass_)) p = 1.0f - p;
    Evaluate(EaseValue(ease_, p), passSeconds);
}

void Tween::Complete() {
    state_ = State::Completed;
    // A tween in a looping sequence completes again on each replay; a lone one only once, and
    // lets go of its callback (which may hold its own handle).
    std::function<void()> action = inSequence_ ? onComplete_ : std::move(onComplete_);
    // A moved-from std::function has an unspecified value, so clear it explicitly.
    if (!inSequence_) onComplete_ = nullptr;
    if (action) action();
}

void Tween::Rewind() {
    if (state_ == State::Killed) return;
    if (hasTarget_ && !target_) {
        state_ = State::Killed;
        OnKilled();
        return;
    }
    // Before Begin there is no start value to restore. begun_ stays set, so a replay keeps the
    // start captured the first time.
    if (begun_) RestoreStart();
    state_ = State::Active;
    position_ = 0.0f;
    pass_ = 0;
}

}  // namespace engine
