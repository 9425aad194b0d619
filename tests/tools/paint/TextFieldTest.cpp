// Words drawn with the game's font land where they are laid out and take outlines by growing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/text/FontFace.h"
#include "tools/paint/Canvas.h"
#include "tools/paint/TextField.h"

namespace paint {
namespace {

struct Ink {
    int count = 0, x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    float cx = 0, cy = 0;
};

Ink InkOf(const Canvas& c) {
    Ink ink;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.At(x, y).a > 0.5f) {
                ++ink.count;
                ink.x0 = std::min(ink.x0, x), ink.y0 = std::min(ink.y0, y), ink.x1 = std::max(ink.x1, x),
                ink.y1 = std::max(ink.y1, y);
            }
    ink.cx = (ink.x0 + ink.x1 + 1) / 2.0f;
    ink.cy = (ink.y0 + ink.y1 + 1) / 2.0f;
    return ink;
}

class PaintText : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        font_ = engine::FontFace::Load(engine::FontFace::ResolvePath(""), error);
        ASSERT_TRUE(font_) << error;
    }
    Ink Draw(const std::string& text, float size, float cx, float cy, float grow = 0.0f) {
        Canvas c(320, 120);
        TextField field(*font_, 12);
        field.Line(text, size, cx, cy);
        c.Fill([&](float x, float y) { return field(x, y) - grow; }, kWhite);
        return InkOf(c);
    }
    std::unique_ptr<engine::FontFace> font_;
};

TEST_F(PaintText, ALineIsInkedInsideItsBoxAroundTheCentreItIsGiven) {
    const Ink ink = Draw("Kiln 0.5", 48, 160, 60);
    ASSERT_GT(ink.count, 200);
    // Inside the picture with room to spare, no wider than the font's size allows for 8 letters.
    EXPECT_GT(ink.x0, 40);
    EXPECT_LT(ink.x1, 280);
    EXPECT_GT(ink.y0, 60 - 48);
    EXPECT_LT(ink.y1, 60 + 48);
    EXPECT_NEAR(ink.cx, 160, 6);
    // Centred by the font's metrics: the ink of capitals and digits sits about the centre line.
    EXPECT_NEAR(ink.cy, 60, 10);
    // Moving the centre moves the ink by as much.
    const Ink moved = Draw("Kiln 0.5", 48, 130, 50);
    EXPECT_EQ(moved.x0, ink.x0 - 30);
    EXPECT_EQ(moved.y0, ink.y0 - 10);
}

TEST_F(PaintText, GrowingTheFieldOutlinesTheLettersAndEmptyTextDrawsNothing) {
    const Ink thin = Draw("Kiln", 40, 160, 60);
    const Ink bold = Draw("Kiln", 40, 160, 60, 3.0f);
    EXPECT_GT(bold.count, thin.count * 3 / 2);
    EXPECT_NEAR(bold.x0, thin.x0 - 3, 1);
    EXPECT_NEAR(bold.x1, thin.x1 + 3, 1);
    EXPECT_EQ(Draw("", 40, 160, 60).count, 0);
    EXPECT_EQ(Draw("   ", 40, 160, 60).count, 0);
}

TEST_F(PaintText, ACentredGlyphHasItsInkBoxOnThePoint) {
    Canvas c(100, 100);
    TextField field(*font_, 12);
    field.Centered(U'H', 60, 50, 50);
    c.Fill(field, kWhite);
    const Ink ink = InkOf(c);
    ASSERT_GT(ink.count, 100);
    EXPECT_NEAR(ink.cx, 50, 1.5);
    EXPECT_NEAR(ink.cy, 50, 1.5);
}

}  // namespace
}  // namespace paint
