#pragma once
// The browser numbers touches with identifiers of its own; the game expects the first finger down to
// be touch 0. Each new finger takes the smallest number no finger down holds, and keeps it until it
// lifts or the browser cancels it.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/InputFeed.h"

namespace backends {

class TouchIds {
public:
    // The number of a new finger; the same number again for a finger already down.
    int Begin(long browserId);
    // The finger's number, or none for a finger we never saw begin.
    std::optional<int> Find(long browserId) const;
    // Frees the finger's number; none when it was not down.
    std::optional<int> End(long browserId);
    bool Empty() const { return fingers_.empty(); }
    // Frees every number, returning them.
    std::vector<int> EndAll();

private:
    struct Finger {
        long browserId;
        int id;
    };
    std::vector<Finger> fingers_;
};

// CSS pixels from the canvas's top-left corner to drawing-buffer pixels with y up.
engine::Vec2 CanvasToFramebuffer(double cssX, double cssY, double cssWidth, double cssHeight, int framebufferWidth,
                                 int framebufferHeight);

}  // namespace backends
