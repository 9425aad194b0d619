/*
 * Runs the drilling step: a press on the pot body starts work on a hole, holding continues it, and
 * a release or a finished hole ends it. Init must run first, as it collects the holes and sets
 * running. From then on Update reads the input, drives the current hole through startHole and
 * stopHole, and reports the mean progress through checkPercent, which clears running at 100
 * percent. currHole links these calls: it is set while a hole is being worked and null otherwise.
 */
#include "game/teapot/DigHole.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/SoundComponent.h"
#include "game/flow/CommonUtility.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepEventArgs.h"
#include "game/flow/StepManager.h"
#include "game/hud/GuideHand.h"
#include "game/teapot/Hole.h"
#include "game/teapot/Teapot.h"

namespace Kilnvale {

engine::Transform* DigHole::ToolChild(const char* name) const {
    return digTool ? CommonUtility::FindChild<engine::Transform>(digTool->transform(), name) : nullptr;
}

void DigHole::Init(const std::string& target) {
    if (digTool) digHoleAnim = engine::Ref<engine::Animation>(digTool->GetComponentInChildren<engine::Animation>(true));
    if (effct) effct->SetActive(false);
    Teapot* teapot = GameEntry::Step ? GameEntry::Step->teapot.Get() : nullptr;
    holeList.clear();
    if (teapot && teapot->holes) {
        teapot->holes->gameObject()->SetActive(true);
        holeList = CommonUtility::GetChilds<Hole>(teapot->holes);
    }
    for (Hole* h : holeList) h->Init(target);
    running = true;
    // running is already true here, so the next active Update reaches checkPercent, which reports
    // 100 for an empty list and ends the step.
    if (holeList.empty()) {
        engine::Log::Warning("the teapot has no hole targets; the hole step counts as done");
        return;
    }
    if (digTool) {
        engine::Transform* tool = digTool->transform();
        tool->SetPosition(holeList.front()->HolePos());
        // Backs the tool off by its head offset so that the head, not the origin, sits on the
        // hole. With the hole at 5 and the head 2 ahead, the origin goes to 3.
        if (engine::Transform* head = ToolChild("head"))
            tool->SetPosition(tool->position() - (head->position() - tool->position()));
    }
}

void DigHole::Update() {
    if (!GameEntry::Step || !GameEntry::Step->Opration || !running) return;
    auto& engine = engine::Engine::Current();
    const auto& input = engine.GetInput();
    interval += engine.GetTime().deltaTime;
    // The release is handled before the press, and stopHole zeroes interval, so a new press counts
    // only once more than operationInterval has passed since the last stop.
    if (input.GetMouseButtonUp(0)) stopHole();
    if (input.GetMouseButtonDown(0) && interval > operationInterval) {
        if (engine::Camera* camera = engine::Camera::main()) {
            const engine::Ray ray = camera->ScreenPointToRay(input.mousePosition());
            engine::RaycastHit hit;
            if (engine.GetPhysics().Raycast(ray.origin, ray.direction, hit) &&
                hit.collider->name() == Constant::TeapotPart::hushen) {
                for (Hole* h : holeList) {
                    if (h->isHold || !h->IsTouchPos(hit.point)) continue;
                    startHole(h);
                    currHole = h;
                    h->HoldOn();
                    break;
                }
            }
        }
    }
    if (currHole) {
        if (auto* a = digHoleAnim.Get(); a && !a->isPlaying()) a->Play();
        // HoldIn returning true ends the hole just as a release would, even with the button still
        // down.
        if (currHole->HoldIn()) stopHole();
    }
    checkPercent();
}

void DigHole::startHole(Hole* hole) {
    GuideHand::Done("Hole");
    if (auto* a = digHoleAnim.Get(); a && !a->isPlaying()) a->Play();
    // The old sound is stopped before soundId is overwritten, since its id would then be lost and
    // it could no longer be stopped.
    if (soundId && GameEntry::Sound) GameEntry::Sound->StopSound(*soundId);
    if (GameEntry::Sound) soundId = GameEntry::Sound->PlaySound(Constant::Sound::audrill);
    if (digTool) {
        engine::Transform* tool = digTool->transform();
        tool->SetPosition(hole->HolePos());
        engine::Transform* head = ToolChild("head");
        const engine::Vec3 toHead = head ? head->position() - tool->position() : engine::Vec3(0.0f);
        const float len = glm::length(toHead);
        const engine::Vec3 d = len > 0.0f ? toHead / len : engine::Vec3(0.0f);
        lastHolePos = tool->position() - d * len;
        tool->SetPosition(lastHolePos);
        // The target is a child of the tool, so its position is read after the tool has been
        // placed. With the hole at 5, the head 2 ahead and the target 3 ahead of the origin, the
        // tool starts at 3, the target is at 6, and the tool moves to 4, bringing the head to 6.
        if (engine::Transform* t = ToolChild("target"))
            engine::Engine::Current().Tweens().Move(tool, t->position() - d * len, digMoveTime);
    }
    if (effct) {
        effct->SetActive(true);
        effct->transform()->SetPosition(hole->HolePos());
    }
}

void DigHole::stopHole() {
    auto& tweens = engine::Engine::Current().Tweens();
    // The drilling tween is paused before the return to lastHolePos starts; otherwise both would
    // move the tool, and pausing afterwards would halt the return as well.
    if (digTool) tweens.PauseAll(digTool->transform());
    if (currHole) {
        currHole->HoldUp();
        if (digTool) tweens.Move(digTool->transform(), lastHolePos, 0.2f);
        currHole = nullptr;
    }
    if (auto* a = digHoleAnim.Get(); a && a->isPlaying()) a->Stop();
    if (effct) effct->SetActive(false);
    if (soundId) {
        if (GameEntry::Sound) GameEntry::Sound->StopSound(*soundId);
        soundId.reset();
    }
    interval = 0.0f;
}

void DigHole::checkPercent() {
    int percent = 100;
    if (!holeList.empty()) {
        float sum = 0.0f;
        for (Hole* h : holeList) sum += h->GetHolePercent();
        // Rounds up: two holes at 1.0 and 0.5 give 75, and a mean just above 0.99 already gives
        // 100.
        percent = static_cast<int>(std::ceil(sum / static_cast<float>(holeList.size()) * 100.0f));
    }
    lastPercent_ = percent;
    if (GameEntry::Event) GameEntry::Event->Fire(this, StepEventArgs::Create(percent, false));
    if (percent >= 100) {
        // stopHole comes before the leaving move because it pauses the tool's tweens.
        stopHole();
        running = false;
        if (digTool) {
            engine::Transform* tool = digTool->transform();
            engine::Transform* head = ToolChild("head");
            const engine::Vec3 toHead = head ? head->position() - tool->position() : engine::Vec3(0.0f, 1.0f, 0.0f);
            const engine::Vec3 d = glm::length(toHead) > 0.0f ? glm::normalize(toHead) : engine::Vec3(0.0f);
            engine::Engine::Current().Tweens().Move(tool, tool->position() - d * 0.2f, digToolLeaveTime);
        }
    }
}

}  // namespace Kilnvale
