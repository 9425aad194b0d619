#pragma once
// Setting keys of the publisher services, and saving them when the settings have a file.
namespace framework {
class SettingComponent;
}

namespace Kilnvale::PublisherSetting {

// 0 or missing until the SDK has started once on this device.
inline constexpr const char* FirstTimeOpen = "FirstTime-Open";

// The local SDK's own keys.
inline constexpr const char* PrivacyAgreed = "Publisher.PrivacyAgreed";
inline constexpr const char* DeviceId = "Publisher.DeviceId";
inline constexpr const char* InstallId = "Publisher.InstallId";
inline constexpr const char* SsId = "Publisher.SsId";
inline constexpr const char* UserUniqueId = "Publisher.UserUniqueId";
// 1: the device check asks the player through the real-name window instead of answering
// "verified adult".
inline constexpr const char* AskRealName = "Publisher.AskRealName";
// The player's answer in that window; nothing else of the check is kept.
inline constexpr const char* RealNameVerified = "Publisher.RealNameVerified";
inline constexpr const char* RealNameAdult = "Publisher.RealNameAdult";
// Seconds of play after which the anti-addiction notification fires; 0 or missing: never.
inline constexpr const char* AntiAddictionSeconds = "Publisher.AntiAddictionSeconds";

// The framework's settings, or null before the framework exists.
framework::SettingComponent* Settings();

// Writes the settings now, when they are kept in a file (tests keep them in memory).
void SaveIfPersistent(framework::SettingComponent* settings);

}  // namespace Kilnvale::PublisherSetting
