/*
 * Manages a texture's CPU pixels, which can be dropped and later read back from a source, and maps
 * sprite regions to UV coordinates. Dropping and restoring leave the revision alone, because the
 * image is unchanged; only SetPixels takes a new one. RestorePixelsTogether runs the same restore
 * on several threads, each texture being handled by one of them.
 */
#include "engine/assets/Texture.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace engine {

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)) {}

// Starts in the let-go state, so the first RestorePixels does the initial read. The size must be
// known up front and match what the source delivers.
Texture::Texture(std::string name, int width, int height, PixelSource source)
    : name_(std::move(name)), width_(width), height_(height), letGo_(true), source_(std::move(source)) {}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    letGo_ = false;
    revision_ = NextRevision();
}

void Texture::LetPixelsGo() const {
    if (!source_ || letGo_) return;
    // Swapping with an empty vector really frees the memory; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(pixels_);
    letGo_ = true;
}

bool Texture::RestorePixels() const {
    if (!letGo_) return true;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // Size and byte count must match the texture exactly. On a mismatch nothing is stored, and the
    // texture stays let go, so a later call tries again.
    if (!source_ || !source_(width, height, rgba) || width != width_ || height != height_ ||
        rgba.size() != static_cast<std::size_t>(width) * height * 4)
        return false;
    pixels_ = std::move(rgba);
    letGo_ = false;
    return true;
}

void RestorePixelsTogether(const std::vector<const Texture*>& given) {
    // Each texture once: two threads must not restore the same one.
    std::vector<const Texture*> textures;
    for (const Texture* t : given)
        if (t && t->PixelsLetGo() && std::find(textures.begin(), textures.end(), t) == textures.end())
            textures.push_back(t);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // The atomic counter hands each index to exactly one thread, and a slow image does not
        // hold up the others. A failed restore is not reported; that texture just stays let go.
        for (std::size_t i = next++; i < textures.size(); i = next++) textures[i]->RestorePixels();
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    const std::size_t helpers = 0;
#else
    // A few helpers at most: the rasteriser's threads want the cores too.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // The calling thread works too, hence the minus ones: 3 textures on 8 cores give min(2, 7, 3)
    // = 2 helpers.
    const std::size_t helpers = std::min({textures.empty() ? 0 : textures.size() - 1, cores - 1, std::size_t{3}});
#endif
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    // The threads use this function's locals by reference, so they must finish before it returns.
    for (std::thread& t : threads) t.join();
}

// Revisions come from one counter, so a new texture never looks like an old one to a cache.
std::uint64_t Texture::NextRevision() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}

// An empty region or a texture without a size gives the full range, which also avoids dividing by
// zero. A 64 x 32 region at (32, 0) of a 256 x 128 texture gives (0.125, 0, 0.25, 0.25).
Rect Sprite::UvRect() const {
    if (!texture || rect.width <= 0.0f || rect.height <= 0.0f || texture->Width() == 0 || texture->Height() == 0)
        return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
