/*
 * Turns one frame's raw events into polled input state. BeginFrame first ages the finger list,
 * then applies the events in order, settles the primary button's press and release flags, and last
 * rebuilds the touch list from the fingers. The getters read what it left behind, so it has to run
 * before them, and WithholdFromWorld edits that same state afterwards.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame(const std::vector<InputEvent>& events) {
    events_ = events;
    downThisFrame_ = upThisFrame_ = false;
    // Fingers lifted last frame are gone now; the rest start the frame where they were.
    std::erase_if(fingers_, [](const Finger& f) { return f.endedThisFrame; });
    // The position carried over here is the baseline for deltaPosition, so it has to be stored
    // before the events move the finger.
    for (auto& f : fingers_) {
        f.lastFramePosition = f.position;
        f.beganThisFrame = false;
    }
    for (const auto& e : events) {
        if (e.kind == InputEvent::Kind::Key) continue;
        auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == e.pointerId; });
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                if (it == fingers_.end()) {
                    fingers_.push_back({e.pointerId, e.position, e.position, true, false, true});
                } else {
                    // A pointer that is already listed keeps its entry, so each id appears once in
                    // the list.
                    it->position = e.position;
                    it->down = true;
                    it->endedThisFrame = false;
                }
                // A second finger landing while the button is held is no new press; pointer 0
                // counts as one regardless.
                if (e.pointerId == 0 || !held_) {
                    // Down and up in one frame: the down is handled this frame, the up the next.
                    downThisFrame_ = true;
                    held_ = true;
                }
                break;
            case InputEvent::Kind::PointerMove:
                if (it != fingers_.end()) it->position = e.position;
                break;
            case InputEvent::Kind::PointerUp:
                if (it != fingers_.end()) {
                    it->position = e.position;
                    it->down = false;
                    it->endedThisFrame = true;
                }
                if (e.pointerId == 0) {
                    upThisFrame_ = true;
                    held_ = false;
                }
                break;
            default: break;
        }
        if (e.pointerId == 0) pointer_ = e.position;
    }
    if (downThisFrame_ && upThisFrame_) {
        // A press and release in one frame count as a press now; the release waits a frame.
        upThisFrame_ = false;
        held_ = true;
        pendingUp_ = true;
    } else if (pendingUp_ && !downThisFrame_) {
        upThisFrame_ = true;
        held_ = false;
        pendingUp_ = false;
    }
    touches_.clear();
    for (const auto& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        // A finger that lands at x 10 and moves to 14 within the frame reports Began with a delta
        // of 4.
        t.deltaPosition = f.position - f.lastFramePosition;
        if (f.beganThisFrame)
            t.phase = TouchPhase::Began;
        else if (f.endedThisFrame)
            t.phase = TouchPhase::Ended;
        else if (f.position != f.lastFramePosition)
            t.phase = TouchPhase::Moved;
        else
            t.phase = TouchPhase::Stationary;
        touches_.push_back(t);
    }
}

// Call it after BeginFrame, which rebuilds these values. held_, the release flag and the key
// events are left alone.
void Input::WithholdFromWorld() {
    downThisFrame_ = false;
    for (Touch& t : touches_)
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) {
            t.phase = TouchPhase::Stationary;
            t.deltaPosition = Vec2(0.0f);
        }
}

// Scans the events rather than a held state, so a key pressed and released within one frame still
// counts.
bool Input::GetKeyDown(int key) const {
    return std::any_of(events_.begin(), events_.end(), [&](const InputEvent& e) {
        return e.kind == InputEvent::Kind::Key && e.key == key && e.pressed;
    });
}

}  // namespace engine
