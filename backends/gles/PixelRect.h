#pragma once
// A rectangle of framebuffer pixels, origin bottom-left.
namespace backends {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

}  // namespace backends
