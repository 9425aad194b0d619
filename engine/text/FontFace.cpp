#include "engine/text/FontFace.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/content/ContentLibrary.h"

namespace engine {

struct FontFace::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

std::string FontFace::ResolvePath(const std::string& configured) {
    const char* fromEnvironment = std::getenv("KILNVALE_FONT");
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    if (!configured.empty()) return configured;
    return ContentFont(ContentLibrary::DefaultRoot());
}

std::string FontFace::ContentFont(const std::string& contentRoot) {
    const ContentLibrary content(contentRoot);
    const std::string found = content.FindFile(ContentKind::Font, "MainFont");
    return found.empty() ? content.Root() + "/fonts/MainFont.ttf" : found;
}

std::unique_ptr<FontFace> FontFace::Load(const std::string& path, std::string& error, int faceIndex) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "font file not found: " + path + " (the content's fonts/MainFont.ttf, or set KILNVALE_FONT)";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // stb_truetype trusts its input; check the table directory fits before handing it over.
    if (impl->data.size() < 12) {
        error = "not a font file: " + path;
        return nullptr;
    }
    const int offset = stbtt_GetFontOffsetForIndex(impl->data.data(), faceIndex);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
        error = "not a font file (or no face " + std::to_string(faceIndex) + "): " + path;
        return nullptr;
    }
    std::unique_ptr<FontFace> face(new FontFace(path, std::move(impl)));
    stbtt_GetFontVMetrics(&face->impl_->info, &face->ascent_, &face->descent_, &face->lineGap_);
    return face;
}

FontFace::FontFace(std::string path, std::unique_ptr<Impl> impl) : path_(std::move(path)), impl_(std::move(impl)) {}
FontFace::~FontFace() = default;

int FontFace::GlyphIndex(char32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) return it->second;
    const int glyph = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint));
    glyphs_.emplace(codepoint, glyph);
    return glyph;
}

float FontFace::ScaleForSize(float pixels) const { return stbtt_ScaleForMappingEmToPixels(&impl_->info, pixels); }

int FontFace::Advance(int glyph) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
    return advance;
}

int FontFace::Kerning(int leftGlyph, int rightGlyph) const {
    return stbtt_GetGlyphKernAdvance(&impl_->info, leftGlyph, rightGlyph);
}

FontFace::Bitmap FontFace::Rasterize(int glyph, float scale) const {
    Bitmap bitmap;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.xOffset = x0;
    bitmap.yOffset = y0;
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        bitmap.width = bitmap.height = 0;
        return bitmap;
    }
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    stbtt_MakeGlyphBitmap(&impl_->info, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale,
                          scale, glyph);
    return bitmap;
}

}  // namespace engine
