/*
 * Runs the kiln screen from the start button to the step event fired at the end. StartFiring
 * begins the firing, timers lead through the ready animation to StartFiringTouch, and the scale
 * button reports to OnSaleDone, which shows the result, stores it in the step manager and
 * schedules finishSeal. While the "Kiln" guide is still needed, a show run of the ring comes
 * before the ready animation. `soundId` holds the current kiln sound, so that starting the firing
 * or closing the form can stop it.
 */
#include "game/finishing/FiringForm.h"

#include "engine/anim/Animation.h"
#include "engine/anim/TimerService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/SoundComponent.h"
#include "game/finishing/StepFiring.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepEventArgs.h"
#include "game/flow/StepManager.h"
#include "game/hud/GuideHand.h"
#include "game/hud/ScreenPoint.h"

namespace Kilnvale {

namespace {
engine::TimerService& Timers() { return engine::Engine::Current().Timers(); }
}  // namespace

void FiringForm::OnOpen(framework::UserData& userData) {
    framework::UIFormLogic::OnOpen(userData);
    if (CustomScaleButton* button = scaleBtn.Get()) button->gameObject()->SetActive(false);
    SetActive(resultTip, false);
    SetActive(tipMessage, false);
    soundId = GameEntry::Sound ? GameEntry::Sound->PlaySound(Constant::Sound::aufire) : std::optional<int>{};
    ShowGuide();
}

void FiringForm::ShowGuide() {
    // The callback is kept beyond this call, so it holds a Ref and checks it each time, in case
    // the form is gone by then.
    const engine::Ref<FiringForm> self(this);
    GuideHand::Show("Kiln", [self](GuideHand::Pose& pose) {
        FiringForm* form = self.Get();
        if (!form) return false;
        pose.gesture = GuideHand::Gesture::Tap;
        if (engine::GameObject* start = form->startBtn.Get(); start && start->activeInHierarchy())
            return ScreenPoint::OfUi(*start, pose.at);
        // Tap the ring while it is still outside the red circle, in the show run and the real one.
        CustomScaleButton* ring = form->scaleBtn.Get();
        // With greateScale at 0.6 the hand has no target from a scale of 0.65 down, shortly before
        // the show run ends at 0.6.
        if (!ring || !(ring->running || ring->DemoRunning()) || ring->HitScale() <= ring->greateScale + 0.05f)
            return false;
        return ScreenPoint::OfUi(*ring->gameObject(), pose.at);
    });
}

void FiringForm::ShowGoodMoment() {
    CustomScaleButton* button = scaleBtn.Get();
    if (!button) return PlayReadyAnim();
    button->ShowDemo(button->greateScale, [this] {
        Timers().Schedule(
            this, kDemoRest, [this] { PlayReadyAnim(); }, "PlayReadyAnim");
    });
}

void FiringForm::OnClose(bool isShutdown, framework::UserData& userData) {
    StopKilnSound();
    framework::UIFormLogic::OnClose(isShutdown, userData);
}

void FiringForm::StartFiring() {
    // Checked before anything changes, so the start button stays in place for another press.
    StepFiring* kiln = StepFiring::GetInstance();
    if (!kiln) {
        engine::Log::Warning("FiringForm: the kiln scene has not started yet; the start is ignored");
        return;
    }
    if (CustomScaleButton* button = scaleBtn.Get()) button->gameObject()->SetActive(true);
    kiln->BeginFiring();
    SetActive(startBtn, false);
    ShowAndPlay(tipMessage);
    // Must come before soundId is overwritten; afterwards the first sound could no longer be
    // stopped.
    StopKilnSound();
    soundId = GameEntry::Sound ? GameEntry::Sound->PlaySound(Constant::Sound::aufire1) : std::optional<int>{};
    if (GuideHand::Needed("Kiln"))
        Timers().Schedule(
            this, kReadyDelay, [this] { ShowGoodMoment(); }, "ShowGoodMoment");
    else
        Timers().Schedule(
            this, kReadyDelay, [this] { PlayReadyAnim(); }, "PlayReadyAnim");
}

void FiringForm::PlayReadyAnim() {
    CustomScaleButton* button = scaleBtn.Get();
    if (engine::Animation* ready = button ? button->GetComponentInChildren<engine::Animation>() : nullptr)
        ready->Play();
    // The ring takes no press until this timer has run, because `running` is set by
    // StartFiringTouch through ScaleOn.
    Timers().Schedule(
        this, kTouchDelay, [this] { StartFiringTouch(); }, "StartFiringTouch");
}

void FiringForm::StartFiringTouch() {
    CustomScaleButton* button = scaleBtn.Get();
    if (!button) return;
    button->ScaleOn([this](int result) { OnSaleDone(result); });
    button->SetTipActive(false);
}

void FiringForm::OnSaleDone(int result) {
    SetActive(tipMessage, false);
    if (CustomScaleButton* button = scaleBtn.Get()) button->gameObject()->SetActive(false);
    if (BoomEffect* boom = boomEffect.Get()) {
        boom->gameObject()->SetActive(true);
        boom->SetAnimation(0, "boom", false);
    }
    if (GameEntry::Sound) GameEntry::Sound->PlaySound(Constant::Sound::aubow);
    ShowAndPlay(resultTip);

    // Stored before finishSeal fires its event, so a listener can already read the result.
    if (GameEntry::Step) GameEntry::Step->firingResult = result;
    // The starting values, word 2 and background 1, are those of a high result. Low takes word 0
    // and keeps background 1; mid takes word 1 and background 0.
    std::size_t word = 2;
    std::size_t background = 1;
    // A high result is a failed firing and does not complete the guide.
    if (result == Constant::Result::low || result == Constant::Result::mid) GuideHand::Done("Kiln");
    if (result == Constant::Result::low) {
        word = 0;
    } else if (result == Constant::Result::mid) {
        word = 1;
        background = 0;
    } else if (GameEntry::Step) {
        GameEntry::Step->SetFailedResult();
    }
    if (engine::Image* image = resultWord.Get())
        if (auto sprite = Frame(resultWordFrame, word, "resultWordFrame")) image->sprite = std::move(sprite);
    if (engine::Image* image = resultBg.Get())
        if (auto sprite = Frame(resultBgFrame, background, "resultBgFrame")) image->sprite = std::move(sprite);

    Timers().Schedule(
        this, kFinishDelay, [this] { finishSeal(); }, "finishSeal");
}

void FiringForm::finishSeal() {
    if (GameEntry::Event) GameEntry::Event->Fire(this, StepEventArgs::Create(100, true));
}

// Does nothing without an id, and clears it so that one sound is not stopped twice.
void FiringForm::StopKilnSound() {
    if (!soundId) return;
    if (GameEntry::Sound) GameEntry::Sound->StopSound(*soundId);
    soundId.reset();
}

void FiringForm::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void FiringForm::ShowAndPlay(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    if (!o) return;
    o->SetActive(true);
    if (auto* anim = o->GetComponent<engine::Animation>()) anim->Play();
}

// Logs a missing entry and returns null, on which OnSaleDone leaves the image's sprite as it is.
std::shared_ptr<engine::Sprite> FiringForm::Frame(const std::vector<std::shared_ptr<engine::Sprite>>& frames,
                                                  std::size_t index, const char* field) {
    if (index < frames.size()) return frames[index];
    engine::Log::Error(std::string("content error: FiringForm.") + field + " has no entry " + std::to_string(index));
    return nullptr;
}

}  // namespace Kilnvale
