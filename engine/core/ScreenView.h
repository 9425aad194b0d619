#pragma once
// Where the game's screen sits on the surface it is drawn to (a window, a canvas, a framebuffer).
// A game laid out for one shape keeps that shape in any window: its screen is the largest
// rectangle of that aspect centred on the surface, and whatever is left is background.
#include "engine/math/Math.h"

namespace engine {

struct ScreenView {
    int x = 0, y = 0;  // surface pixels from the bottom-left corner
    int width = 0, height = 0;

    // A surface point (pixels, origin bottom-left) in screen pixels.
    Vec2 FromSurface(Vec2 surface) const { return surface - Vec2(static_cast<float>(x), static_cast<float>(y)); }
    Vec2 ToSurface(Vec2 screen) const { return screen + Vec2(static_cast<float>(x), static_cast<float>(y)); }
    // Inside the screen, edges included.
    bool Contains(Vec2 screen) const {
        return screen.x >= 0.0f && screen.y >= 0.0f && screen.x <= static_cast<float>(width) &&
               screen.y <= static_cast<float>(height);
    }
    bool operator==(const ScreenView&) const = default;
};

// The largest rectangle of `aspect` (width / height) centred on the surface, in whole pixels;
// the whole surface when aspect is not positive. An empty surface gives an empty view.
ScreenView FitScreenView(int surfaceWidth, int surfaceHeight, float aspect);

}  // namespace engine
