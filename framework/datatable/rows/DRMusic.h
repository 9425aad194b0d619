/*
 * Holds one music row, which starts with id zero and no asset name until Parse fills it.
 */
#pragma once
// A music track.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace framework {

class DRMusic {
public:
    // A failed Parse can leave id_ already set, so the row should then be discarded.
    bool Parse(const nlohmann::json& row, std::string& error);

    int Id() const { return id_; }
    const std::string& AssetName() const { return assetName_; }

private:
    int32_t id_ = 0;
    std::string assetName_;
};

}  // namespace framework
