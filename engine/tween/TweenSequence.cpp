/*
 * Lays tweens, gaps and callbacks out on one clock and plays them by moving a head along it. The
 * add methods check with CanAdd, then record a start time and grow duration_ where needed; an add
 * that CanAdd refuses logs a warning and still returns the sequence, so chains go on. While
 * playing, Evaluate and EvaluateEnd turn progress into a head position, and DriveTo brings the
 * items up to it. RewindItems undoes a pass, so the same items can play again.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

TweenSequence::TweenSequence() : Tween(nullptr, 0.0f, Ease::Linear) {}

std::shared_ptr<TweenSequence> TweenSequence::Self() {
    return std::static_pointer_cast<TweenSequence>(shared_from_this());
}

// A null pointer stands for an interval or callback, so just the sequence's own state is checked;
// a pointer to an empty shared_ptr is refused.
bool TweenSequence::CanAdd(const std::shared_ptr<Tween>* tween, const char* what) const {
    auto refuse = [&](const char* why) {
        Log::Warning(std::string("Sequence.") + what + ": " + why);
        return false;
    };
    if (Started()) return refuse("the sequence is already playing");
    if (!IsLive()) return refuse("the sequence is no longer active");
    if (!tween) return true;
    const std::shared_ptr<Tween>& t = *tween;
    if (!t) return refuse("no tween");
    if (t->inSequence_) return refuse("the tween is already in a sequence");
    if (t->Started()) return refuse("the tween is already playing");
    if (!t->IsLive()) return refuse("the tween is no longer active");
    if (t->TotalPasses() < 0) return refuse("a tween that loops forever would never let the sequence end");
    if (t.get() == this) return refuse("a sequence cannot hold itself");
    // Climbs the parent links, since adding an ancestor would make a loop of sequences that own
    // and drive each other.
    for (auto p = parent_.lock(); p; p = p->parent_.lock())
        if (p == t) return refuse("a sequence cannot hold the sequence it is in");
    return true;
}

// With A of 2 s and B of 1 s appended, B starts at 2 and duration_ is 3; joining C of 4 s starts
// it at 2 too and stretches duration_ to 6.
void TweenSequence::Place(std::shared_ptr<Tween> tween, float start) {
    tween->inSequence_ = true;
    tween->parent_ = weak_from_this();
    duration_ = std::max(duration_, start + tween->Span());
    lastStart_ = start;
    items_.push_back({start, std::move(tween), nullptr});
}

std::shared_ptr<TweenSequence> TweenSequence::Append(std::shared_ptr<Tween> tween) {
    if (CanAdd(&tween, "Append")) Place(std::move(tween), duration_);
    return Self();
}

std::shared_ptr<TweenSequence> TweenSequence::Join(std::shared_ptr<Tween> tween) {
    if (CanAdd(&tween, "Join")) Place(std::move(tween), lastStart_);
    return Self();
}

std::shared_ptr<TweenSequence> TweenSequence::AppendInterval(float seconds) {
    if (CanAdd(nullptr, "AppendInterval")) {
        lastStart_ = duration_;
        // A negative gap counts as zero, so duration_ never shrinks here and start times stay in
        // the ascending order DriveTo relies on.
        duration_ += std::max(seconds, 0.0f);
    }
    return Self();
}

std::shared_ptr<TweenSequence> TweenSequence::AppendCallback(std::function<void()> callback) {
    if (CanAdd(nullptr, "AppendCallback") && callback) {
        lastStart_ = duration_;
        items_.push_back({duration_, nullptr, std::move(callback)});
    }
    return Self();
}

std::shared_ptr<TweenSequence> TweenSequence::OnComplete(std::function<void()> action) {
    Tween::OnComplete(std::move(action));
    return Self();
}

void TweenSequence::Evaluate(float eased, float passSeconds) {
    // Linear plays the clock itself, so an item at t is reached exactly when t seconds passed.
    const float head = GetEase() == Ease::Linear ? passSeconds : std::clamp(eased, 0.0f, 1.0f) * duration_;
    DriveTo(head, false);
}

void TweenSequence::EvaluateEnd(bool) { DriveTo(duration_, true); }

void TweenSequence::DriveTo(float head, bool toEnd) {
    // Forwards only: an overshooting ease holds the head rather than replaying items.
    head_ = toEnd ? duration_ : std::max(head_, head);
    // Items are in start order and fixed once playing; callbacks may kill us, so check after each.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (!toEnd && head_ < item.start) break;
        if (item.callback) {
            if (item.fired) continue;
            // Marked before the call, so a callback that drives the sequence again cannot fire
            // itself twice.
            item.fired = true;
            auto callback = item.callback;
            callback();
        } else if (item.tween->IsLive()) {
            Tween& t = *item.tween;
            // Local time stops at the item's span: with a start of 2 and a span of 1, a head at
            // 3.5 gives 1, not 1.5.
            t.AdvanceTo(toEnd ? t.Span() : std::min(head_ - item.start, t.Span()));
        }
        if (!IsLive()) return;
    }
}

void TweenSequence::RewindItems() {
    // Latest first, so values go back to what the earliest tweens started from.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween)
            it->tween->Rewind();
        else
            it->fired = false;
    }
    head_ = 0.0f;
}

bool TweenSequence::Involves(const Object* target) const {
    return std::any_of(items_.begin(), items_.end(), [&](const Item& item) {
        return item.tween && item.tween->IsLive() && item.tween->Involves(target);
    });
}

// Goes into nested sequences first, then matches the item's own target; the count covers both
// levels.
int TweenSequence::KillNested(const Object* target, bool complete) {
    int killed = 0;
    for (auto& item : items_) {
        if (!item.tween || !item.tween->IsLive()) continue;
        killed += item.tween->KillNested(target, complete);
        if (item.tween->Target() == target) {
            item.tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void TweenSequence::OnKilled() {
    for (auto& item : items_)
        if (item.tween) item.tween->Kill(false);
}

}  // namespace engine
