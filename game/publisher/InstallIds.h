#pragma once
// The four ids the local SDK reports at start. They are random, made on the first start and
// kept in the settings: they tell installations apart and say nothing about the device or the
// player.
#include <string>

#include "game/publisher/IPublisherSdk.h"

namespace framework {
class SettingComponent;
}

namespace Kilnvale {

// `digits` lower-case hex digits from the system's random source.
std::string RandomHexId(int digits);

// The kept ids; missing ones are made (and saved) now. Without settings they last for this run.
SdkCoreInfo LoadOrCreateInstallIds(framework::SettingComponent* settings);

}  // namespace Kilnvale
