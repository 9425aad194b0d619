#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// Named layers: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5, and the
// game's "Targetable Object" 8. Unknown names give -1.
class Layers {
public:
    static std::int32_t NameToLayer(std::string_view name);
};

}  // namespace engine
