#pragma once
// One feed for every source of input: the desktop backend, tests, replays and the autoplay bot all
// push the same events, and the engine turns them into this frame's input state.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct InputEvent {
    enum class Kind : std::uint8_t { PointerDown, PointerMove, PointerUp, Key } kind = Kind::PointerMove;
    int pointerId = 0;     // 0 is the mouse / first finger
    Vec2 position{0.0f};   // pixels, origin bottom-left, y up
    int key = 0;           // Kind::Key: a key code (see Keys)
    bool pressed = false;  // Kind::Key: down or up
    // The position is in surface pixels (a window's), not yet in the game's screen; the engine
    // maps it when the frame takes its input. Scripted input is written in screen pixels.
    bool onSurface = false;
};

namespace Keys {
constexpr int Escape = 256;
// The system's back gesture or button (a phone's back, the browser's history back); no keyboard
// key has this code.
constexpr int Back = 4096;
constexpr int F11 = 300;
constexpr int Space = 32;
}  // namespace Keys

class InputFeed {
public:
    void Push(const InputEvent& e) { pending_.push_back(e); }
    void PointerDown(Vec2 p, int id = 0) { Push({InputEvent::Kind::PointerDown, id, p}); }
    void PointerMove(Vec2 p, int id = 0) { Push({InputEvent::Kind::PointerMove, id, p}); }
    void PointerUp(Vec2 p, int id = 0) { Push({InputEvent::Kind::PointerUp, id, p}); }
    void Key(int key, bool pressed) { Push({InputEvent::Kind::Key, 0, Vec2(0.0f), key, pressed}); }
    // The back gesture: a press and a release of Keys::Back.
    void Back() {
        Key(Keys::Back, true);
        Key(Keys::Back, false);
    }
    // What a platform window reports, in its own pixels.
    void PushFromSurface(InputEvent e) {
        e.onSurface = true;
        Push(e);
    }
    // Everything pushed since the last call, in order.
    std::vector<InputEvent> Take() {
        std::vector<InputEvent> out;
        out.swap(pending_);
        return out;
    }
    bool Empty() const { return pending_.empty(); }

private:
    std::vector<InputEvent> pending_;
};

}  // namespace engine
