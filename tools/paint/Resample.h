#pragma once
// Whole-picture operations: reading a PNG back, cropping to what is drawn, compositing one picture
// over another, Gaussian blur and Lanczos resizing (both on premultiplied colour, so clear pixels
// do not darken edges).
#include <optional>
#include <string>

#include "tools/paint/Canvas.h"

namespace paint {

// A PNG (or any picture the engine decodes) as a canvas; none with a one-line reason.
std::optional<Canvas> LoadPicture(const std::string& path, std::string& error);

struct Bounds {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 one past the last column and row
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};
// The smallest box holding every pixel that is not fully clear.
Bounds DrawnBounds(const Canvas& c);
Canvas Crop(const Canvas& c, const Bounds& b);

// Paints `src` over `dst` with its top-left corner at (x, y).
void Composite(Canvas& dst, const Canvas& src, int x, int y);

// Gaussian blur of standard deviation `sigma` pixels.
Canvas Blur(const Canvas& c, float sigma);

// Lanczos (three lobes) resampling to width x height.
Canvas Resize(const Canvas& c, int width, int height);

}  // namespace paint
