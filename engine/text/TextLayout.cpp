/*
 * Turns a string into lines and positioned glyphs in two passes. The first fills lines greedily
 * and records each as an index range with its width; the second walks those ranges, since vertical
 * placement needs the line count and horizontal placement the line width. Both take advances from
 * one lambda, so drawn glyphs match measured widths. Measuring runs this layout, then finds the
 * widest unbreakable run with the same break rule.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that must not begin a line (it stays with the character before it).
bool NoLineStart(char32_t c) {
    static const std::u32string kClosing = U"，。、；：？！）」』】》〉〕”’…・ー～%,.;:?!)]}";
    return kClosing.find(c) != std::u32string::npos;
}

// Punctuation that must not end a line (it moves down with the character after it).
bool NoLineEnd(char32_t c) {
    static const std::u32string kOpening = U"（「『【《〈〔“‘([{";
    return kOpening.find(c) != std::u32string::npos;
}

// May a line break between `before` and `after`?
bool CanBreakBetween(char32_t before, char32_t after) {
    // These vetoes come first because the CJK rule below would otherwise allow the break: 中
    // followed by 。 stays together, while 中文 may split. Refusing a break before a space moves it
    // after the last space of a run, so spaces stay at the line end.
    if (IsSpace(after) || NoLineStart(after) || NoLineEnd(before)) return false;
    if (IsSpace(before)) return true;
    return IsCjk(before) || IsCjk(after);
}

}  // namespace

TextLayoutResult LayoutText(const FontFace& font, const std::u32string& text, const TextStyle& style, float boxWidth,
                            float boxHeight) {
    TextLayoutResult result;
    const float scale = font.ScaleForSize(style.fontSize);
    const float ascent = static_cast<float>(font.Ascent()) * scale;
    const float descent = static_cast<float>(font.Descent()) * scale;
    const float gap = static_cast<float>(font.LineGap()) * scale;
    result.lineHeight = (ascent - descent + gap) * style.lineSpacing;
    const bool wrap = style.wrap && boxWidth > 0.0f;

    // Whitespace takes the advance of U' ', so a tab is as wide as one space. A previous glyph of
    // -1 means the line starts here and no kerning applies.
    auto advanceOf = [&](char32_t c, int glyph, int previousGlyph) {
        const float kern = previousGlyph >= 0 ? static_cast<float>(font.Kerning(previousGlyph, glyph)) : 0.0f;
        return (static_cast<float>(font.Advance(IsSpace(c) ? font.GlyphIndex(U' ') : glyph)) + kern) * scale;
    };

    // Greedy line filling; on overflow the line ends at the last break opportunity.
    std::size_t lineBegin = 0;
    std::size_t i = 0;
    float x = 0.0f, widthAtBreak = 0.0f, widthNoTrailing = 0.0f;
    std::size_t lastBreak = 0;  // index that would start the next line, 0 = none yet
    int previousGlyph = -1;
    // Moves i back to nextBegin, so characters after the break are measured again: the first one
    // on the new line then loses its kerning with the character it followed.
    auto endLine = [&](std::size_t end, float width, std::size_t nextBegin) {
        result.lines.push_back({lineBegin, end, width});
        lineBegin = i = nextBegin;
        x = widthAtBreak = widthNoTrailing = 0.0f;
        lastBreak = 0;
        previousGlyph = -1;
    };
    while (i < text.size()) {
        const char32_t c = text[i];
        if (c == U'\n') {
            endLine(i, widthNoTrailing, i + 1);
            continue;
        }
        if (c == U'\r') {
            ++i;
            continue;
        }
        if (i > lineBegin && CanBreakBetween(text[i - 1], c)) {
            lastBreak = i;
            // The width is taken before c is added: in "ab cd" the break at index 3 stores the
            // width of "ab", without the space.
            widthAtBreak = widthNoTrailing;
        }
        const int glyph = font.GlyphIndex(c);
        const float advance = advanceOf(c, glyph, previousGlyph);
        // Spaces may hang past the edge, and i > lineBegin leaves at least one character on each
        // wrapped line, so the loop advances even when a glyph is wider than the box.
        if (wrap && !IsSpace(c) && i > lineBegin && x + advance > boxWidth + 0.01f) {
            if (lastBreak > lineBegin)
                endLine(lastBreak, widthAtBreak, lastBreak);
            else
                endLine(i, widthNoTrailing, i);  // one word longer than the line: split it
            continue;
        }
        x += advance;
        if (!IsSpace(c)) widthNoTrailing = x;
        previousGlyph = glyph;
        ++i;
    }
    // Text ending in a newline gets an empty last line, so "a\n" makes two. Empty text makes one,
    // and testing lines.empty() first keeps back() off an empty string.
    if (lineBegin < text.size() || result.lines.empty() || text.back() == U'\n')
        result.lines.push_back({lineBegin, text.size(), widthNoTrailing});

    const auto lineCount = static_cast<float>(result.lines.size());
    // Line spacing applies between lines, not around the block: with ascent 24, descent -8, no gap
    // and spacing 1.5, lineHeight is 48 and three lines take 2 * 48 + 32 = 128.
    result.blockHeight = result.lineHeight * (lineCount - 1.0f) + (ascent - descent);
    const int alignIndex = static_cast<int>(style.align);
    const int column = alignIndex % 3;  // left, centre, right
    const int row = alignIndex / 3;     // upper, middle, lower
    float top = boxHeight;
    if (row == 1) top = (boxHeight + result.blockHeight) * 0.5f;
    if (row == 2) top = result.blockHeight;
    float baseline = top - ascent;
    for (const TextLine& line : result.lines) {
        float penX = 0.0f;
        if (column == 1) penX = (boxWidth - line.width) * 0.5f;
        if (column == 2) penX = boxWidth - line.width;
        int previous = -1;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const char32_t c = text[k];
            if (c == U'\r' || c == U'\n') continue;
            const int glyph = font.GlyphIndex(c);
            const float advance = advanceOf(c, glyph, previous);
            if (!IsSpace(c)) {
                // The advance already contains the kerning, so it is added here only to the drawn
                // position and not again to penX.
                const float kern = previous >= 0 ? static_cast<float>(font.Kerning(previous, glyph)) * scale : 0.0f;
                result.glyphs.push_back({glyph, c, penX + kern, baseline});
            }
            penX += advance;
            previous = glyph;
        }
        baseline -= result.lineHeight;
    }
    return result;
}

namespace {
// The widest run of the text that no line break may split.
float WidestUnbreakable(const FontFace& font, const std::u32string& text, float scale) {
    float widest = 0.0f, run = 0.0f;
    int previous = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // A space or newline only ends the run, but a character after a break opportunity also
        // starts the next one, so it goes on to be measured.
        if (c == U'\n' || c == U'\r' || IsSpace(c) || (i > 0 && CanBreakBetween(text[i - 1], c))) {
            run = 0.0f;
            previous = -1;
            if (c == U'\n' || c == U'\r' || IsSpace(c)) continue;
        }
        const int glyph = font.GlyphIndex(c);
        const float kern = previous >= 0 ? static_cast<float>(font.Kerning(previous, glyph)) : 0.0f;
        run += (static_cast<float>(font.Advance(glyph)) + kern) * scale;
        widest = std::max(widest, run);
        previous = glyph;
    }
    return widest;
}
}  // namespace

bool TextNeeds::Fits(float boxWidth, float boxHeight) const {
    // Half a unit of slack: the layout itself allows a hundredth when it fills a line.
    return width <= boxWidth + 0.5f && height <= boxHeight + 0.5f;
}

TextNeeds MeasureText(const FontFace& font, const std::u32string& text, const TextStyle& style, float boxWidth,
                      float boxHeight) {
    const TextLayoutResult layout = LayoutText(font, text, style, boxWidth, boxHeight);
    TextNeeds needs;
    for (const TextLine& line : layout.lines) needs.width = std::max(needs.width, line.width);
    // Splitting a long word keeps each line within the box, which would hide the overflow: a word
    // of 150 in a box of 100 must report 150 so that Fits fails.
    if (style.wrap)
        needs.width = std::max(needs.width, WidestUnbreakable(font, text, font.ScaleForSize(style.fontSize)));
    // Layout gives empty text one line, so its blockHeight is not zero.
    needs.height = text.empty() ? 0.0f : layout.blockHeight;
    return needs;
}

}  // namespace engine
