#pragma once
// A running tween, held by std::shared_ptr. The TweenManager creates and drives tweens; game code
// keeps the handle only to configure, pause or kill one. A tween starts on the manager's next
// Update, plays in game time, and is dropped by the manager once it completes or is killed.
//
// Timeline of one tween: delay, then `loops` passes of `duration` seconds each. Configure a tween
// (ease, delay, loops, relative) before its first update; the start value is read when the delay
// is over, so a tween queued behind others starts from wherever they left the value.
#include <functional>
#include <limits>
#include <memory>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,  // each pass starts again from the start value
    Yoyo,     // every other pass plays backwards
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Called after the last pass has set the end value: once, or once per pass of a looping
    // sequence the tween sits in.
    std::shared_ptr<Tween> OnComplete(std::function<void()> action);
    std::shared_ptr<Tween> SetEase(Ease ease);
    // The end value becomes an offset added to the value the tween starts from. Relative value
    // tweens (positions, scales, colours, floats) add their change to whatever else moves the same
    // value, so several relative moves on one target add up.
    std::shared_ptr<Tween> SetRelative(bool relative = true);
    std::shared_ptr<Tween> SetDelay(float seconds);
    // `loops` passes; -1 repeats forever (such a tween never completes by itself).
    std::shared_ptr<Tween> SetLoops(int loops, LoopType type = LoopType::Restart);

    // Stops the tween. With `complete`, it first jumps to its end value and calls OnComplete.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    // Not yet completed or killed (a tween whose target was destroyed counts as killed).
    bool IsActive() const;
    // Active and not paused (nor inside a paused sequence).
    bool IsPlaying() const;
    // Seconds played after the delay, over all passes; never beyond the end.
    float Elapsed() const;
    // One pass, without delay.
    float Duration() const { return duration_; }
    Ease GetEase() const { return ease_; }
    bool IsRelative() const { return relative_; }
    // The object whose destruction stops the tween and that KillAll/PauseAll match; none for a
    // sequence or an ownerless generic tween.
    Object* Target() const { return target_.Get(); }

protected:
    Tween(Object* target, float duration, Ease ease);

    // Reads the start value (once, when the delay is over).
    virtual void Begin() {}
    // Applies the eased progress of the current pass (`passSeconds` into it, before easing).
    virtual void Evaluate(float eased, float passSeconds) = 0;
    // Applies exactly the end (forward) or the start (backward) of a pass.
    virtual void EvaluateEnd(bool forward) = 0;
    // A Restart pass begins again.
    virtual void RestartPass() {}
    // Puts the value back to where the tween started (a looping sequence replays its tweens).
    virtual void RestoreStart() {}
    // True when this tween (or, for a sequence, one of its live tweens) plays on `target`.
    virtual bool Involves(const Object* target) const { return hasTarget_ && target_.Get() == target; }
    // Kills the tweens on `target` nested inside this one; the number killed.
    virtual int KillNested(const Object*, bool) { return 0; }
    virtual void OnKilled() {}
    // Whether Yoyo loops make sense (a sequence only plays forwards).
    virtual bool CanPlayBackwards() const { return true; }

    bool Started() const { return begun_ || position_ > 0.0f; }
    bool IsLive() const { return state_ == State::Active; }
    // The whole timeline: delay plus every pass; infinite for endless loops.
    float Span() const;

private:
    friend class TweenManager;
    friend class TweenSequence;
    enum class State { Active, Completed, Killed };

    // Moves the play head forward to `position` (seconds since creation, delay included). True
    // once the tween is done.
    bool AdvanceTo(float position);
    bool Advance(float dt) { return AdvanceTo(position_ + dt); }
    void RunTo(float position);
    void Complete();
    void Rewind();
    bool PassForward(int pass) const { return loopType_ == LoopType::Restart || pass % 2 == 0; }
    int TotalPasses() const;

    Ref<Object> target_;
    bool hasTarget_ = false;
    float duration_;
    float delay_ = 0.0f;
    Ease ease_;
    bool relative_ = false;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    std::function<void()> onComplete_;

    State state_ = State::Active;
    bool paused_ = false;
    bool begun_ = false;
    bool busy_ = false;             // inside AdvanceTo: user code may ask for Kill(true)
    bool finishRequested_ = false;  // Kill(true) while busy
    bool inSequence_ = false;
    std::weak_ptr<Tween> parent_;
    float position_ = 0.0f;
    int pass_ = 0;
};

}  // namespace engine
