// The canvas's compositing and its PNG, read back through the engine's decoder the game uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/ImageCodec.h"
#include "tests/support/TempFolder.h"
#include "tools/paint/Canvas.h"
#include "tools/paint/Shapes.h"

namespace paint {
namespace {

std::vector<std::uint8_t> Decode(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    const auto texture = engine::DecodeImage(path, bytes, error);
    EXPECT_TRUE(texture) << error;
    return texture ? texture->Pixels() : std::vector<std::uint8_t>{};
}

TEST(PaintCanvas, BlendsStraightAlphaSourceOver) {
    Canvas c(2, 1);
    c.At(1, 0) = Rgba{0, 0, 1, 1};
    const Rgba halfRed{1, 0, 0, 0.5f};
    c.Blend(0, 0, halfRed, 1.0f);  // over clear: the colour stays red, only the alpha is partial
    c.Blend(1, 0, halfRed, 1.0f);  // over opaque blue: half of each
    c.Blend(5, 5, halfRed, 1.0f);  // outside: ignored
    EXPECT_FLOAT_EQ(c.At(0, 0).r, 1.0f);
    EXPECT_FLOAT_EQ(c.At(0, 0).a, 0.5f);
    EXPECT_FLOAT_EQ(c.At(1, 0).r, 0.5f);
    EXPECT_FLOAT_EQ(c.At(1, 0).b, 0.5f);
    EXPECT_FLOAT_EQ(c.At(1, 0).a, 1.0f);
    c.Blend(0, 0, halfRed, 0.0f);
    EXPECT_FLOAT_EQ(c.At(0, 0).a, 0.5f);
}

TEST(PaintCanvas, PngRoundTripsThroughTheEngineDecoder) {
    testing_support::TempFolder folder;
    Canvas c(37, 23);  // odd sizes: no row padding hides a stride mistake
    c.Fill(Circle(12, 11, 9), Rgba{0.8f, 0.3f, 0.1f, 0.9f});
    c.Fill(RoundBox(26, 12, 8, 6, 3), [](float x, float) { return Rgba{0.1f, x / 37.0f, 0.6f, 1.0f}; });
    const std::string path = folder.File("round.png");
    std::string error;
    ASSERT_TRUE(c.Save(path, error)) << error;
    const std::vector<std::uint8_t> bytes = c.Bytes();
    EXPECT_EQ(Decode(path), bytes);
    // The first pixel is clear, the centre of the circle painted, channels in RGBA order.
    EXPECT_EQ(bytes[3], 0);
    const auto centre = bytes.begin() + (11 * 37 + 12) * 4;
    EXPECT_EQ(std::vector<std::uint8_t>(centre, centre + 4), (std::vector<std::uint8_t>{204, 77, 26, 230}));
}

TEST(PaintCanvas, SavingLeavesAFileWithTheSamePixelsAloneAndRewritesOneThatDiffers) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("same.png");
    Canvas c(8, 8);
    c.Fill(Circle(4, 4, 3), kWhite);
    std::string error;
    ASSERT_TRUE(c.Save(path, error)) << error;
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(path, old);
    ASSERT_TRUE(c.Save(path, error)) << error;
    EXPECT_EQ(std::filesystem::last_write_time(path), old);

    c.Blend(0, 0, Rgba{1, 0, 0, 1}, 1.0f);
    ASSERT_TRUE(c.Save(path, error)) << error;
    EXPECT_NE(std::filesystem::last_write_time(path), old);
    EXPECT_EQ(Decode(path), c.Bytes());

    // A file that is not a picture is replaced, not trusted.
    std::ofstream(path, std::ios::trunc) << "not a png";
    ASSERT_TRUE(c.Save(path, error)) << error;
    EXPECT_EQ(Decode(path), c.Bytes());
}

TEST(PaintCanvas, SavingWhereNoFileCanBeWrittenNamesThePath) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("missing/folder/x.png");
    std::string error;
    EXPECT_FALSE(Canvas(4, 4).Save(path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
}

TEST(PaintCanvas, BleedingGivesClearPixelsNearPaintTheirNeighboursColourAndKeepsThemClear) {
    Canvas c(1, 8);
    c.At(0, 7) = Rgba{0.2f, 0.4f, 0.6f, 1.0f};
    c.BleedEdges();
    EXPECT_FLOAT_EQ(c.At(0, 3).g, 0.4f);  // four pixels up from the paint
    EXPECT_FLOAT_EQ(c.At(0, 3).a, 0.0f);
    EXPECT_FLOAT_EQ(c.At(0, 2).g, 0.0f);  // beyond that, left alone
}

}  // namespace
}  // namespace paint
