/*
 * Decodes image files to RGBA8 textures and encodes RGBA8 pixels to PNG through stb. Decoding
 * always passes through ReadImageSize, which turns down broken or oversized input before any pixel
 * buffer is allocated. Encoding passes through CheckPixels, so stb never reads beyond the buffer
 * it is given. This is also the source file that compiles both stb implementations, so the two
 * defines must come before their includes.
 */
#include "engine/assets/ImageCodec.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

namespace {
// stb_image trusts two things in a PNG that it should not: it copies an empty first image data
// chunk from a null buffer (undefined), and it grows its buffer to a chunk's declared length
// before it reads the chunk (gigabytes for a few bytes). Such files are refused first.
std::string PngProblem(const std::vector<std::uint8_t>& bytes) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Other formats have no problem to report here and go on to stb_image.
    if (bytes.size() < 8 || !std::equal(signature, signature + 8, bytes.begin())) return {};
    bool sawData = false;
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        // PNG stores lengths with the high byte first. Each byte is widened before the shift so
        // that a top byte of 0x80 or more stays unsigned.
        const std::uint32_t length = (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                                     (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
        const bool data = std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                     bytes.begin() + static_cast<std::ptrdiff_t>(at + 8), "IDAT");
        // Only the first IDAT chunk matters here; an empty one after it is accepted.
        if (data && !sawData && length == 0) return "an empty first image data chunk";
        // The loop condition guarantees at + 8 is within the file, so the subtraction cannot wrap.
        if (length > bytes.size() - at - 8) return "a chunk longer than the file";
        sawData = sawData || data;
        // 12 covers the length, type and CRC fields of 4 bytes each: a 13-byte header chunk at 8
        // leads to the next chunk at 33. If the CRC is cut off, the position passes the end and
        // the loop stops.
        at += 12 + std::size_t{length};
    }
    return {};
}
}  // namespace

// Width and height are written as soon as the header parses, so they may be set even when the
// result is false because the image is too large.
bool ReadImageSize(const std::string& name, const std::vector<std::uint8_t>& bytes, int& width, int& height,
                   std::string& error) {
    if (bytes.empty()) {
        error = name + ": image file is empty";
        return false;
    }
    // stb takes the length as an int; this check makes the casts here and in DecodeImage lossless.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = name + ": image file is too large";
        return false;
    }
    if (const std::string problem = PngProblem(bytes); !problem.empty()) {
        error = name + ": cannot decode image (" + problem + ")";
        return false;
    }
    int channels = 0;
    // The header is read first: a few bytes can claim an image of gigabytes.
    constexpr int kMaxSide = 8192;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels)) {
        const char* reason = stbi_failure_reason();
        error = name + ": cannot decode image (" + (reason ? reason : "unknown format") + ")";
        return false;
    }
    if (width > kMaxSide || height > kMaxSide) {
        error = name + ": image of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels is larger than " + std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide);
        return false;
    }
    return true;
}

std::shared_ptr<Texture> DecodeImage(const std::string& name, const std::vector<std::uint8_t>& bytes,
                                     std::string& error) {
    int width = 0, height = 0, channels = 0;
    if (!ReadImageSize(name, bytes, width, height, error)) return nullptr;
    // The final 4 makes stb expand any source to RGBA, whatever channel count it reports. With
    // sides capped at 8192, the result is at most 268435456 bytes.
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        error = name + ": cannot decode image (" + (reason ? reason : "unknown format") + ")";
        return nullptr;
    }
    // The pixels are copied into a vector so that stb's buffer can go back to stb's own free
    // function at once.
    std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return std::make_shared<Texture>(name, width, height, std::move(rgba));
}

namespace {
// Requires exactly four bytes per pixel with no row padding: 2 x 3 pixels need 24 bytes. The
// product is computed as size_t, since an int could overflow for large sides.
bool CheckPixels(const std::string& what, int width, int height, const std::vector<std::uint8_t>& rgba,
                 std::string& error) {
    if (width <= 0 || height <= 0) {
        error = what + ": cannot write an empty image";
        return false;
    }
    if (rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        error = what + ": pixel data does not match " + std::to_string(width) + " x " + std::to_string(height);
        return false;
    }
    return true;
}
}  // namespace

// The output vector is replaced only on success. There is no file to name, so errors start with a
// plain PNG label.
bool EncodePngBytes(int width, int height, const std::vector<std::uint8_t>& rgba, std::vector<std::uint8_t>& png,
                    std::string& error) {
    if (!CheckPixels("PNG", width, height, rgba, error)) return false;
    int length = 0;
    unsigned char* data = stbi_write_png_to_mem(rgba.data(), width * 4, width, height, 4, &length);
    if (!data) {
        error = "PNG: cannot encode the image";
        return false;
    }
    png.assign(data, data + length);
    // The buffer was allocated by the stb writer and must be released with its matching macro.
    STBIW_FREE(data);
    return true;
}

bool EncodePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
               std::string& error) {
    if (!CheckPixels(path, width, height, rgba, error)) return false;
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        error = path + ": cannot write PNG file";
        return false;
    }
    return true;
}

}  // namespace engine
