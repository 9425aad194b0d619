#pragma once
// A queue of scripted touches, played one frame at a time through the input feed: the bot's only
// way to act on the game, as a player's finger would.
#include <deque>
#include <functional>

#include "engine/input/InputFeed.h"

namespace app {

class TouchScript {
public:
    // A screen point, looked up when the step runs (things move while the bot waits).
    using Where = std::function<engine::Vec2()>;

    void Tap(Where where);
    void Press(Where where);
    void Release(Where where);
    // Holds still for `seconds` (the finger stays down if it is down).
    void Wait(float seconds);
    // Moves the held finger from its place to `to` over `seconds`, one move per frame.
    void MoveTo(Where to, float seconds);
    // Runs an action between steps (to note something down, say).
    void Then(std::function<void()> action);

    bool Empty() const { return steps_.empty(); }
    void Clear() { steps_.clear(); }
    // Plays this frame's part of the script into the feed.
    void Play(engine::InputFeed& feed, float dt);

private:
    struct Step {
        enum class Kind { Down, Up, Wait, Move, Action } kind;
        Where where;
        float seconds = 0.0f;
        std::function<void()> action;
        float elapsed = 0.0f;
        bool started = false;
        engine::Vec2 from{0.0f};
    };
    std::deque<Step> steps_;
    engine::Vec2 finger_{0.0f};
};

}  // namespace app
