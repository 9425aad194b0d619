#include "engine/assets/Deflate.h"

#include <cstdlib>
#include <limits>

#include <stb_image.h>

// Compiled with the image writer in ImageCodec.cpp; its header declares it only there.
extern "C" unsigned char* stbi_zlib_compress(unsigned char* data, int data_len, int* out_len, int quality);

namespace engine {

std::vector<std::uint8_t> Deflate(const std::uint8_t* data, std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
    int length = 0;
    unsigned char* packed = stbi_zlib_compress(const_cast<unsigned char*>(data), static_cast<int>(size), &length, 8);
    if (!packed) return {};
    std::vector<std::uint8_t> out(packed, packed + length);
    std::free(packed);
    return out;
}

bool Inflate(const std::vector<std::uint8_t>& stream, std::size_t expectedSize, std::vector<std::uint8_t>& out) {
    constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<int>::max());
    if (stream.size() > kMax || expectedSize > kMax - 1) return false;
    // One byte more than expected shows a stream that would give too much.
    out.assign(expectedSize + 1, 0);
    const int got =
        stbi_zlib_decode_buffer(reinterpret_cast<char*>(out.data()), static_cast<int>(out.size()),
                                reinterpret_cast<const char*>(stream.data()), static_cast<int>(stream.size()));
    if (got < 0 || static_cast<std::size_t>(got) != expectedSize) return false;
    out.resize(expectedSize);
    return true;
}

}  // namespace engine
