/*
 * Loads a TrueType face and answers questions about its glyphs: index, advance, kerning, coverage
 * bitmap, ink box and distance field. Load has FontTables check the file before stb_truetype
 * parses it, and the checked tables stay with the face because the glyph methods ask them again
 * before each outline is read. Callers map a codepoint to a glyph index first, then pass that
 * index on with a scale from ScaleForSize. Metrics are in font units; bitmaps, boxes and distances
 * are in pixels with y down.
 */
#include "engine/text/FontFace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/text/FontTables.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/content/ContentLibrary.h"

namespace engine {

struct FontFace::Impl {
    // Both info and tables keep pointers into this buffer, so it must not be resized or replaced
    // after Load has filled it.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    FontTables tables;
};

namespace {
// Larger than any CJK collection we know of; a bound for a wrong file.
constexpr std::uintmax_t kMaxFontBytes = 64u << 20;
// A glyph bitmap larger than this is a damaged outline, not a letter.
constexpr int kMaxGlyphPixels = 2048;
}  // namespace

std::string FontFace::ResolvePath(const std::string& configured) {
    const char* fromEnvironment = std::getenv("KILNVALE_FONT");
    // A variable that is set but empty counts as unset, so the configured path still applies.
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    if (!configured.empty()) return configured;
    return ContentFont(ContentLibrary::DefaultRoot());
}

std::string FontFace::ContentFont(const std::string& contentRoot) {
    const ContentLibrary content(contentRoot);
    const std::string found = content.FindFile(ContentKind::Font, "MainFont");
    // When the library finds no font, a fixed path is still returned, so Load can name the
    // expected file in its error.
    return found.empty() ? content.Root() + "/fonts/MainFont.ttf" : found;
}

std::unique_ptr<FontFace> FontFace::Load(const std::string& path, std::string& error, int faceIndex) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        error = "font file not found: " + path + " (the content's fonts/MainFont.ttf, or set KILNVALE_FONT)";
        return nullptr;
    }
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "not a font file (not a regular file): " + path;
        return nullptr;
    }
    // A failed size query returns the largest value and sets ec, so either half of this test
    // refuses it. Testing the size before reading keeps a huge file out of memory.
    if (std::filesystem::file_size(path, ec) > kMaxFontBytes || ec) {
        error = "not a font file (larger than " + std::to_string(kMaxFontBytes >> 20) + " MB): " + path;
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "font file cannot be read: " + path;
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // stb_truetype trusts its input: every table it reads is checked first.
    std::string problem;
    // The order matters: Check sets the offset that FaceOffset returns, and stb_truetype does no
    // bounds checks of its own. If Check passes but stbtt_InitFont fails, problem is still empty
    // and the message uses its fallback text.
    if (!impl->tables.Check(impl->data, faceIndex, problem) ||
        !stbtt_InitFont(&impl->info, impl->data.data(), impl->tables.FaceOffset())) {
        error = "not a usable font file (" + (problem.empty() ? std::string("no face it can read") : problem) +
                "): " + path;
        return nullptr;
    }
    // A zero offset means "no such table" to stb_truetype. A damaged kerning table therefore costs
    // only its kerning, not the whole font.
    if (!impl->tables.KernUsable()) impl->info.kern = 0;
    if (!impl->tables.GposUsable()) impl->info.gpos = 0;
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<FontFace> face(new FontFace(path, std::move(impl)));
    stbtt_GetFontVMetrics(&face->impl_->info, &face->ascent_, &face->descent_, &face->lineGap_);
    return face;
}

FontFace::FontFace(std::string path, std::unique_ptr<Impl> impl) : path_(std::move(path)), impl_(std::move(impl)) {}
// Defined here because Impl is complete only in this file, and unique_ptr needs the full type to
// delete it.
FontFace::~FontFace() = default;

// Writes the mutable cache although it is const, so threads sharing one face need a lock around
// it.
int FontFace::GlyphIndex(char32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    int glyph = codepoint <= 0x10ffff ? stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint)) : 0;
    // A map that names a glyph the font does not have gives the missing glyph.
    if (glyph < 0 || glyph >= impl_->tables.GlyphCount()) glyph = 0;
    // Misses are cached as 0 too, so a codepoint the font lacks is looked up once.
    glyphs_.emplace(codepoint, glyph);
    return glyph;
}

// Divides by the units per em, which Check has already limited to 16 to 16384. In a 1000-unit
// font, 20 pixels give a scale of 0.02.
float FontFace::ScaleForSize(float pixels) const { return stbtt_ScaleForMappingEmToPixels(&impl_->info, pixels); }

int FontFace::Advance(int glyph) const {
    if (glyph < 0 || glyph >= impl_->tables.GlyphCount()) return 0;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
    return advance;
}

// The result is in font units, like Advance, and is added to the left glyph's advance before
// scaling. Indices outside the font give 0.
int FontFace::Kerning(int leftGlyph, int rightGlyph) const {
    const int count = impl_->tables.GlyphCount();
    if (leftGlyph < 0 || rightGlyph < 0 || leftGlyph >= count || rightGlyph >= count) return 0;
    return stbtt_GetGlyphKernAdvance(&impl_->info, leftGlyph, rightGlyph);
}

