#pragma once
// A sound effect played in the world or on the listener. Missing optional fields keep the defaults below.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace framework {

class DRSound {
public:
    bool Parse(const nlohmann::json& row, std::string& error);

    int Id() const { return id_; }
    const std::string& AssetName() const { return assetName_; }
    int32_t Priority() const { return priority_; }
    bool Loop() const { return loop_; }
    float Volume() const { return volume_; }
    float SpatialBlend() const { return spatialBlend_; }
    float MaxDistance() const { return maxDistance_; }

private:
    int32_t id_ = 0;
    std::string assetName_;
    int32_t priority_ = 0;
    bool loop_ = false;
    float volume_ = 1.0f;
    float spatialBlend_ = 0.0f;
    float maxDistance_ = 100.0f;
};

}  // namespace framework
