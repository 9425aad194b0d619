/*
 * Turns a held pointer into tool moves and strikes. Nothing happens until EnableFlat; then a press
 * that hits the lump starts the following, each accepted move restarts the wait, and a full wait
 * plays the strike animation. OnFlatDone does the flattening later, at the animation's impact, at
 * the place where the tool then stands.
 */
#include "game/shaping/ClodTool.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "framework/runtime/SoundComponent.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/shaping/Clod.h"
#include "game/shaping/FlatForm.h"

namespace Kilnvale {

namespace {
constexpr const char* kClodName = "clod";
constexpr float kTipBand = 0.1f;  // the hint goes once the tool is sent outside -0.1 .. 0.1
}  // namespace

void ClodTool::Awake() {
    flatAnim = GetComponent<engine::Animation>();
    if (engine::Animation* a = flatAnim.Get()) a->SetSpeed(kStrikeAnimation, flatSpeed);
    enable = false;
    leftLimitX = -mirrorLimit;
    rightLimitX = mirrorLimit;
    if (engine::ParticleSystem* dust = dustEffect.Get()) dust->gameObject()->SetActive(false);
}

void ClodTool::EnableFlat() { enable = true; }

void ClodTool::Update() {
    if (!enable) return;
    engine::Engine& e = engine::Engine::Current();
    const engine::Input& input = e.GetInput();
    if (input.GetMouseButtonDown(0)) {
        if (engine::Camera* camera = engine::Camera::main()) {
            const engine::Ray ray = camera->ScreenPointToRay(input.mousePosition());
            engine::RaycastHit hit;
            // Only the press itself has to hit the lump; afterwards the finger may slide off it
            // and the tool still follows.
            if (e.GetPhysics().Raycast(ray.origin, ray.direction, hit) && hit.collider &&
                hit.collider->gameObject()->name() == kClodName) {
                slipStartHitPos = hit.point;
                HandlePress();
            }
        }
    }
    if (input.GetMouseButtonUp(0)) {
        pressTime = 0.0f;
        press = false;
        // Makes the next press anchor afresh, so the jump from the old finger position to the new
        // one is not read as a move.
        if (mirror) firstPress = false;
    } else if (press) {
        HandlePress();
        pressTime += e.GetTime().deltaTime;
        if (pressTime >= pressTrigTime) {
            // Counting from zero again lets a finger held still strike repeatedly, about every
            // 0.25 seconds by default.
            pressTime = 0.0f;
            if (engine::Animation* a = flatAnim.Get()) a->Play(kStrikeAnimation);
        }
    }
}

void ClodTool::Anchor() {
    pressTime = 0.0f;
    press = true;
    firstPress = true;
}

void ClodTool::HandlePress() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec2 pointer = engine::Engine::Current().GetInput().mousePosition();
    // Unprojecting at the tool's own depth gives a finger x that can be compared with the tool's
    // x.
    const float depth = camera->WorldToScreenPoint(transform()->position()).z;
    const engine::Vec3 finger = camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
    if (mirror)
        FollowRelative(finger);
    else
        FollowAbsolute(finger);
}

void ClodTool::FollowRelative(const engine::Vec3& finger) {
    if (!firstPress) {
        Anchor();
    } else {
        const float d = finger.x - lastMousePosition.x;
        if (std::abs(d) > moveConditionDist) {
            float target = transform()->position().x + d;
            // Clips only in the direction of travel. From 0.35, a finger move of 0.15 aims at 0.5
            // and stops at 0.4.
            if (d < 0.0f && target < leftLimitX) target = leftLimitX;
            if (d > 0.0f && target > rightLimitX) target = rightLimitX;
            CloseTipBeyondMiddle(target);
            engine::Engine::Current().Tweens().MoveX(transform(), target, moveSpeed);
            // The wait starts again with the move; by default the 0.2 second tween ends before the
            // 0.25 second wait does.
            Anchor();
        }
    }
    lastMousePosition = finger;
}

void ClodTool::FollowAbsolute(const engine::Vec3& finger) {
    const engine::Vec3 here = transform()->position();
    if (firstPress && std::abs(finger.x - here.x) <= moveConditionDist) return;
    Anchor();
    CloseTipBeyondMiddle(finger.x);
    engine::Engine::Current().Tweens().Move(transform(), {finger.x, here.y, here.z}, moveSpeed);
}

void ClodTool::CloseTipBeyondMiddle(float targetX) {
    if (std::abs(targetX) > kTipBand)
        if (FlatForm* form = FlatForm::GetInstance()) form->CloseTip();
}

void ClodTool::OnFlatDone() {
    const float x = transform()->position().x;
    // The tool's place at impact counts, not where the finger first hit; Clod::Flat reads only x.
    slipStartHitPos.x = x;
    if (Clod* c = clod.Get()) c->Flat(slipStartHitPos);
    if (!GameEntry::Sound) return;
    GameEntry::Sound->PlaySound(Constant::Sound::aumud);
    if (engine::ParticleSystem* dust = dustEffect.Get()) {
        dust->gameObject()->SetActive(true);
        engine::Transform* t = dust->transform();
        const engine::Vec3 at = t->position();
        t->SetPosition({x, at.y, at.z});
        dust->Play();
    }
}

}  // namespace Kilnvale
