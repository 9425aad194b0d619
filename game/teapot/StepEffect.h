#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace Kilnvale {

// A step's star dust: shown, sparkling and chiming for a second when the step is nearly done.
class StepEffect : public engine::Component {
public:
    void PlayEffect();
    void closeEffect();

protected:
    void Awake() override;

private:
    engine::Ref<engine::ParticleSystem> particles_;
};

}  // namespace Kilnvale
