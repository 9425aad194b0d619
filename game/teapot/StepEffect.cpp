/*
 * Shows the effect's object with its particles and a sound, then hides the object again one second
 * later through a timer.
 */
#include "game/teapot/StepEffect.h"

#include "engine/anim/TimerService.h"
#include "engine/core/Engine.h"
#include "framework/runtime/SoundComponent.h"
#include "game/flow/Constant.h"

namespace Kilnvale {

void StepEffect::Awake() {
    particles_ =
        engine::Ref<engine::ParticleSystem>(gameObject()->GetComponentInChildren<engine::ParticleSystem>(true));
}

void StepEffect::PlayEffect() {
    // Activation comes before Play because closeEffect left the object inactive at the end of the
    // previous run.
    gameObject()->SetActive(true);
    if (auto* p = particles_.Get()) p->Play();
    if (auto* sound = framework::GameFrameworkEntry::GetComponent<framework::SoundComponent>())
        sound->PlayUISound(Constant::UISound::aucomple);
    engine::Engine::Current().Timers().Schedule(
        this, 1.0f, [this] { closeEffect(); }, "closeEffect");
}

void StepEffect::closeEffect() { gameObject()->SetActive(false); }

}  // namespace Kilnvale
