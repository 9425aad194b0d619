/*
 * Shifts surface positions into the screen and filters out gestures that began outside it. The
 * ignored pointer ids persist between calls, so one mapper must see the whole event stream in
 * order.
 */
#include "engine/input/SurfaceInputMapper.h"

#include <algorithm>

namespace engine {

std::vector<InputEvent> SurfaceInputMapper::Map(std::vector<InputEvent> events, const ScreenView& view) {
    std::vector<InputEvent> out;
    out.reserve(events.size());
    for (InputEvent& e : events) {
        // Keys and scripted events pass through unshifted.
        if (!e.onSurface || e.kind == InputEvent::Kind::Key) {
            e.onSurface = false;
            out.push_back(e);
            continue;
        }
        e.onSurface = false;
        e.position = view.FromSurface(e.position);
        const auto ignored = std::find(ignored_.begin(), ignored_.end(), e.pointerId);
        if (e.kind == InputEvent::Kind::PointerDown) {
            // With the view at x 100, a press at surface x 50 becomes -50 and is dropped.
            if (!view.Contains(e.position)) {
                if (ignored == ignored_.end()) ignored_.push_back(e.pointerId);
                continue;
            }
            if (ignored != ignored_.end()) ignored_.erase(ignored);
        } else if (ignored != ignored_.end()) {
            // The release ends the ignored gesture.
            if (e.kind == InputEvent::Kind::PointerUp) ignored_.erase(ignored);
            continue;
        }
        out.push_back(e);
    }
    return out;
}

}  // namespace engine