namespace {
// The pixel box of an outline's own points, on and off the curve: a glyph header may claim a
// smaller box than its points, and the rasteriser must never meet an edge outside its bitmap.
FontFace::Box PointBox(const stbtt_vertex* vertices, int count, float scale) {
    FontFace::Box box;
    if (count <= 0 || !vertices) return box;
    // Starts from the first point rather than from 0, so a glyph lying wholly to one side of the
    // pen does not get a box stretched back to it.
    int minX = vertices[0].x, maxX = vertices[0].x, minY = vertices[0].y, maxY = vertices[0].y;
    auto include = [&](int x, int y) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    };
    for (int i = 0; i < count; ++i) {
        include(vertices[i].x, vertices[i].y);
        // A curve stays within the hull of its end and control points, so including the control
        // points may make the box too large but never too small.
        if (vertices[i].type == STBTT_vcurve || vertices[i].type == STBTT_vcubic)
            include(vertices[i].cx, vertices[i].cy);
        if (vertices[i].type == STBTT_vcubic) include(vertices[i].cx1, vertices[i].cy1);
    }
    // Rounds outwards and flips y, so the highest point becomes the top row. At scale 1/64, x from
    // 50 to 450 and y from -100 to 700 give x 0 to 8 and y -11 to 2.
    box.x0 = static_cast<int>(std::floor(minX * scale));
    box.x1 = static_cast<int>(std::ceil(maxX * scale));
    box.y0 = static_cast<int>(std::floor(-maxY * scale));
    box.y1 = static_cast<int>(std::ceil(-minY * scale));
    return box;
}
}  // namespace

FontFace::Bitmap FontFace::Rasterize(int glyph, float scale) const {
    Bitmap bitmap;
    // Written as !(scale > 0) so that NaN is refused as well as zero and negative scales.
    if (!impl_->tables.GlyphUsable(glyph) || !(scale > 0.0f) || scale > 64.0f) return bitmap;
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&impl_->info, glyph, &vertices);
    const Box box = PointBox(vertices, count, scale);
    bitmap.width = box.x1 - box.x0;
    bitmap.height = box.y1 - box.y0;
    bitmap.xOffset = box.x0;
    bitmap.yOffset = box.y0;
    // A space has a zero box and ends here with no pixels, as does an outline beyond the size
    // limit. Width and height are then both 0, to agree with the empty coverage.
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.width > kMaxGlyphPixels || bitmap.height > kMaxGlyphPixels) {
        bitmap.width = bitmap.height = 0;
    } else {
        bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
        stbtt__bitmap target{bitmap.width, bitmap.height, bitmap.width, bitmap.coverage.data()};
        // Passing the box corner as the offset puts it at pixel (0, 0), and the 1 after it flips y
        // to match PointBox. The box must come from these same vertices and scale, or edges could
        // fall outside the bitmap.
        stbtt_Rasterize(&target, 0.35f, vertices, count, scale, scale, 0.0f, 0.0f, box.x0, box.y0, 1,
                        impl_->info.userdata);
    }
    if (vertices) stbtt_FreeShape(&impl_->info, vertices);
    return bitmap;
}

// Gives the same box Rasterize uses, but without its pixel limit, so a caller that allocates from
// it must set its own bound.
FontFace::Box FontFace::InkBox(int glyph, float scale) const {
    if (!impl_->tables.GlyphUsable(glyph) || !(scale > 0.0f) || scale > 64.0f) return {};
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&impl_->info, glyph, &vertices);
    const Box box = PointBox(vertices, count, scale);
    if (vertices) stbtt_FreeShape(&impl_->info, vertices);
    return box;
}

FontFace::DistanceField FontFace::Distances(int glyph, float scale, int padding) const {
    DistanceField field;
    if (!impl_->tables.GlyphUsable(glyph) || !(scale > 0.0f) || scale > 64.0f || padding < 1 || padding > 127)
        return field;
    const Box box = InkBox(glyph, scale);
    // The limit applies to the ink alone; the field is larger by the padding on each side.
    if (box.x1 - box.x0 > kMaxGlyphPixels || box.y1 - box.y0 > kMaxGlyphPixels) return field;
    // 128 on the outline, one step of the byte per padding / 128 pixels.
    const float perPixel = 128.0f / static_cast<float>(padding);
    unsigned char* bytes = stbtt_GetGlyphSDF(&impl_->info, scale, glyph, padding, 128, perPixel, &field.width,
                                             &field.height, &field.xOffset, &field.yOffset);
    // stb_truetype returns null for a glyph without ink, so a space gives an empty field.
    if (!bytes) return field;
    field.distance.resize(static_cast<std::size_t>(field.width) * static_cast<std::size_t>(field.height));
    // Turns bytes back into pixels, negative inside. With padding 4 a pixel is 32 steps: byte 160
    // gives -1, byte 128 gives 0 and byte 0 gives 4.
    for (std::size_t i = 0; i < field.distance.size(); ++i) field.distance[i] = (128.0f - bytes[i]) / perPixel;
    stbtt_FreeSDF(bytes, nullptr);
    return field;
}

}  // namespace engine
