// Blur and resize keep colour under partial alpha, and reading a picture back gives its pixels.
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "tools/paint/Resample.h"
#include "tools/paint/Shapes.h"

namespace paint {
namespace {

// Counts coverage in pixels: an opaque pixel adds 1 and a half-covered one 0.5, so totals before
// and after an operation can be compared.
float AlphaSum(const Canvas& c) {
    float sum = 0;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) sum += c.At(x, y).a;
    return sum;
}

// Clear pixels hold black here. Averaging channels without weighting them by alpha would turn a
// half-covered edge from 0.9 red into 0.45, far outside the 0.02 tolerance.
TEST(PaintResample, ResizingAndBlurringDoNotDarkenEdgesTowardsClearPixels) {
    Canvas c(64, 64);
    const Rgba red{0.9f, 0.1f, 0.1f, 1.0f};
    // The circle spans 16 to 48, leaving 16 clear pixels on each side for the blur to spread into.
    c.Fill(Circle(32, 32, 16), red);
    for (const Canvas& out : {Resize(c, 16, 16), Blur(c, 3.0f)})
        for (int y = 0; y < out.Height(); ++y)
            for (int x = 0; x < out.Width(); ++x)
                if (out.At(x, y).a > 0.02f) {
                    EXPECT_NEAR(out.At(x, y).r, 0.9f, 0.02f) << x << ", " << y << " of " << out.Width();
                }
    // Blur spreads the coverage without losing it; a downscale keeps it in proportion.
    EXPECT_NEAR(AlphaSum(Blur(c, 3.0f)), AlphaSum(c), AlphaSum(c) * 0.01f);
    // 64 to 16 is a quarter per side, so one output pixel stands for 4 x 4 = 16 source pixels.
    EXPECT_NEAR(AlphaSum(Resize(c, 16, 16)) * 16, AlphaSum(c), AlphaSum(c) * 0.02f);
}

TEST(PaintResample, AResizedFlatPictureStaysFlat) {
    Canvas c(30, 20);
    c.Fill(Everywhere(), Rgba{0.25f, 0.5f, 0.75f, 1.0f});
    for (const auto& [w, h] : {std::pair{7, 5}, {30, 20}, {61, 43}}) {
        const Canvas out = Resize(c, w, h);
        ASSERT_EQ(out.Width(), w);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                EXPECT_NEAR(out.At(x, y).g, 0.5f, 1e-4f);
                EXPECT_NEAR(out.At(x, y).a, 1.0f, 1e-4f);
            }
    }
}

TEST(PaintResample, CropsToTheDrawnPixelsAndCompositesAtAnOffset) {
    Canvas c(20, 20);
    c.Fill(RoundBox(10, 8, 3, 2, 0), kWhite);
    // Half sizes 3 and 2 around (10, 8) give x from 7 to 13 and y from 6 to 10. x1 and y1 lie one
    // past the last drawn pixel, which is (12, 9).
    const Bounds b = DrawnBounds(c);
    EXPECT_EQ(b.x0, 7);
    EXPECT_EQ(b.y0, 6);
    EXPECT_EQ(b.x1, 13);
    EXPECT_EQ(b.y1, 10);
    EXPECT_TRUE(DrawnBounds(Canvas(5, 5)).Empty());
    Canvas dst(10, 10);
    // The crop is 6 x 4, and from (8, 8) only its first 2 x 2 pixels fit on the 10 x 10 target.
    Composite(dst, Crop(c, b), 8, 8);  // partly off the picture: clipped, not a crash
    EXPECT_FLOAT_EQ(dst.At(8, 8).a, 1.0f);
    EXPECT_FLOAT_EQ(dst.At(7, 8).a, 0.0f);
}

TEST(PaintResample, LoadingGivesBackTheSavedPixelsAndRefusesWhatIsNoPicture) {
    testing_support::TempFolder folder;
    Canvas c(9, 7);
    c.Fill(Circle(4, 3, 3), Rgba{0.2f, 0.6f, 1.0f, 0.8f});
    std::string error;
    ASSERT_TRUE(c.Save(folder.File("c.png"), error)) << error;
    const auto back = LoadPicture(folder.File("c.png"), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Bytes(), c.Bytes());
    EXPECT_FALSE(LoadPicture(folder.File("none.png"), error));
    EXPECT_NE(error.find("none.png"), std::string::npos);
}

}  // namespace
}  // namespace paint
