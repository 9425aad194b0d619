/*
 * Ties the helper and the three windows to fixed names; content finds them by these strings, so
 * changing one breaks the content that uses it.
 */
#include "game/publisher/PublisherTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/publisher/PrivacyForm.h"
#include "game/publisher/QuilletSDKHelper.h"
#include "game/publisher/RealNameForm.h"
#include "game/publisher/RewardAdForm.h"

namespace Kilnvale {

void RegisterPublisherTypes(engine::TypeRegistry& r) {
    r.Add<QuilletSDKHelper>("QuilletSDKHelper");
    r.Add<PrivacyForm>("PrivacyForm");
    r.Add<RealNameForm>("RealNameForm");
    r.Add<RewardAdForm>("RewardAdForm");
}

}  // namespace Kilnvale
