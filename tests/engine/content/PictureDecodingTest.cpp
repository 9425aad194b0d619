// Content pictures are decoded when first needed, not when loaded: a form loads every picture it
// might show. A file whose header is sound but whose pixels are not still loads, the content
// check names it, and drawing it says why it cannot.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "engine/assets/ImageCodec.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace engine;

// Keeps the text of warnings and drops every other level, so that the number of lines is the
// number of warnings.
class Warnings : public ILogSink {
public:
    void Write(const LogRecord& record) override {
        if (record.level == LogLevel::Warning) lines.push_back(record.message);
    }
    std::vector<std::string> lines;
};

// Gives RGBA bytes row by row, four to a pixel: 24 by 16 makes 1536. Red follows the column and
// green the row, so swapped or shifted pixels show up. At that size the largest values are 23 * 9
// = 207 and 15 * 7 = 105, which fit in a byte; red would wrap from column 29 on.
std::vector<std::uint8_t> Gradient(int width, int height) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 7), 40, 255});
    return rgba;
}

// The folder is declared before the library because the library's initializer asks for its path.
// The pictures are written only in SetUp, after both exist.
class PictureDecodingTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder.Path() / "textures");
        std::string error;
        ASSERT_TRUE(EncodePng(folder.File("textures/whole.png"), 24, 16, Gradient(24, 16), error)) << error;
        std::vector<std::uint8_t> png;
        ASSERT_TRUE(EncodePngBytes(24, 16, Gradient(24, 16), png, error)) << error;
        // Every chunk whole, but the image data does not inflate.
        const std::string tag = "IDAT";
        // In a PNG chunk the data follows the four letters of its type, so adding 4 lands on the
        // first compressed byte. The header chunk comes earlier and is left alone, which keeps the
        // picture's size readable.
        const auto data = std::search(png.begin(), png.end(), tag.begin(), tag.end()) + 4;
        ASSERT_LT(data + 2, png.end());
        // These two bytes are the zlib header. The low half of the first must be 8 for deflate and
        // is now 15, so decoding fails at the start.
        data[0] = data[1] = 0xff;
        std::ofstream(folder.File("textures/cut.png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        Log::AddSink(warnings);
    }
    // The log is shared by the whole process; without this the sink would go on collecting in
    // later tests.
    void TearDown() override { Log::RemoveSink(warnings); }

    testing_support::TempFolder folder;
    ContentLibrary library{folder.Path().string()};
    std::shared_ptr<Warnings> warnings = std::make_shared<Warnings>();
};

TEST_F(PictureDecodingTest, APictureKnowsItsSizeAtOnceAndDecodesWhenFirstNeeded) {
    std::string error;
    auto texture = library.GetTexture("whole", error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(texture->Width(), 24);
    EXPECT_EQ(texture->Height(), 16);
    // Must be asked before the pixels are restored, as that is what fills them.
    EXPECT_TRUE(texture->Pixels().empty()) << "nothing decoded yet";
    ASSERT_TRUE(texture->RestorePixels());
    EXPECT_EQ(texture->Pixels(), Gradient(24, 16));
    std::vector<ContentError> errors;
    EXPECT_TRUE(library.CheckTextureDecodes("whole", errors));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PictureDecodingTest, PixelsThatDoNotDecodeAreNamedByTheCheckAndAWarningWhenDrawn) {
    std::string error;
    auto texture = library.GetTexture("cut", error);
    ASSERT_NE(texture, nullptr) << "its header is sound: " << error;
    EXPECT_FALSE(texture->RestorePixels());
    EXPECT_TRUE(texture->Pixels().empty());
    // Counted before the content check runs, so the one warning cannot come from the check.
    ASSERT_EQ(warnings->lines.size(), 1u);
    EXPECT_NE(warnings->lines[0].find("cut"), std::string::npos) << warnings->lines[0];

    std::vector<ContentError> errors;
    // The check reports to the caller's list and gives the full path of the file, so the picture
    // can be found without the log.
    EXPECT_FALSE(library.CheckTextureDecodes("cut", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, folder.File("textures/cut.png"));
}

TEST(RestorePixelsTogetherTest, EveryTextureGetsItsOwnPixelsBack) {
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<const Texture*> all;
    for (int i = 0; i < 9; ++i) {
        // The sides run from 4 to 12, so no two textures have the same number of bytes and pixels
        // given to the wrong one cannot pass as equal.
        const int side = 4 + i;
        // The side is captured by value because the reader runs later, when this loop's variable
        // is gone.
        textures.push_back(std::make_shared<Texture>("t" + std::to_string(i), side, side,
                                                     [side](int& w, int& h, std::vector<std::uint8_t>& rgba) {
                                                         w = h = side;
                                                         rgba = Gradient(side, side);
                                                         return true;
                                                     }));
        all.push_back(textures.back().get());
    }
    // An empty entry has to be passed over without disturbing the rest of the list.
    all.push_back(nullptr);
    all.push_back(textures[0].get());  // twice in the list, read once
    RestorePixelsTogether(all);
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(textures[i]->PixelsLetGo()) << i;
        EXPECT_EQ(textures[i]->Pixels(), Gradient(4 + i, 4 + i)) << i;
    }
}

}  // namespace
