#pragma once
// A sound of the interface (clicks, popups), never positional. Missing optional fields keep the defaults below.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace framework {

class DRUISound {
public:
    bool Parse(const nlohmann::json& row, std::string& error);

    int Id() const { return id_; }
    const std::string& AssetName() const { return assetName_; }
    int32_t Priority() const { return priority_; }
    float Volume() const { return volume_; }

private:
    int32_t id_ = 0;
    std::string assetName_;
    int32_t priority_ = 0;
    float volume_ = 1.0f;
};

}  // namespace framework
