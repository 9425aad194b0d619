/*
 * Reads four ids from the settings and makes those that are missing. Kept handles one id and
 * raises a shared flag when it had to make it, so the settings are saved at most once per load.
 */
#include "game/publisher/InstallIds.h"

#include <random>

#include "framework/runtime/DataComponents.h"
#include "game/publisher/PublisherSettings.h"

namespace Kilnvale {

std::string RandomHexId(int digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device source;
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string id;
    id.reserve(static_cast<std::size_t>(digits));
    // Each draw from 0 to 15 picks one digit, so 32 digits carry 128 random bits.
    for (int i = 0; i < digits; ++i) id += kHex[nibble(source)];
    return id;
}

namespace {
// A stored empty string counts as missing. With null settings nothing can be kept, so each call
// makes a new id. The flag is only ever set here, never cleared, so one new id among four is
// enough to cause the save.
std::string Kept(framework::SettingComponent* settings, const char* key, bool& made) {
    if (settings) {
        std::string value = settings->GetString(key);
        if (!value.empty()) return value;
    }
    std::string value = RandomHexId(32);
    if (settings) settings->SetString(key, value);
    made = true;
    return value;
}
}  // namespace

SdkCoreInfo LoadOrCreateInstallIds(framework::SettingComponent* settings) {
    bool made = false;
    SdkCoreInfo info;
    info.deviceId = Kept(settings, PublisherSetting::DeviceId, made);
    info.installId = Kept(settings, PublisherSetting::InstallId, made);
    info.ssId = Kept(settings, PublisherSetting::SsId, made);
    info.userUniqueId = Kept(settings, PublisherSetting::UserUniqueId, made);
    if (made) PublisherSetting::SaveIfPersistent(settings);
    return info;
}

}  // namespace Kilnvale
