/*
 * Checks the packing of rectangles into a square, the rounding of font sizes, and the glyph atlas
 * that stores rasterised glyphs in pages. The atlas is driven through its whole life: a page
 * grows, a second one is added, glyphs come back empty when both are full, and BeginFrame then
 * starts over with one small page. Stored pixels are compared with a fresh rasterisation.
 */
#include "backends/gles/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <random>

namespace backends {
namespace {

TEST(ShelfPacker, PlacedRectanglesStayInsideAndNeverOverlap) {
    ShelfPacker packer(256);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> size(3, 40);
    struct Box {
        int x, y, w, h;
    };
    std::vector<Box> placed;
    // The boxes average about 21.5 x 21.5, so 400 of them need roughly 185,000 pixels where 65,536
    // exist. Insert therefore has to refuse some, and only accepted boxes are kept.
    for (int i = 0; i < 400; ++i) {
        Box b{0, 0, size(random), size(random)};
        if (packer.Insert(b.w, b.h, b.x, b.y)) placed.push_back(b);
    }
    ASSERT_GT(placed.size(), 40u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Box& a = placed[i];
        ASSERT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= 256 && a.y + a.h <= 256);
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Box& b = placed[j];
            // The strict comparisons let boxes share an edge: one spanning x 0 to 10 does not
            // overlap one starting at 10.
            ASSERT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h) << i << " and " << j;
        }
    }
}

TEST(GlyphAtlas, QuantizesLargeSizesOnly) {
    // The ends show the limits, 4 and 256. Up to 32 sizes go to whole pixels; the larger cases
    // land on coarser steps, 33 on 34 and 66 on 68.
    const std::pair<float, int> cases[] = {{1.0f, 4},   {13.4f, 13}, {32.0f, 32}, {33.0f, 34},
                                           {47.0f, 48}, {66.0f, 68}, {71.0f, 72}, {1000.0f, 256}};
    for (auto [size, want] : cases) EXPECT_EQ(GlyphAtlas::QuantizeSize(size), want) << size;
}

class GlyphAtlasFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        font_ = engine::FontFace::Load(engine::FontFace::ResolvePath(""), error);
        if (!font_) GTEST_SKIP() << error;
    }
    // True when the glyph's pixels in the page equal a fresh rasterisation.
    bool Intact(const GlyphAtlas& atlas, const AtlasGlyph& g, int glyph, int size) {
        const auto bitmap = font_->Rasterize(glyph, font_->ScaleForSize(static_cast<float>(size)));
        const auto& page = atlas.PagePixels(g.page);
        // Page rows are as long as the page is wide, bitmap rows only as long as the glyph. For a
        // glyph at (5, 3) in a 128 px page, its pixel (2, 1) sits at 4 * 128 + 7 = 519.
        const int stride = atlas.PageSize(g.page);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (page[static_cast<std::size_t>(g.y + y) * stride + g.x + x] !=
                    bitmap.coverage[static_cast<std::size_t>(y) * g.width + x])
                    return false;
        return true;
    }
    std::unique_ptr<engine::FontFace> font_;
};

TEST_F(GlyphAtlasFontTest, GrowsThenPagesThenStartsOverKeepingGlyphsIntact) {
    constexpr int kSize = 32;
    GlyphAtlas atlas(64, 128, 2);
    const int first = font_->GlyphIndex(U'拉');
    // Kept as a copy, so the placement made in the 64 px page can be checked after that page has
    // grown.
    const AtlasGlyph firstPlaced = atlas.Get(*font_, first, kSize);
    EXPECT_GT(firstPlaced.width, 16);
    EXPECT_EQ(&atlas.Get(*font_, first, kSize), &atlas.Get(*font_, first, kSize)) << "a glyph is rasterised once";

    // About sixteen 32 px glyphs fill a 128 px page.
    int grownAt = -1, pagedAt = -1, lostAt = -1;
    const std::u32string text = U"把泥放在转盘中轻按压让它成烧窑开拉坯陶壶盖嘴印章火一万上下不与世个为乐也了事于";
    // Each index keeps the first character at which its event was seen, with -1 for not yet. Two
    // full pages hold about 32 glyphs and the text has 39, so it runs past the end.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const AtlasGlyph g = atlas.Get(*font_, font_->GlyphIndex(text[i]), kSize);
        if (grownAt < 0 && atlas.PageSize(0) > 64) grownAt = static_cast<int>(i);
        if (pagedAt < 0 && atlas.PageCount() > 1) pagedAt = static_cast<int>(i);
        if (lostAt < 0 && g.width == 0) lostAt = static_cast<int>(i);
    }
    EXPECT_GE(grownAt, 0) << "the first page grows before a second one starts";
    EXPECT_GT(pagedAt, grownAt);
    EXPECT_GT(lostAt, pagedAt) << "past the last page a glyph comes back empty";
    EXPECT_EQ(atlas.PageCount(), 2);
    // Growing copied the old pixels to the same place, the white block included.
    EXPECT_TRUE(Intact(atlas, firstPlaced, first, kSize));
    // The block lies in the corner of page 0, whose rows are 128 long by now.
    for (int y = 0; y < GlyphAtlas::kWhiteBlock; ++y)
        for (int x = 0; x < GlyphAtlas::kWhiteBlock; ++x) EXPECT_EQ(atlas.PagePixels(0)[y * 128 + x], 255);

    atlas.BeginFrame();
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(atlas.PageSize(0), 64);
    // Starting over discards the earlier placements, so the glyph has to be requested again.
    const AtlasGlyph again = atlas.Get(*font_, first, kSize);
    EXPECT_TRUE(Intact(atlas, again, first, kSize));
}

}  // namespace
}  // namespace backends
