// Textures as the content library decodes them.
#include <vector>

#include "engine/assets/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    engine::DecodeImage("fuzz", std::vector<std::uint8_t>(data, data + size), error);
    return 0;
}
