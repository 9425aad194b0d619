/*
 * Lays out glyphs and answers distance queries from their stored fields. Centered and Line work
 * out pen positions and pass them to Place, which fetches each field once from the font. Reading a
 * point then takes the minimum over all the glyphs placed so far, without going back to the font.
 * The font is held by reference, so it must outlive every placing call.
 */
#include "tools/paint/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Utf8.h"

namespace paint {

float TextField::ScaleFor(float size) const {
    // Descent counts as negative below the baseline: 800 and -200 span 1000 units, so size 50
    // gives scale 0.05.
    const int span = font_.Ascent() - font_.Descent();
    return span > 0 ? size / static_cast<float>(span) : 0.0f;
}

void TextField::Place(int glyph, float scale, float left, float baseline) {
    Glyph g;
    g.field = font_.Distances(glyph, scale, padding_);
    // An empty field is dropped here, so Sample never indexes one; Line still advances the pen
    // past that glyph.
    if (g.field.distance.empty()) return;
    g.left = left + static_cast<float>(g.field.xOffset);
    g.top = baseline + static_cast<float>(g.field.yOffset);
    glyphs_.push_back(std::move(g));
}

void TextField::Centered(char32_t codepoint, float size, float cx, float cy) {
    const int glyph = font_.GlyphIndex(codepoint);
    const float scale = ScaleFor(size);
    const engine::FontFace::Box box = font_.InkBox(glyph, scale);
    // The box is relative to the pen: with x0 2, x1 12 and cx 100, the pen goes to 93 and the ink
    // spans 95 to 105.
    const float penX = cx - static_cast<float>(box.x0 + box.x1) * 0.5f;
    const float baseline = cy - static_cast<float>(box.y0 + box.y1) * 0.5f;
    Place(glyph, scale, std::round(penX), std::round(baseline));
}

void TextField::Line(const std::string& text, float size, float cx, float cy, float tracking) {
    const std::u32string cps = engine::DecodeUtf8(text);
    const float scale = ScaleFor(size);
    std::vector<int> glyphs;
    for (const char32_t c : cps) glyphs.push_back(font_.GlyphIndex(c));
    const auto step = [&](std::size_t i) {
        float advance = static_cast<float>(font_.Advance(glyphs[i])) * scale;
        // Only gaps between letters get tracking and kerning, so no trailing gap pulls the line
        // off centre.
        if (i + 1 < glyphs.size())
            advance += tracking + static_cast<float>(font_.Kerning(glyphs[i], glyphs[i + 1])) * scale;
        return advance;
    };
    float width = 0.0f;
    for (std::size_t i = 0; i < glyphs.size(); ++i) width += step(i);
    // With 800, -200 and scale 0.05 the baseline sits 15 below cy, so the span runs from cy - 25
    // to cy + 25.
    const float baseline = cy + static_cast<float>(font_.Ascent() + font_.Descent()) * 0.5f * scale;
    float pen = cx - width * 0.5f;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        Place(glyphs[i], scale, pen, baseline);
        pen += step(i);
    }
}

float TextField::Glyph::Sample(float x, float y, float outside) const {
    const int w = field.width, h = field.height;
    // Cell values sit at pixel centres, so left + 0.5 reads column 0 exactly.
    const float fx = x - left - 0.5f, fy = y - top - 0.5f;
    if (fx < 0.0f || fy < 0.0f || fx > static_cast<float>(w - 1) || fy > static_cast<float>(h - 1)) return outside;
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    // On the last column or row the next neighbour would lie past the field, so it repeats the
    // edge cell.
    const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const auto at = [&](int px, int py) {
        return field
            .distance[static_cast<std::size_t>(py) * static_cast<std::size_t>(w) + static_cast<std::size_t>(px)];
    };
    const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * tx;
    const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * tx;
    return top + (bottom - top) * ty;
}

float TextField::operator()(float x, float y) const {
    // Starting from the padding caps the result, and is the answer everywhere when no glyph was
    // placed.
    float d = static_cast<float>(padding_);
    for (const Glyph& g : glyphs_) d = std::min(d, g.Sample(x, y, static_cast<float>(padding_)));
    return d;
}

}  // namespace paint
