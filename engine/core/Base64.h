#pragma once
// Standard base64 (RFC 4648, with padding) for binary data kept inside JSON documents.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string EncodeBase64(const std::uint8_t* data, std::size_t size);
// False on any character outside the alphabet, bad padding or a length that is not a multiple of 4.
bool DecodeBase64(std::string_view text, std::vector<std::uint8_t>& out);

}  // namespace engine
