#pragma once
#include <string>

#include "game/publisher/IPublisherSdk.h"

namespace Kilnvale {

// Compact JSON text of the members, in their order; a repeated key keeps its first place and
// its last value. Text that is not UTF-8 is replaced, never thrown about.
std::string WriteSdkJson(const SdkJsonMembers& members);

}  // namespace Kilnvale
