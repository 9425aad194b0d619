#pragma once
// A scene to load by id and the music that plays in it (0: none). Missing optional fields keep the defaults below.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace framework {

class DRScene {
public:
    bool Parse(const nlohmann::json& row, std::string& error);

    int Id() const { return id_; }
    const std::string& AssetName() const { return assetName_; }
    int32_t BackgroundMusicId() const { return backgroundMusicId_; }

private:
    int32_t id_ = 0;
    std::string assetName_;
    int32_t backgroundMusicId_ = 0;
};

}  // namespace framework
