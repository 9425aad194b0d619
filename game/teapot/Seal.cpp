/*
 * Drives the stamp's height by tweens and, between them, by small steps in Update. Finishing the
 * quick press calls StartSlowDown, whose flag makes Update sink the stamp in two timed phases. The
 * targets are taken once in Start, and a cancel clears the flags before tweening back.
 */
#include "game/teapot/Seal.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace Kilnvale {

void Seal::Start() {
    const engine::Vec3 p = transform()->position();
    initPostion = p;
    pressPosition = {p.x, p.y - pressDist, p.z};
    upPosition = {p.x, p.y + 0.2f, p.z};
}

void Seal::Kill(std::shared_ptr<engine::Tween>& tween) {
    if (tween && tween->IsActive()) tween->Kill();
    tween.reset();
}

void Seal::pressStart() {
    // Stop the return first, or two tweens would move the stamp at once.
    Kill(cancelTween);
    Kill(pressTween);
    pressTween = engine::Engine::Current().Tweens().Move(transform(), pressPosition, pressDuration);
    pressTween->OnComplete([this] { StartSlowDown(); });
}

void Seal::StartSlowDown() {
    slowDownTime = 0.0f;
    a = (slowDownDist / slowDownDuration) * -0.5f / slowDownDist;
    slowDown = true;
}

void Seal::pressEnd() { engine::Engine::Current().Tweens().Move(transform(), upPosition, 0.2f)->SetRelative(); }

void Seal::pressCancel() {
    // A release during the quick press must not start the slow sinking once back at the start.
    Kill(pressTween);
    slowDown = false;
    slowDown1 = false;
    slowDownTime = 0.0f;
    // cancelSpeed stands where pressStart passes pressDuration, so it is a time: a larger value
    // returns the stamp more slowly.
    cancelTween = engine::Engine::Current().Tweens().Move(transform(), initPostion, cancelSpeed);
}

void Seal::Update() {
    if (!slowDown && !slowDown1) return;
    const float dt = engine::Engine::Current().GetTime().deltaTime;
    slowDownTime += dt;
    if (slowDown && slowDownTime >= slowDownDuration) {
        slowDown1 = true;
        slowDown = false;
        a = (slowDownDist1 / slowDownDuration1) * -0.5f / slowDownDist1;
        // The timer restarts at zero, so the second phase is counted afresh.
        slowDownTime = 0.0f;
    }
    // Both phases end after the first phase's duration.
    if (slowDown1 && slowDownTime >= slowDownDuration) slowDown1 = false;
    engine::Vec3 p = transform()->position();
    p.y -= (slowDownDist / slowDownDuration) * dt + a * 0.5f * dt * dt;
    transform()->SetPosition(p);
}

}  // namespace Kilnvale
