#pragma once
// The local SDK's real-name component. By default the device check answers "verified adult".
// With the setting Publisher.AskRealName = 1 it asks the player once through the real-name
// window and remembers only the answer. Anti-addiction fires only when a play-time limit is set.
#include "game/publisher/RealNameComponent.h"

namespace Kilnvale {

class LocalRealName : public RealNameComponent {
public:
    void CheckDeviceRealName() override;

protected:
    void Awake() override;

private:
    void Ask();
};

}  // namespace Kilnvale
