#pragma once
// The SDK's rewarded-video component, added to the helper's object. Its notifications arrive on
// the main thread; it keeps the reward name it was given.
#include <string>

#include "engine/scene/Component.h"
#include "game/publisher/SdkEvent.h"

namespace Kilnvale {

class RewardVideoComponent : public engine::Component {
public:
    std::string androidAdId;
    std::string iOSAdId;
    std::string userId;
    std::string rewardName;

    SdkEvent<int, std::string> onLoadError;
    SdkEvent<> onLoaded;
    SdkEvent<> onCached;
    SdkEvent<> onShow;
    SdkEvent<int, std::string> onShowFail;
    SdkEvent<> onClosed;
    // verified, amount, reward name
    SdkEvent<bool, float, std::string> onRewardVerify;
    SdkEvent<> onVideoComplete;
    SdkEvent<> onSkippedVideo;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual bool IsReady() const = 0;
};

}  // namespace Kilnvale
