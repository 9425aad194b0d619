#pragma once
// The checks a font file must pass before stb_truetype reads it. stb_truetype trusts every offset
// and count it finds, so each table it reads is checked here first, as it will read it: the table
// directory, head, hhea, hmtx, maxp, loca, the cmap subtable it picks, kern and GPOS; glyph
// outlines one by one, before their first use.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FontTables {
public:
    // Checks the face at `faceIndex` of `data` (a font or a collection). False with a one-line
    // reason when stb_truetype could not read it safely.
    bool Check(const std::vector<unsigned char>& data, int faceIndex, std::string& error);

    // Valid after Check: where the face starts, and its glyph count.
    int FaceOffset() const { return faceOffset_; }
    int GlyphCount() const { return numGlyphs_; }
    // Kerning tables that fail their check are left out (text is then set without kerning).
    bool KernUsable() const { return kernOk_; }
    bool GposUsable() const { return gposOk_; }

    // The outline of `glyph` (and of every glyph it is built from) reads within the file.
    bool GlyphUsable(int glyph) const;

private:
    struct Table {
        std::uint32_t offset = 0, length = 0;
        bool present = false;
    };
    Table Find(const char* tag) const;
    bool CheckCmap(const Table& cmap, std::string& error) const;
    bool CheckKern(const Table& kern) const;
    bool CheckGpos(const Table& gpos) const;
    bool CheckGlyph(int glyph, int depth) const;
    // The byte range [from, to) of a glyph's outline in glyf, or false.
    bool GlyphRange(int glyph, std::uint32_t& from, std::uint32_t& to) const;

    const std::vector<unsigned char>* data_ = nullptr;
    int faceOffset_ = 0;
    int numTables_ = 0;
    int numGlyphs_ = 0;
    int locaFormat_ = 0;
    Table loca_, glyf_;
    bool kernOk_ = false, gposOk_ = false;
    mutable std::vector<std::int8_t> glyphState_;  // 0 unchecked, 1 usable, -1 not
};

}  // namespace engine
