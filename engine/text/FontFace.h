#pragma once
// One TrueType face (also from a .ttc collection) read through stb_truetype.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FontFace {
public:
    // Where the UI font comes from: $KILNVALE_FONT, else `configured`, else the content's MainFont.
    static std::string ResolvePath(const std::string& configured);
    // The game's own UI font in a content folder (its fonts/MainFont file).
    static std::string ContentFont(const std::string& contentRoot);
    // nullptr with a one-line reason when the file is missing or not a font.
    static std::unique_ptr<FontFace> Load(const std::string& path, std::string& error, int faceIndex = 0);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Path() const { return path_; }
    // 0 is the font's "missing glyph".
    int GlyphIndex(char32_t codepoint) const;
    // Font units to pixels for a font size given as the em height in pixels.
    float ScaleForSize(float pixels) const;
    // Vertical metrics in font units (descent is negative).
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }
    int LineGap() const { return lineGap_; }
    int Advance(int glyph) const;
    int Kerning(int leftGlyph, int rightGlyph) const;

    struct Bitmap {
        int width = 0, height = 0;
        int xOffset = 0, yOffset = 0;  // from the pen on the baseline to the top-left pixel, y down
        std::vector<std::uint8_t> coverage;
    };
    Bitmap Rasterize(int glyph, float scale) const;

    // The glyph as signed distances in pixels (negative inside), `padding` pixels of field around
    // its ink; the authoring tools draw outlines, glows and cut-outs of letters from it.
    struct DistanceField {
        int width = 0, height = 0;
        int xOffset = 0, yOffset = 0;  // as in Bitmap
        std::vector<float> distance;
    };
    DistanceField Distances(int glyph, float scale, int padding) const;
    // The ink box of a glyph at `scale`, relative to the pen on the baseline (y down).
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    Box InkBox(int glyph, float scale) const;

private:
    struct Impl;
    FontFace(std::string path, std::unique_ptr<Impl> impl);

    std::string path_;
    std::unique_ptr<Impl> impl_;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
    mutable std::unordered_map<char32_t, int> glyphs_;
};

}  // namespace engine
