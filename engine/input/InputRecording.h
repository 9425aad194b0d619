#pragma once
// A recorded run: the time step of every frame and the input events that came in it. Playing it
// back through the feed with the same steps gives the same game.
#include <string>
#include <vector>

#include "engine/input/InputFeed.h"

namespace engine {

struct RecordedFrame {
    float dt = 0.0f;
    std::vector<InputEvent> events;
};

class InputRecording {
public:
    void Add(float dt, const std::vector<InputEvent>& events) { frames_.push_back({dt, events}); }
    const std::vector<RecordedFrame>& Frames() const { return frames_; }

    // One JSON object per line: {"dt": 0.016667, "events": [{"kind": "down", "id": 0, "x": 10, "y": 20}]}.
    bool Save(const std::string& path, std::string& error) const;
    static bool Load(const std::string& path, InputRecording& out, std::string& error);

private:
    std::vector<RecordedFrame> frames_;
};

}  // namespace engine
