/*
 * Encodes and decodes small images and checks pixels, row order and the reasons given for refusal.
 * PNG output goes through a temporary file and back, while JPEG input is produced in memory with
 * stb_image_write. Two helpers build PNG files chunk by chunk, so a test can give a header or a
 * chunk length that does not fit the rest. Failed decodes must return null and describe the cause
 * in the error string.
 */
#include "engine/assets/ImageCodec.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// A missing file reads as an empty vector instead of raising an error.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 3 x 2 image: top row red, green, blue; bottom row half-transparent grey, black, white.
std::vector<std::uint8_t> SampleRgba() {
    // Six pixels of four bytes, row by row from the top: 24 bytes. The pixel with alpha 128 would
    // show up any change to colour or alpha made on the way through.
    return {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 128, 128, 128, 128, 0, 0, 0, 255, 255, 255, 255, 255};
}

TEST(ImageCodec, PngRoundTripKeepsPixelsAndTopRowFirst) {
    // The process id keeps test processes running at the same time from writing to one another's
    // file.
    const auto path = std::filesystem::temp_directory_path() / ("kilnvale_png_" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(EncodePng(path.string(), 3, 2, SampleRgba(), error)) << error;
    const auto bytes = ReadFile(path);
    // Removed before the checks on the decoded image, so a failing one does not leave the file
    // behind.
    std::filesystem::remove(path);

    auto texture = DecodeImage("sample.png", bytes, error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(texture->Name(), "sample.png");
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Pixels(), SampleRgba());
}

TEST(ImageCodec, JpegDecodesToOpaqueRgba) {
    // An 8 x 8 JPEG, left half white, right half black; JPEG is lossy, so compare loosely.
    std::vector<std::uint8_t> rgb(8 * 8 * 3);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < 3; ++c) rgb[(y * 8 + x) * 3 + c] = x < 4 ? 255 : 0;
    std::vector<std::uint8_t> jpeg;
    // stb may hand over the file in several pieces, so each call appends to the vector passed as
    // context.
    auto sink = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    };
    ASSERT_TRUE(stbi_write_jpg_to_func(sink, &jpeg, 8, 8, 3, rgb.data(), 95));

    std::string error;
    auto texture = DecodeImage("sample.jpg", jpeg, error);
    ASSERT_NE(texture, nullptr) << error;
    ASSERT_EQ(texture->Pixels().size(), 8u * 8u * 4u);
    const auto& px = texture->Pixels();
    // Pixels are four bytes each, so (row * 8 + column) * 4 is the red byte. Row 3 is sampled at
    // its outer columns, away from the edge in the middle where JPEG blurs most.
    EXPECT_GT(px[(3 * 8 + 0) * 4], 200);  // left: white
    EXPECT_LT(px[(3 * 8 + 7) * 4], 55);   // right: black
    // JPEG has no alpha, so the decoder must fill it in as opaque.
    EXPECT_EQ(px[(3 * 8 + 7) * 4 + 3], 255);
}

TEST(ImageCodec, BadBytesGiveAReasonNotATexture) {
    std::string error;
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'},
        {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'},  // header, then nothing
    };
    for (const auto& bytes : cases) {
        // The string is shared by the cases; clearing it keeps an earlier reason from passing for
        // a new one.
        error.clear();
        EXPECT_EQ(DecodeImage("broken.png", bytes, error), nullptr);
        EXPECT_EQ(error.rfind("broken.png: ", 0), 0u) << error;
    }
}

// A PNG made of its signature and the given chunks (stb_image does not check the CRCs, left 0).
std::vector<std::uint8_t> Png(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& chunks) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const auto& [type, data] : chunks) {
        // PNG lengths are big-endian and count the data alone, without the type or the CRC.
        const auto n = static_cast<std::uint32_t>(data.size());
        out.insert(out.end(), {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                               static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
        out.insert(out.end(), type.begin(), type.end());
        out.insert(out.end(), data.begin(), data.end());
        out.insert(out.end(), {0, 0, 0, 0});
    }
    return out;
}

// The 13 data bytes of an IHDR chunk for a square image: width and height as big-endian numbers,
// then bit depth 8, colour type 6 (RGBA) and zeros for compression, filter and interlace. A side
// of 64 gives 0, 0, 0, 64 twice.
std::vector<std::uint8_t> Header(std::uint32_t side) {
    const auto b = [&](int shift) { return static_cast<std::uint8_t>(side >> shift); };
    return {b(24), b(16), b(8), b(0), b(24), b(16), b(8), b(0), 8, 6, 0, 0, 0};
}

// Found by the image fuzzer, and its neighbour: both once reached the decoder.
TEST(ImageCodec, HostilePngsAreRefusedBeforeDecoding) {
    // Each file has a correct signature and a well-formed header chunk, so the message must name
    // the particular claim that does not hold.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* says;
    } cases[] = {
        {"an empty first image data chunk", Png({{"IHDR", Header(1)}, {"IDAT", {}}, {"IEND", {}}}),
         "empty first image data"},
        {"a data chunk claiming a gigabyte",
         [] {
             auto png = Png({{"IHDR", Header(64)}, {"IDAT", {0x78, 0x9c, 0x03, 0x00}}});
             // Offset 33 is the 8-byte signature plus the whole header chunk: 4 for the length, 4
             // for the type, 13 of data and 4 of CRC. Setting the top byte turns the true length 4
             // into 0x40000004.
             png[33] = 0x40;  // the data chunk's length: 0x40000004 bytes
             return png;
         }(),
         "a chunk longer than the file"},
        {"a header claiming 12000 x 12000 pixels", Png({{"IHDR", Header(12000)}, {"IDAT", {0x78, 0x9c, 0x03, 0x00}}}),
         "larger than 8192 x 8192"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(DecodeImage("hostile.png", c.bytes, error), nullptr) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
}

TEST(ImageCodec, EncodeRejectsMismatchedSizes) {
    std::string error;
    // 4 x 4 pixels need 64 bytes and the sample has 24.
    EXPECT_FALSE(EncodePng("/tmp/never.png", 4, 4, SampleRgba(), error));
    EXPECT_NE(error.find("4 x 4"), std::string::npos) << error;
    error.clear();
    // An empty buffer does match 0 x 2 pixels, so it is the zero width that has to be refused.
    EXPECT_FALSE(EncodePng("/tmp/never.png", 0, 2, {}, error));
    EXPECT_FALSE(error.empty());
    error.clear();
    // Size and pixels agree here, which leaves the missing folder as the cause of the failure.
    EXPECT_FALSE(EncodePng("/nonexistent-folder/x.png", 3, 2, SampleRgba(), error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
