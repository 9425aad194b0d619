/*
 * Looks the settings component up on each call and saves it only when its store has a path; null
 * is ignored.
 */
#include "game/publisher/PublisherSettings.h"

#include "framework/runtime/DataComponents.h"

namespace Kilnvale::PublisherSetting {

framework::SettingComponent* Settings() {
    return framework::GameFrameworkEntry::GetComponent<framework::SettingComponent>();
}

void SaveIfPersistent(framework::SettingComponent* settings) {
    if (settings && !settings->Store().Path().empty()) settings->Save();
}

}  // namespace Kilnvale::PublisherSetting
