#pragma once
// A timeline of tweens, intervals and callbacks, played as one tween. Build it before its first
// update (items added later are refused with a warning); the manager drops it once it is done.
//
// The tweens it holds are driven by its clock alone: pause, kill or complete the sequence, not
// the tweens inside (Kill on an inner tween still stops that tween; the sequence plays on). Each
// inner tween reads its start value when the play head reaches it. A sequence plays with a
// linear ease unless told otherwise, and loops only by restarting.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenSequence final : public Tween {
public:
    TweenSequence();

    // After everything added so far.
    std::shared_ptr<TweenSequence> Append(std::shared_ptr<Tween> tween);
    // Together with the item added last (same start time).
    std::shared_ptr<TweenSequence> Join(std::shared_ptr<Tween> tween);
    std::shared_ptr<TweenSequence> AppendInterval(float seconds);
    std::shared_ptr<TweenSequence> AppendCallback(std::function<void()> callback);
    // The same as Tween::OnComplete, typed for chaining.
    std::shared_ptr<TweenSequence> OnComplete(std::function<void()> action);

protected:
    void Evaluate(float eased, float passSeconds) override;
    void EvaluateEnd(bool forward) override;
    void RestartPass() override { RewindItems(); }
    void RestoreStart() override { RewindItems(); }
    bool Involves(const Object* target) const override;
    int KillNested(const Object* target, bool complete) override;
    void OnKilled() override;
    bool CanPlayBackwards() const override { return false; }

private:
    struct Item {
        float start;
        std::shared_ptr<Tween> tween;    // or
        std::function<void()> callback;  // (exactly one is set)
        bool fired = false;
    };
    std::shared_ptr<TweenSequence> Self();
    bool CanAdd(const std::shared_ptr<Tween>* tween, const char* what) const;
    void Place(std::shared_ptr<Tween> tween, float start);
    // Moves the play head to `head` seconds into the pass; toEnd finishes every item exactly.
    void DriveTo(float head, bool toEnd);
    void RewindItems();

    std::vector<Item> items_;
    float lastStart_ = 0.0f;
    float head_ = 0.0f;
};

}  // namespace engine
