#pragma once
// Pixel data as loaded or generated; the renderer uploads it and re-uploads when Revision() changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Texture {
public:
    Texture() = default;
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Tightly packed RGBA8 rows, bottom row first is not assumed: row 0 is the top of the image.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);

    bool linearFilter = true;
    bool repeat = false;

    std::uint64_t Revision() const { return revision_; }

private:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    static std::uint64_t NextRevision();
    std::uint64_t revision_ = NextRevision();
};

// A region of a texture, in pixels of that texture (origin bottom-left).
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;  // empty means the whole texture
    Rect UvRect() const;
};

}  // namespace engine
