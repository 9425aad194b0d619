#pragma once
// A UI form: its template, the group it opens in, and how it stacks with others. Missing optional fields keep the
// defaults below.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace framework {

class DRUIForm {
public:
    bool Parse(const nlohmann::json& row, std::string& error);

    int Id() const { return id_; }
    const std::string& AssetName() const { return assetName_; }
    const std::string& UIGroupName() const { return uiGroupName_; }
    bool AllowMultiInstance() const { return allowMultiInstance_; }
    bool PauseCoveredUIForm() const { return pauseCoveredUIForm_; }

private:
    int32_t id_ = 0;
    std::string assetName_;
    std::string uiGroupName_ = "Default";
    bool allowMultiInstance_ = false;
    bool pauseCoveredUIForm_ = false;
};

}  // namespace framework
