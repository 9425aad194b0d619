#pragma once
// The local SDK's rewarded video: loading takes a moment, showing plays the timed ad window.
#include "game/publisher/RewardVideoComponent.h"

namespace Kilnvale {

class LocalRewardVideo : public RewardVideoComponent {
public:
    static constexpr float kLoadSeconds = 0.5f;
    float adSeconds = 5.0f;

    void Load() override;
    void Show() override;
    bool IsReady() const override { return ready_; }

private:
    bool loading_ = false;
    bool ready_ = false;
    bool showing_ = false;
};

}  // namespace Kilnvale
