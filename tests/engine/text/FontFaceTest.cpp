// A font is outside input: a damaged one gives a clear error, or loads and draws what it can,
// never a crash inside the TrueType reader.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/text/FontFace.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

std::uint32_t U32(const Bytes& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}
void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<unsigned char>(v >> 8);
    b[at + 1] = static_cast<unsigned char>(v);
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    Put16(b, at, v >> 16);
    Put16(b, at + 2, v & 0xffff);
}

// The shipped UI font and the place of its first face's tables.
struct Font {
    Bytes bytes;
    std::size_t face = 0;
    Font() {
        std::ifstream in(FontFace::ResolvePath(""), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (bytes.size() > 16 && std::memcmp(bytes.data(), "ttcf", 4) == 0) face = U32(bytes, 12);
    }
    // Where the directory record of a table is, or 0.
    std::size_t Record(const char* tag) const {
        const std::size_t tables = (std::size_t{bytes[face + 4]} << 8) | bytes[face + 5];
        for (std::size_t i = 0; i < tables; ++i)
            if (std::memcmp(&bytes[face + 12 + 16 * i], tag, 4) == 0) return face + 12 + 16 * i;
        return 0;
    }
    std::size_t Table(const char* tag) const { return U32(bytes, Record(tag) + 8); }
    std::size_t Length(const char* tag) const { return U32(bytes, Record(tag) + 12); }
};

class FontFaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (font.bytes.empty()) GTEST_SKIP() << "no UI font installed";
        folder = fs::temp_directory_path() / ("kv-fonts-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string Write(const std::string& name, const Bytes& bytes) {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    // Whatever loads must measure and draw a line without harm.
    static void Draw(const FontFace& face) {
        for (char32_t c : U"茶壶 Kilnvale?") {
            const int glyph = face.GlyphIndex(c);
            face.Advance(glyph);
            face.Kerning(glyph, face.GlyphIndex(U'a'));
            face.Rasterize(glyph, face.ScaleForSize(48.0f));
            face.Distances(glyph, face.ScaleForSize(48.0f), 8);
            face.InkBox(glyph, face.ScaleForSize(48.0f));
        }
    }
    Font font;
    fs::path folder;
};

TEST_F(FontFaceTest, DamagedFontsAreRefusedOrDrawnWithoutHarm) {
    const struct {
        const char* what;
        std::function<void(Font&)> damage;
        bool refused;
    } cases[] = {
        {"cut after its header", [](Font& f) { f.bytes.resize(40); }, true},
        {"cut in its table directory", [](Font& f) { f.bytes.resize(f.face + 100); }, true},
        {"cut in half", [](Font& f) { f.bytes.resize(f.bytes.size() / 2); }, true},
        {"a table past the end", [](Font& f) { Put32(f.bytes, f.Record("glyf") + 8, 0xfffffff0u); }, true},
        {"a huge table count", [](Font& f) { Put16(f.bytes, f.face + 4, 0xffff); }, true},
        {"no units per em", [](Font& f) { Put16(f.bytes, f.Table("head") + 18, 0); }, true},
        {"more glyphs than locations", [](Font& f) { Put16(f.bytes, f.Table("maxp") + 4, 0xffff); }, true},
        {"a character map format it cannot read",
         [](Font& f) {
             const std::size_t cmap = f.Table("cmap");
             for (std::size_t r = 0; r < ((std::size_t{f.bytes[cmap + 2]} << 8) | f.bytes[cmap + 3]); ++r)
                 Put16(f.bytes, cmap + U32(f.bytes, cmap + 4 + 8 * r + 4), 2);
         },
         true},
        // Glyph outlines are checked one by one: a bad one draws nothing, the rest still draw.
        {"glyph locations past the outlines",
         [](Font& f) {
             // Every other entry, in either location format: some glyphs still have good places.
             const std::size_t loca = f.Table("loca");
             for (std::size_t i = 0; i + 4 <= f.Length("loca"); i += 8) Put32(f.bytes, loca + i, 0x7ffffff0u);
         },
         false},
        {"scrambled outlines",
         [](Font& f) {
             const std::size_t glyf = f.Table("glyf");
             for (std::size_t i = 0; i < f.Length("glyf"); i += 7) f.bytes[glyf + i] ^= 0xa5;
         },
         false},
    };
    for (const auto& c : cases) {
        Font damaged = font;
        c.damage(damaged);
        std::string error;
        auto face = FontFace::Load(Write("damaged.ttc", damaged.bytes), error);
        EXPECT_EQ(face == nullptr, c.refused) << c.what << ": " << error;
        if (face)
            Draw(*face);
        else
            EXPECT_NE(error.find("not a usable font file"), std::string::npos) << c.what << ": " << error;
    }
}

// Found by the font fuzzer: a last contour of one point off the curve made the TrueType reader
// look one point past its array.
TEST_F(FontFaceTest, AFontTheFuzzerFoundIsDrawnWithoutHarm) {
    std::string error;
    // The fuzzer's seed, a tiny font whose "A" is a square and "B" a copy of it, and what it made of it.
    auto seed = FontFace::Load(KILNVALE_SOURCE_DIR "/fuzz/corpus/fuzz_font/tiny.ttf", error);
    auto found = FontFace::Load(KILNVALE_SOURCE_DIR "/tests/engine/text/fixtures/lone_off_curve_point.ttf", error);
    ASSERT_NE(seed, nullptr) << error;
    ASSERT_NE(found, nullptr) << error;
    for (char32_t c : {U'A', U'B'}) {
        EXPECT_GT(seed->Rasterize(seed->GlyphIndex(c), seed->ScaleForSize(32.0f)).width, 0);
        // The damaged outline, and the glyph built from it, draw nothing rather than read past it.
        EXPECT_EQ(found->Rasterize(found->GlyphIndex(c), found->ScaleForSize(32.0f)).width, 0);
    }
}

// Found by the font fuzzer: a glyph header that claims a smaller box than its points had the
// rasteriser meet edges outside its bitmap. The box comes from the points themselves.
TEST_F(FontFaceTest, AGlyphDrawsWholeWhateverBoxItsHeaderClaims) {
    std::ifstream in(KILNVALE_SOURCE_DIR "/fuzz/corpus/fuzz_font/tiny.ttf", std::ios::binary);
    Font tiny;
    tiny.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    tiny.face = 0;
    std::string error;
    auto intact = FontFace::Load(Write("intact.ttf", tiny.bytes), error);
    ASSERT_NE(intact, nullptr) << error;
    // Every glyph's header box shrunk to one unit at the origin.
    const std::size_t glyf = tiny.Table("glyf"), loca = tiny.Table("loca");
    const bool longOffsets = tiny.bytes[tiny.Table("head") + 51] != 0;
    const std::size_t glyphs =
        (std::size_t{tiny.bytes[tiny.Table("maxp") + 4]} << 8) | tiny.bytes[tiny.Table("maxp") + 5];
    for (std::size_t g = 0; g < glyphs; ++g) {
        const std::size_t from =
            longOffsets ? U32(tiny.bytes, loca + 4 * g)
                        : 2 * ((std::size_t{tiny.bytes[loca + 2 * g]} << 8) | tiny.bytes[loca + 2 * g + 1]);
        const std::size_t to =
            longOffsets ? U32(tiny.bytes, loca + 4 * g + 4)
                        : 2 * ((std::size_t{tiny.bytes[loca + 2 * g + 2]} << 8) | tiny.bytes[loca + 2 * g + 3]);
        if (to - from < 10) continue;
        for (std::size_t field = 2; field < 10; field += 2) Put16(tiny.bytes, glyf + from + field, field < 6 ? 0 : 1);
    }
    auto lying = FontFace::Load(Write("lying.ttf", tiny.bytes), error);
    ASSERT_NE(lying, nullptr) << error;
    const float scale = intact->ScaleForSize(32.0f);
    const auto want = intact->Rasterize(intact->GlyphIndex(U'A'), scale);
    const auto got = lying->Rasterize(lying->GlyphIndex(U'A'), scale);
    ASSERT_GT(want.width, 1);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
    EXPECT_EQ(got.xOffset, want.xOffset);
    EXPECT_EQ(got.yOffset, want.yOffset);
    EXPECT_EQ(got.coverage, want.coverage);
}

TEST_F(FontFaceTest, AFolderOrFifoIsNoFont) {
    fs::create_directories(folder / "a-folder");
    ASSERT_EQ(::mkfifo((folder / "a-fifo").c_str(), 0600), 0);
    for (const char* name : {"a-folder", "a-fifo"}) {
        std::string error;
        EXPECT_EQ(FontFace::Load((folder / name).string(), error), nullptr) << name;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    }
}

TEST_F(FontFaceTest, TheShippedFontStillLoadsAndDraws) {
    std::string error;
    auto face = FontFace::Load(Write("intact.ttc", font.bytes), error);
    ASSERT_NE(face, nullptr) << error;
    EXPECT_NE(face->GlyphIndex(U'壶'), 0);
    EXPECT_GT(face->Rasterize(face->GlyphIndex(U'K'), face->ScaleForSize(48.0f)).width, 0);
}

// The tools draw letters from their distance field: it must agree with the coverage the game draws.
TEST_F(FontFaceTest, AGlyphsDistanceFieldIsNegativeOnItsInkAndPositiveOffIt) {
    std::string error;
    auto face = FontFace::Load(Write("intact.ttc", font.bytes), error);
    ASSERT_NE(face, nullptr) << error;
    const int glyph = face->GlyphIndex(U'K');
    const float scale = face->ScaleForSize(64.0f);
    const FontFace::Bitmap ink = face->Rasterize(glyph, scale);
    const int padding = 6;
    const FontFace::DistanceField field = face->Distances(glyph, scale, padding);
    ASSERT_GT(ink.width, 0);
    EXPECT_EQ(field.width, ink.width + 2 * padding);
    EXPECT_EQ(field.xOffset, ink.xOffset - padding);
    int agree = 0, inked = 0, clear = 0;
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x) {
            const std::uint8_t cover = ink.coverage[static_cast<std::size_t>(y * ink.width + x)];
            const float d = field.distance[static_cast<std::size_t>((y + padding) * field.width + x + padding)];
            if (cover > 230) ++inked, agree += d < 0.0f;
            if (cover < 25) ++clear, agree += d > 0.0f;
        }
    EXPECT_GT(inked, 100);
    EXPECT_GT(clear, 100);
    EXPECT_EQ(agree, inked + clear);
    const FontFace::Box box = face->InkBox(glyph, scale);
    EXPECT_EQ(box.x1 - box.x0, ink.width);
    EXPECT_EQ(box.y0, ink.yOffset);
    // Nonsense asks give nothing, not a crash.
    EXPECT_TRUE(face->Distances(-1, scale, padding).distance.empty());
    EXPECT_TRUE(face->Distances(1 << 30, scale, padding).distance.empty());
    EXPECT_TRUE(face->Distances(glyph, -1.0f, padding).distance.empty());
    EXPECT_TRUE(face->Distances(glyph, scale, 0).distance.empty());
}

}  // namespace
}  // namespace engine
