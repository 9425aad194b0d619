/*
 * Skips the save when the component is null or its store has no path.
 */
#include "game/publisher/PublisherSettings.h"

#include "framework/runtime/DataComponents.h"

namespace Kilnvale::PublisherSetting {

void SaveIfPersistent(framework::SettingComponent* settings) {
    if (settings && !settings->Store().Path().empty()) settings->Save();
}

}  // namespace Kilnvale::PublisherSetting
