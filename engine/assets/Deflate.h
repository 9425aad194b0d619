#pragma once
// zlib streams (deflate with the zlib header), through the stb implementation the image codec
// already carries.
#include <cstdint>
#include <vector>

namespace engine {

std::vector<std::uint8_t> Deflate(const std::uint8_t* data, std::size_t size);
// Inflates into exactly `expectedSize` bytes: false when the stream is broken or does not give
// that many bytes. Never allocates more than `expectedSize`, whatever the stream claims.
bool Inflate(const std::vector<std::uint8_t>& stream, std::size_t expectedSize, std::vector<std::uint8_t>& out);

}  // namespace engine
