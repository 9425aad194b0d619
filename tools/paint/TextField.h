#pragma once
// Text as a shape: glyphs of a font placed on the picture, readable as a signed distance in
// pixels (negative inside the letters), so words take fills, outlines, glows and cut-outs like
// every other shape. Glyph outlines come from the engine's font face.
#include <string>
#include <vector>

#include "engine/text/FontFace.h"

namespace paint {

class TextField {
public:
    // `padding` is how far outside the letters the distance is known: the widest outline or glow
    // the words get. Farther away the field reads `padding`.
    explicit TextField(const engine::FontFace& font, int padding = 28) : font_(font), padding_(padding) {}

    // Scale for a size given as the pixel height of the font's ascent-to-descent span.
    float ScaleFor(float size) const;
    // One glyph with its ink box centred on (cx, cy), snapped to whole pixels.
    void Centered(char32_t codepoint, float size, float cx, float cy);
    // A line of UTF-8 text centred on (cx, cy) by the font's metrics; `tracking` adds pixels
    // between letters.
    void Line(const std::string& text, float size, float cx, float cy, float tracking = 0.0f);

    float operator()(float x, float y) const;
    bool Empty() const { return glyphs_.empty(); }

private:
    struct Glyph {
        engine::FontFace::DistanceField field;
        float left = 0.0f, top = 0.0f;  // where the field's first cell sits on the picture
        float Sample(float x, float y, float outside) const;
    };
    void Place(int glyph, float scale, float penX, float baseline);

    const engine::FontFace& font_;
    int padding_;
    std::vector<Glyph> glyphs_;
};

}  // namespace paint
