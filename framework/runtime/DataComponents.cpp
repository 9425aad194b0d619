#include "framework/runtime/DataComponents.h"

namespace framework {

void SettingComponent::Open(const std::string& path) {
    settings_ = std::make_unique<Settings>(path);
    settings_->Load();
}

void SettingComponent::OnDestroy() {
    // Nothing the player set is lost on a normal exit.
    if (!settings_->Path().empty()) settings_->Save();
    FrameworkComponent::OnDestroy();
}

}  // namespace framework
