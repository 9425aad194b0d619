#pragma once
// The SDK's real-name component, added to the helper's object. Once it exists it relays the
// SDK's real-name and anti-addiction notifications; each device check answers once.
#include <string>

#include "engine/scene/Component.h"
#include "game/publisher/SdkEvent.h"

namespace Kilnvale {

// What the SDK hands out with a completed verification; only its text form is used.
struct RealNameRewardInfo {
    std::string text;
    const std::string& ToString() const { return text; }
};

class RealNameComponent : public engine::Component {
public:
    SdkEvent<> onAntiAddiction;
    // isAdult, the reward info (may be none)
    SdkEvent<bool, const RealNameRewardInfo*> onRealNameSuccess;
    SdkEvent<int, std::string> onRealNameFail;
    // isAdult, isRealNameVerified
    SdkEvent<bool, bool> onCheckDeviceSuccess;
    SdkEvent<int, std::string> onCheckDeviceFail;

    // Asks whether this device's player is verified; the answer comes on a later frame.
    virtual void CheckDeviceRealName() = 0;
};

}  // namespace Kilnvale
