#pragma once
// Places the glyphs of one text inside its rectangle: line breaks (between words for Latin, between
// any two characters for CJK, keeping closing punctuation off a line start), alignment and line
// spacing. Pure arithmetic on font metrics, no GL.
#include <string>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/text/FontFace.h"

namespace engine {

struct PlacedGlyph {
    int glyph = 0;
    char32_t codepoint = 0;
    float x = 0.0f;         // pen position, pixels from the rectangle's left edge
    float baseline = 0.0f;  // pixels from the rectangle's bottom edge, y up
};

struct TextLine {
    std::size_t begin = 0, end = 0;  // code point range, end exclusive
    float width = 0.0f;              // without trailing spaces
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;  // visible glyphs only (no spaces or line breaks)
    std::vector<TextLine> lines;
    float lineHeight = 0.0f;
    float blockHeight = 0.0f;  // from the first line's ascent to the last line's descent
};

struct TextStyle {
    float fontSize = 32.0f;
    engine::TextAlign align = engine::TextAlign::MiddleCenter;
    float lineSpacing = 1.0f;
    bool wrap = true;
};

TextLayoutResult LayoutText(const FontFace& font, const std::u32string& text, const TextStyle& style, float boxWidth,
                            float boxHeight);

// The room a text needs in its box, laid out exactly as the renderer lays it out: as wide as its
// widest line, or its widest word when a word had to be split across lines, and as tall as its
// block of lines.
struct TextNeeds {
    float width = 0.0f;
    float height = 0.0f;
    bool Fits(float boxWidth, float boxHeight) const;
};
TextNeeds MeasureText(const FontFace& font, const std::u32string& text, const TextStyle& style, float boxWidth,
                      float boxHeight);

}  // namespace engine
