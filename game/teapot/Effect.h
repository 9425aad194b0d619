#pragma once
#include "game/teapot/GameEntity.h"

namespace Kilnvale {

// A timed effect entity: hides itself once its keep time has passed.
class Effect : public GameEntity {
public:
    void OnShow(framework::UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    std::shared_ptr<EffectData> effectData_;
    float elapsed_ = 0.0f;
};

}  // namespace Kilnvale
