#pragma once
// Glyph bitmaps rasterised the first time they are needed, packed into single-channel pages. A page
// grows up to a limit, then a new page starts. Each page keeps a small white block so plain UI quads
// can share a draw with text.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "backends/gles/Gl.h"
#include "backends/gles/ShelfPacker.h"
#include "engine/text/FontFace.h"

namespace backends {

struct AtlasGlyph {
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;  // pixels in the page (row 0 at texture v = 0)
    int xOffset = 0, yOffset = 0;             // as engine::FontFace::Bitmap, at the rasterised size
};

class GlyphAtlas {
public:
    static constexpr int kWhiteBlock = 4;  // pixels at (0, 0) of every page

    explicit GlyphAtlas(int initialSize = 512, int maxSize = 2048, int maxPages = 4);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The rasterised size used for text drawn at `fontSize` pixels: exact for small text, in steps
    // above, so animated sizes do not fill the atlas.
    static int QuantizeSize(float fontSize);

    const AtlasGlyph& Get(const engine::FontFace& font, int glyph, int pixelSize);
    // Call before any Get of a frame: starts over when the pages are all used up.
    void BeginFrame();

    int PageCount() const { return static_cast<int>(pages_.size()); }
    int PageSize(int page) const { return pages_[static_cast<std::size_t>(page)].size; }
    // The page's GL texture, with pending glyphs uploaded.
    GLuint Texture(int page);
    const std::vector<std::uint8_t>& PagePixels(int page) const {
        return pages_[static_cast<std::size_t>(page)].pixels;
    }

private:
    struct Page {
        int size = 0;
        ShelfPacker packer{0};
        std::vector<std::uint8_t> pixels;
        GLuint texture = 0;
        int gpuSize = 0;
        bool dirty = true;
        int dirtyBegin = 0, dirtyEnd = 0;  // rows waiting for upload
        void MarkDirty(int begin, int end);
    };
    void AddPage();
    bool Place(Page& page, int width, int height, int& x, int& y);
    void Reset();

    int initialSize_, maxSize_, maxPages_;
    std::vector<Page> pages_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    bool full_ = false;
};

}  // namespace backends
