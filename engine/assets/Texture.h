#pragma once
// Pixel data as loaded or generated; the renderer uploads it and re-uploads when Revision() changes.
// A texture read from a file may let its pixels go once the renderer holds them (LetPixelsGo): the
// file can give them back (RestorePixels) should the renderer lose its copy. It may also start
// without them, read only when first drawn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Texture {
public:
    // Reads the pixels again: true with the same size as before, false when they are lost.
    using PixelSource = std::function<bool(int& width, int& height, std::vector<std::uint8_t>& rgba)>;

    Texture() = default;
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
    // A texture whose pixels stay in their source until they are first needed (RestorePixels).
    Texture(std::string name, int width, int height, PixelSource source);

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Tightly packed RGBA8 rows, bottom row first is not assumed: row 0 is the top of the image.
    // Empty once the pixels were let go.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);

    // Where the pixels can be read again; only a texture with one lets them go.
    void SetPixelSource(PixelSource source) { source_ = std::move(source); }
    bool CanLetPixelsGo() const { return static_cast<bool>(source_); }
    // The renderer's copy is the texture from now on; the CPU copy is freed (when it can come back).
    void LetPixelsGo() const;
    bool PixelsLetGo() const { return letGo_; }
    // Brings let-go pixels back from their source; false (and still without pixels) when it fails.
    bool RestorePixels() const;

    // Lives as long as the texture: a cache keeping a copy for it sees from it when to let go.
    std::weak_ptr<const void> Lifetime() const { return alive_; }

    bool linearFilter = true;
    bool repeat = false;

    std::uint64_t Revision() const { return revision_; }

private:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    // The CPU copy is a staging area: letting it go or restoring it leaves the texture the same.
    mutable std::vector<std::uint8_t> pixels_;
    mutable bool letGo_ = false;
    PixelSource source_;
    std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');
    static std::uint64_t NextRevision();
    std::uint64_t revision_ = NextRevision();
};

// Brings back the let-go pixels of several textures, decoding side by side where the platform has
// threads: a form's first frame reads every picture it shows at once.
void RestorePixelsTogether(const std::vector<const Texture*>& textures);

// A region of a texture, in pixels of that texture (origin bottom-left).
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;  // empty means the whole texture
    Rect UvRect() const;
};

}  // namespace engine
