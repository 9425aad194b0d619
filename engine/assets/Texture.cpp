#include "engine/assets/Texture.h"

#include <atomic>

namespace engine {

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)) {}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    revision_ = NextRevision();
}

// Revisions come from one counter, so a new texture never looks like an old one to a cache.
std::uint64_t Texture::NextRevision() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}

Rect Sprite::UvRect() const {
    if (!texture || rect.width <= 0.0f || rect.height <= 0.0f || texture->Width() == 0 || texture->Height() == 0)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
