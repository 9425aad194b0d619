// Renders the reference scene in a real window and checks it twice: against a stored picture (with a
// tolerance for rasteriser differences) and against properties that any correct renderer shows.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/ImageCodec.h"
#include "engine/render/Screenshot.h"
#include "tests/backends/ReferenceScene.h"
#include "tests/backends/RenderFixture.h"

namespace backends::testing {
namespace {

constexpr int kDownsample = 4;
const std::filesystem::path kExpected =
    std::filesystem::path(KILNVALE_SOURCE_DIR) / "tests/backends/expected/reference_scene.png";

float Distance(engine::Vec4 a, engine::Color c) {
    return glm::length(engine::Vec3(a) - engine::Vec3(c.r, c.g, c.b) * 255.0f);
}

class ReferenceSceneTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        image_ = Draw(scene_.Frame());
        ASSERT_EQ(image_.width, ReferenceScene::kWidth);
        ASSERT_EQ(image_.height, ReferenceScene::kHeight);
    }
    // Pixels inside rect (bottom-left origin) within `tolerance` of colour c.
    int CountNear(engine::Vec4 rect, engine::Color c, float tolerance) const {
        int n = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.w); ++y)
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.z); ++x)
                n += Distance(image_.At(x, y), c) < tolerance;
        return n;
    }
    float LumaAround(engine::Vec2 p) const {
        float sum = 0.0f;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) sum += image_.Luma(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
        return sum / 49.0f;
    }

    ReferenceScene scene_;
    Image image_;
};

TEST_F(ReferenceSceneTest, MatchesTheStoredPictureWithinTolerance) {
    const Image small = image_.Downsample(kDownsample);
    const auto actualPath = std::filesystem::temp_directory_path() / "kilnvale_reference_scene.png";
    ASSERT_TRUE(SaveScreenshot(*renderer_, actualPath.string()));
    std::cout << "rendered frame written to " << actualPath << "\n";
    if (const char* update = std::getenv("KILNVALE_UPDATE_EXPECTED"); update && *update == '1') {
        std::string error;
        ASSERT_TRUE(engine::EncodePng(kExpected.string(), small.width, small.height, small.rgba, error)) << error;
        GTEST_SKIP() << "expected picture rewritten: " << kExpected;
    }
    std::ifstream in(kExpected, std::ios::binary);
    ASSERT_TRUE(in) << "missing " << kExpected << " (run once with KILNVALE_UPDATE_EXPECTED=1 and look at it)";
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    const auto expected = engine::DecodeImage("reference_scene.png", bytes, error);
    ASSERT_NE(expected, nullptr) << error;
    ASSERT_EQ(expected->Width(), small.width);
    ASSERT_EQ(expected->Height(), small.height);

    double total = 0.0;
    int far = 0;
    const auto& want = expected->Pixels();
    for (std::size_t i = 0; i < want.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = std::abs(static_cast<int>(want[i + c]) - static_cast<int>(small.rgba[i + c]));
            total += d;
            worst = std::max(worst, d);
        }
        far += worst > 24;
    }
    const double meanError = total / (static_cast<double>(want.size()) / 4.0 * 3.0);
    const double farShare = far / (static_cast<double>(want.size()) / 4.0);
    EXPECT_LT(meanError, 2.0) << "mean channel error (of 255)";
    EXPECT_LT(farShare, 0.01) << "share of pixels off by more than 24";
}

TEST_F(ReferenceSceneTest, HalfFilledBarShowsItsColourOnTheLeftOnly) {
    const engine::Vec4 bar = scene_.barRect;
    const float middle = (bar.x + bar.z) * 0.5f;
    const engine::Vec4 left{bar.x + 4, bar.y + 4, middle - 4, bar.w - 4};
    const engine::Vec4 right{middle + 4, bar.y + 4, bar.z - 4, bar.w - 4};
    const int area = static_cast<int>((left.z - left.x) * (left.w - left.y));
    EXPECT_EQ(CountNear(left, scene_.barFill, 6.0f), area);
    EXPECT_EQ(CountNear(right, scene_.barFill, 60.0f), 0);
    // The dark back shows through on the right, blended over the light background.
    EXPECT_LT(image_.Luma(static_cast<int>(right.x + 20), static_cast<int>(right.y + 10)), 110.0f);
}

TEST_F(ReferenceSceneTest, ChineseAndLatinTextLeaveInkInTheirRectangles) {
    // The glyph strokes are solid text colour in their middle; the background is far from it.
    const int titleInk = CountNear(scene_.titleRect, scene_.titleColor, 30.0f);
    const int nameInk = CountNear(scene_.nameRect, scene_.nameColor, 30.0f);
    EXPECT_GT(titleInk, 1500) << "拉坯 at 72 px";
    EXPECT_GT(nameInk, 400) << "Kilnvale at 44 px";
    // And not a filled box: most of each rectangle is still background.
    EXPECT_LT(titleInk, (scene_.titleRect.z - scene_.titleRect.x) * (scene_.titleRect.w - scene_.titleRect.y) * 0.4f);
    // Outside the text rectangles, at the same height, no ink.
    EXPECT_EQ(CountNear({0, 740, 110, 820}, scene_.titleColor, 30.0f), 0);
}

TEST_F(ReferenceSceneTest, PotIsBrighterOnTheSideFacingTheLights) {
    const float lit = LumaAround(scene_.Project(scene_.potLeftPoint));
    const float away = LumaAround(scene_.Project(scene_.potRightPoint));
    EXPECT_GT(lit, away * 1.3f) << "lit " << lit << " vs away " << away;
}

TEST_F(ReferenceSceneTest, BackgroundIsAVerticalGradientFromTheTopColour) {
    const engine::Color top = scene_.camera.clearColor;
    EXPECT_LT(Distance(image_.At(10, ReferenceScene::kHeight - 2), top), 6.0f);
    // Down the left edge, above the table's far edge, the colour moves steadily towards the bottom colour.
    float previous = 1e9f;
    for (int y = ReferenceScene::kHeight - 10; y > 600; y -= 60) {
        const float luma = image_.Mean(2, y - 2, 12, y + 2).x;
        EXPECT_LT(luma, previous + 0.5f) << "at y " << y;
        previous = luma;
    }
    EXPECT_LT(previous, top.r * 255.0f - 4.0f);
}

TEST_F(ReferenceSceneTest, RadialFillLeavesOutItsLastQuarter) {
    // 75 % clockwise from the top: the top-left quarter stays empty.
    const engine::Vec4 r = scene_.radialRect;
    const float cx = (r.x + r.z) * 0.5f, cy = (r.y + r.w) * 0.5f;
    const engine::Color green{0.30f, 0.62f, 0.36f, 1.0f};
    EXPECT_EQ(CountNear({r.x + 6, cy + 4, cx - 4, r.w - 6}, green, 40.0f), 0);
    EXPECT_GT(CountNear({cx + 4, cy + 4, r.z - 6, r.w - 6}, green, 12.0f), 200);
    EXPECT_GT(CountNear({r.x + 6, r.y + 6, cx - 4, cy - 4}, green, 12.0f), 200);
}

}  // namespace
}  // namespace backends::testing
