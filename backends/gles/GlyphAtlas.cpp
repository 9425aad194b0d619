/*
 * Packs rasterised glyph coverage into square single-channel pages and hands them out as GL
 * textures. Get places a glyph in CPU memory on first use and marks the rows it touched; Texture
 * later uploads those rows. Pages grow, then multiply up to a limit. When that is reached, glyphs
 * are skipped and the next BeginFrame empties the atlas.
 */
#include "backends/gles/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace backends {
namespace {

constexpr int kPadding = 1;  // keeps bilinear filtering from bleeding a neighbour in

// The size takes the low 16 bits, enough for QuantizeSize's limit of 256: glyph 5 at size 32 gives
// 5 * 65536 + 32 = 327712. The font is not in the key, so one atlas must serve one font.
std::uint64_t Key(int glyph, int pixelSize) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(glyph)) << 16 | static_cast<std::uint32_t>(pixelSize);
}

}  // namespace

// Keeps a single covering range: rows 10 to 20 and then 40 to 50 become 10 to 50. The end is
// exclusive.
void GlyphAtlas::Page::MarkDirty(int begin, int end) {
    if (!dirty) {
        dirtyBegin = begin;
        dirtyEnd = end;
    } else {
        dirtyBegin = std::min(dirtyBegin, begin);
        dirtyEnd = std::max(dirtyEnd, end);
    }
    dirty = true;
}

// There is at least one page from the start, so pages_.back() is valid in Get.
GlyphAtlas::GlyphAtlas(int initialSize, int maxSize, int maxPages)
    : initialSize_(initialSize), maxSize_(std::max(initialSize, maxSize)), maxPages_(std::max(1, maxPages)) {
    AddPage();
}

GlyphAtlas::~GlyphAtlas() {
    for (auto& page : pages_)
        if (page.texture) glDeleteTextures(1, &page.texture);
}

// Coarser steps for larger text limit how many sizes of a glyph are stored: up to 32 each size is
// kept, 33 becomes 34, 65 becomes 64 and 66 becomes 68.
int GlyphAtlas::QuantizeSize(float fontSize) {
    const int size = static_cast<int>(std::lround(std::clamp(fontSize, 4.0f, 256.0f)));
    if (size <= 32) return size;
    if (size <= 64) return (size + 1) / 2 * 2;
    return (size + 2) / 4 * 4;
}

void GlyphAtlas::AddPage() {
    Page page;
    page.size = initialSize_;
    page.packer = ShelfPacker(initialSize_);
    page.pixels.assign(static_cast<std::size_t>(initialSize_) * initialSize_, 0);
    int x = 0, y = 0;
    // Reserves the solid block before any glyph. The fill below writes at the page's origin
    // without reading x and y, so this must stay the first insert.
    page.packer.Insert(kWhiteBlock + kPadding, kWhiteBlock + kPadding, x, y);
    for (int row = 0; row < kWhiteBlock; ++row)
        std::memset(page.pixels.data() + static_cast<std::size_t>(row) * page.size, 255, kWhiteBlock);
    page.dirtyEnd = page.size;
    pages_.push_back(std::move(page));
}

void GlyphAtlas::Reset() {
    for (auto& page : pages_)
        if (page.texture) glDeleteTextures(1, &page.texture);
    pages_.clear();
    glyphs_.clear();
    full_ = false;
    AddPage();
}

void GlyphAtlas::BeginFrame() {
    // Starting over waits for a frame boundary, because text already laid out in a frame refers to
    // existing pages and positions.
    if (full_) Reset();
}

// Doubles the page until the rectangle fits, and returns false once the page is at its limit.
// Glyph positions are in pixels and survive growth, but coordinates divided by the page size do
// not.
bool GlyphAtlas::Place(Page& page, int width, int height, int& x, int& y) {
    while (!page.packer.Insert(width, height, x, y)) {
        if (page.size >= maxSize_) return false;
        const int newSize = std::min(page.size * 2, maxSize_);
        std::vector<std::uint8_t> grown(static_cast<std::size_t>(newSize) * newSize, 0);
        // Copied row by row because the row length changes with the page size.
        for (int row = 0; row < page.size; ++row)
            std::memcpy(grown.data() + static_cast<std::size_t>(row) * newSize,
                        page.pixels.data() + static_cast<std::size_t>(row) * page.size,
                        static_cast<std::size_t>(page.size));
        page.pixels = std::move(grown);
        page.size = newSize;
        page.packer.Grow(newSize);
        page.MarkDirty(0, newSize);
    }
    return true;
}

const AtlasGlyph& GlyphAtlas::Get(const engine::FontFace& font, int glyph, int pixelSize) {
    const std::uint64_t key = Key(glyph, pixelSize);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;

    const engine::FontFace::Bitmap bitmap = font.Rasterize(glyph, font.ScaleForSize(static_cast<float>(pixelSize)));
    AtlasGlyph placed;
    placed.width = bitmap.width;
    placed.height = bitmap.height;
    placed.xOffset = bitmap.xOffset;
    placed.yOffset = bitmap.yOffset;
    // A glyph without pixels, such as a space, takes no room but is still cached.
    if (bitmap.width > 0) {
        int x = 0, y = 0;
        const int w = bitmap.width + kPadding, h = bitmap.height + kPadding;
        // Only the newest page is tried; gaps in earlier pages are not revisited.
        bool ok = Place(pages_.back(), w, h, x, y);
        if (!ok && static_cast<int>(pages_.size()) < maxPages_) {
            AddPage();
            ok = Place(pages_.back(), w, h, x, y);
        }
        if (!ok) {
            // Out of room for this frame: the glyph is skipped and the atlas starts over next frame.
            full_ = true;
            // The empty entry is cached too, so the glyph is not rasterised again before the
            // reset.
            placed.width = placed.height = 0;
        } else {
            Page& page = pages_.back();
            for (int row = 0; row < bitmap.height; ++row)
                std::memcpy(page.pixels.data() + static_cast<std::size_t>(y + row) * page.size + x,
                            bitmap.coverage.data() + static_cast<std::size_t>(row) * bitmap.width,
                            static_cast<std::size_t>(bitmap.width));
            page.MarkDirty(y, y + bitmap.height);
            placed.page = static_cast<int>(pages_.size()) - 1;
            placed.x = x;
            placed.y = y;
        }
    }
    return glyphs_.emplace(key, placed).first->second;
}

// Uploads pending rows, so call it after the Get calls for the text being drawn; glyphs added
// later reach the GPU only at the next call.
GLuint GlyphAtlas::Texture(int index) {
    Page& page = pages_[static_cast<std::size_t>(index)];
    if (!page.texture) {
        glGenTextures(1, &page.texture);
        glBindTexture(GL_TEXTURE_2D, page.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (page.dirty) {
        glBindTexture(GL_TEXTURE_2D, page.texture);
        // Rows hold one byte per pixel, so GL must not assume four-byte alignment.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // A new or grown page needs its storage allocated again in full. Otherwise only the dirty
        // rows go up: 40 to 52 sends 12 rows.
        if (page.gpuSize != page.size) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.size, page.size, 0, GL_RED, GL_UNSIGNED_BYTE,
                         page.pixels.data());
            page.gpuSize = page.size;
        } else {
            const int rows = page.dirtyEnd - page.dirtyBegin;
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, page.dirtyBegin, page.size, rows, GL_RED, GL_UNSIGNED_BYTE,
                            page.pixels.data() + static_cast<std::size_t>(page.dirtyBegin) * page.size);
        }
        page.dirty = false;
    }
    return page.texture;
}

}  // namespace backends
