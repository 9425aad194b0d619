#pragma once
// This frame's input, built at the start of each frame from the feed. The primary button is mouse
// button 0 or the first touch; the pointer is where it last was.
#include <vector>

#include "engine/input/InputFeed.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};
    Vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Frame step 1: consume this frame's events.
    void BeginFrame(const std::vector<InputEvent>& events);

    bool GetMouseButtonDown(int button) const { return button == 0 && downThisFrame_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && upThisFrame_; }
    bool GetMouseButton(int button) const { return button == 0 && held_; }
    Vec2 mousePosition() const { return pointer_; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
    const std::vector<Touch>& touches() const { return touches_; }

    bool GetKeyDown(int key) const;
    // Escape or the back gesture this frame: the player wants out of what is on screen.
    bool GetBackDown() const { return GetKeyDown(Keys::Escape) || GetKeyDown(Keys::Back); }

    // Takes this frame's new presses and finger moves away from everything after the UI (the
    // world behind a modal screen); releases still come through, so nothing stays held.
    void WithholdFromWorld();
    const std::vector<InputEvent>& FrameEvents() const { return events_; }

private:
    struct Finger {
        int id;
        Vec2 position;
        Vec2 lastFramePosition;
        bool down;
        bool endedThisFrame;
        bool beganThisFrame;
    };
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::vector<InputEvent> events_;
    Vec2 pointer_{0.0f};
    bool held_ = false;
    bool downThisFrame_ = false;
    bool upThisFrame_ = false;
    bool pendingUp_ = false;  // a release that came in the same frame as its press
};

}  // namespace engine
