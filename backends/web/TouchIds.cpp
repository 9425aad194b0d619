/*
 * Maps the browser's touch identifiers to small ids that stay fixed from Begin to End or EndAll,
 * and converts canvas positions to framebuffer pixels with y up.
 */
#include "backends/web/TouchIds.h"

#include <algorithm>

namespace backends {

int TouchIds::Begin(long browserId) {
    // A repeated begin returns the id already given, without a second entry.
    if (auto known = Find(browserId)) return *known;
    // Takes the lowest free id: with 0, 1 and 2 down and 1 lifted, the next finger gets 1.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    fingers_.push_back({browserId, id});
    return id;
}

std::optional<int> TouchIds::Find(long browserId) const {
    for (const Finger& f : fingers_)
        if (f.browserId == browserId) return f.id;
    return std::nullopt;
}

std::optional<int> TouchIds::End(long browserId) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [browserId](const Finger& f) { return f.browserId == browserId; });
    if (it == fingers_.end()) return std::nullopt;
    const int id = it->id;
    fingers_.erase(it);
    return id;
}

std::vector<int> TouchIds::EndAll() {
    std::vector<int> ids;
    for (const Finger& f : fingers_) ids.push_back(f.id);
    fingers_.clear();
    return ids;
}

engine::Vec2 CanvasToFramebuffer(double cssX, double cssY, double cssWidth, double cssHeight, int framebufferWidth,
                                 int framebufferHeight) {
    // With a 400x300 canvas and an 800x600 framebuffer, (100, 50) becomes (200, 600 - 100) = (200,
    // 500).
    const double sx = cssWidth > 0.0 ? framebufferWidth / cssWidth : 1.0;
    const double sy = cssHeight > 0.0 ? framebufferHeight / cssHeight : 1.0;
    return {static_cast<float>(cssX * sx), static_cast<float>(framebufferHeight - cssY * sy)};
}

}  // namespace backends
