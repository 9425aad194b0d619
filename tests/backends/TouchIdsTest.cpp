// The browser's touch identifiers become the game's: the first finger down is touch 0, each finger
// keeps its number while down, and a lifted finger's number goes to the next new one.
#include "backends/web/TouchIds.h"

#include <gtest/gtest.h>

namespace backends {
namespace {

TEST(TouchIdsTest, FingersTakeTheSmallestFreeNumberAndKeepIt) {
    TouchIds ids;
    EXPECT_EQ(ids.Begin(913), 0) << "whatever the browser calls it, the first finger is touch 0";
    EXPECT_EQ(ids.Begin(42), 1);
    EXPECT_EQ(ids.Begin(913), 0) << "a repeated start is the same finger";
    EXPECT_EQ(ids.Find(42), 1);
    EXPECT_EQ(ids.End(913), 0);
    EXPECT_EQ(ids.Find(913), std::nullopt);
    EXPECT_EQ(ids.Find(42), 1) << "the other finger keeps its number";
    EXPECT_EQ(ids.Begin(7), 0) << "a new finger takes the freed number";
    EXPECT_EQ(ids.Begin(8), 2);
    EXPECT_EQ(ids.End(12345), std::nullopt) << "a finger never seen ends nothing";
    const std::vector<int> all = ids.EndAll();
    EXPECT_EQ(all.size(), 3u);
    EXPECT_TRUE(ids.Empty());
    EXPECT_EQ(ids.Begin(42), 0);
}

TEST(TouchIdsTest, CanvasPointsBecomeDrawingBufferPixelsWithYUp) {
    struct Case {
        double x, y, cssWidth, cssHeight;
        int width, height;
        engine::Vec2 expected;
    };
    const Case cases[] = {
        {0, 0, 360, 640, 1080, 1920, {0, 1920}},      // top-left, at a device pixel ratio of 3
        {360, 640, 360, 640, 1080, 1920, {1080, 0}},  // bottom-right
        {100, 200, 360, 640, 1080, 1920, {300, 1320}},
        {50, 50, 540, 960, 540, 960, {50, 910}},  // ratio 1
    };
    for (const Case& c : cases) {
        const engine::Vec2 p = CanvasToFramebuffer(c.x, c.y, c.cssWidth, c.cssHeight, c.width, c.height);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace backends
