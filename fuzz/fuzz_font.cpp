// Fonts as the UI reads them: loaded, then a line of Chinese and Latin measured and drawn.
#include "engine/text/FontFace.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    for (int face = 0; face < 2; ++face) {
        auto font = engine::FontFace::Load(fuzz::WriteInput("font.ttc", data, size), error, face);
        if (!font) continue;
        int previous = 0;
        for (char32_t c : U"茶壶 Kilnvale AV?") {
            const int glyph = font->GlyphIndex(c);
            font->Advance(glyph);
            font->Kerning(previous, glyph);
            font->Rasterize(glyph, font->ScaleForSize(32.0f));
            previous = glyph;
        }
    }
    return 0;
}
