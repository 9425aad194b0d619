/*
 * Queues touch steps and plays them in order against an input feed. The queueing methods only
 * append, while Play consumes from the front and keeps the finger position that later steps start
 * from. A tap is a press, a short wait and a release, so it needs at least three calls to Play.
 */
#include "app/autoplay/TouchScript.h"

#include <algorithm>

namespace app {

// Both steps keep their own copy of `where`, so the point is looked up again for the release.
void TouchScript::Tap(Where where) {
    Press(where);
    Wait(0.05f);
    Release(where);
}

void TouchScript::Press(Where where) { steps_.push_back({Step::Kind::Down, std::move(where)}); }

void TouchScript::Release(Where where) { steps_.push_back({Step::Kind::Up, std::move(where)}); }

void TouchScript::Wait(float seconds) { steps_.push_back({Step::Kind::Wait, nullptr, seconds}); }

void TouchScript::MoveTo(Where to, float seconds) { steps_.push_back({Step::Kind::Move, std::move(to), seconds}); }

void TouchScript::Then(std::function<void()> action) {
    Step s{Step::Kind::Action};
    s.action = std::move(action);
    steps_.push_back(std::move(s));
}

void TouchScript::Play(engine::InputFeed& feed, float dt) {
    // Instant steps run back to back; a timed step ends this frame's part.
    while (!steps_.empty()) {
        Step& s = steps_.front();
        switch (s.kind) {
            case Step::Kind::Down:
                // A step without a lookup acts where the finger already is.
                finger_ = s.where ? s.where() : finger_;
                feed.PointerDown(finger_);
                steps_.pop_front();
                return;  // one press per frame, like a finger
            case Step::Kind::Up:
                finger_ = s.where ? s.where() : finger_;
                feed.PointerUp(finger_);
                steps_.pop_front();
                return;
            case Step::Kind::Action: {
                // The action is taken out and its step popped before the call, so it may extend or
                // clear the script. Otherwise a clear would destroy the running function and leave
                // the pop an empty queue.
                auto action = std::move(s.action);
                steps_.pop_front();
                if (action) action();
                continue;
            }
            case Step::Kind::Wait:
                // Surplus time is dropped: 0.05 s at 0.02 s a frame ends on the third frame.
                s.elapsed += dt;
                if (s.elapsed >= s.seconds) steps_.pop_front();
                return;
            case Step::Kind::Move: {
                if (!s.started) {
                    s.started = true;
                    s.from = finger_;
                }
                s.elapsed += dt;
                // At 0.04 s a frame, a 0.1 s move gives t = 0.4, 0.8, then 1. A zero duration
                // arrives in one frame.
                const float t = s.seconds > 0.0f ? std::min(1.0f, s.elapsed / s.seconds) : 1.0f;
                // The target is looked up each frame while the start stays fixed, so the finger
                // still ends on a target that moves.
                const engine::Vec2 to = s.where ? s.where() : finger_;
                finger_ = s.from + (to - s.from) * t;
                feed.PointerMove(finger_);
                if (t >= 1.0f) steps_.pop_front();
                return;
            }
        }
    }
}

}  // namespace app
