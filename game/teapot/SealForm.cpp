/*
 * Runs the seal step from choosing a mark to reporting the step as finished. Select() previews a
 * choice on the teapot, and a submitted one goes on to Submit(), which brings out the stamp and
 * the bar and opens the press stage after a delay. From then on a press starts stamp, bar, sound
 * and camera together, and a release or a full bar ends in onPressResult(). A low grade leaves the
 * stage open for another try, while mid and high close it in pressEnd() and schedule finishSeal().
 * The pressStage flag keeps button events out before and after.
 */
#include "game/teapot/SealForm.h"

#include "engine/anim/TimerService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RawImage.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/SoundComponent.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepEventArgs.h"
#include "game/flow/StepManager.h"
#include "game/hud/GuideHand.h"
#include "game/hud/ScreenPoint.h"
#include "game/teapot/Teapot.h"

namespace Kilnvale {

namespace {
constexpr const char* kTitle = "Seal.Title";  // 请选择合适的印章落款
constexpr float kSelectorHiddenY = -600.0f;
constexpr float kSelectorHideTime = 0.5f;
constexpr float kPressStageDelay = 0.8f;
constexpr float kResultTipTime = 2.0f;
constexpr float kFinishDelay = 2.0f;

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void PlayDefault(engine::Animation* anim) {
    if (anim && anim->DefaultClip()) anim->Play();
}

engine::Animation* AnimationOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Animation>() : nullptr;
}

// Looked up through the current step at each use, so it is null when there is no step or the step
// has no teapot.
Teapot* TheTeapot() { return GameEntry::Step ? GameEntry::Step->teapot.Get() : nullptr; }

engine::TimerService& Timers() { return engine::Engine::Current().Timers(); }
}  // namespace

void SealForm::OnInit(framework::UserData& userData) {
    framework::UIFormLogic::OnInit(userData);
    seal = engine::Ref<Seal>(GameEntry::Step ? GameEntry::Step->GetStepComponent<Seal>("Objects/seal") : nullptr);
    // A missing stamp is only a warning because each later use checks the reference, and the step
    // can still be played through on the bar alone.
    if (!seal) engine::Log::Warning("SealForm found no stamp at Objects/seal of the current step");
    if (CustomSelector* row = selector.Get()) {
        row->UpdateTexture(sealIcons);
        row->SetCallback([this](CustomSelectorOption* option, bool submit) { Select(option, submit); });
        row->SetTitleKey(kTitle);
        PlayDefault(row->GetComponent<engine::Animation>());
    } else {
        engine::Log::Error("content error: SealForm has no selector");
    }
    currIndex = 0;
    if (Seal* s = seal.Get()) s->gameObject()->SetActive(false);
    if (CustomProgress* p = progress.Get()) p->gameObject()->SetActive(false);
    SetActive(pressTip.Get(), false);
    SetActive(resultTip.Get(), false);
    ShowTips(false);
    ShowGuide();
}

void SealForm::ShowGuide() {
    // The guide keeps calling this function on its own schedule, so it holds a reference that can
    // turn null instead of a bare this pointer.
    const engine::Ref<SealForm> self(this);
    GuideHand::Show("Seal", [self](GuideHand::Pose& pose) {
        SealForm* form = self.Get();
        if (!form || !GameEntry::Step || !GameEntry::Step->Opration) return false;
        CustomProgress* bar = form->progress.Get();
        // OnInit() hides the bar and Submit() shows it, so its active state tells whether a mark
        // has been confirmed.
        const bool chosen = bar && bar->gameObject()->activeSelf();
        if (!chosen) {
            // Choose a mark, then touch it again to confirm.
            pose.gesture = GuideHand::Gesture::Tap;
            return form->selector && form->selector->NextTouch(pose.at);
        }
        CommonPressButton* button = form->pressButton.Get();
        if (!button || !form->pressStage) return false;
        // Hold the button down; once the bar is in the good band, let go.
        pose.gesture = bar->Running() && bar->Height() > bar->startHeight + bar->midDist ? GuideHand::Gesture::Lift
                                                                                         : GuideHand::Gesture::Hold;
        return ScreenPoint::OfUi(*button->gameObject(), pose.at);
    });
}

std::shared_ptr<engine::Material> SealForm::CurrentMaterial() const {
    // The sign is tested before the cast, as a negative index would become a huge unsigned one.
    // With three materials, indices 0 to 2 pass, while -1 and 3 log an error and give null.
    if (currIndex < 0 || static_cast<std::size_t>(currIndex) >= sealMat.size()) {
        engine::Log::Error("content error: SealForm has no seal material for option " + std::to_string(currIndex));
        return nullptr;
    }
    return sealMat[static_cast<std::size_t>(currIndex)];
}

// Runs for each choice, not just the confirmed one; currIndex set here is what pressEnd() later
// uses to pick the final mark.
void SealForm::Select(CustomSelectorOption* option, bool submit) {
    currIndex = option->GetOptionIndex();
    if (Teapot* t = TheTeapot()) t->SetSealMaterial(CurrentMaterial());
    if (submit) Submit();
}

void SealForm::Submit() {
    if (CustomSelector* row = selector.Get())
        engine::Engine::Current().Tweens().LocalMoveY(row->transform(), kSelectorHiddenY, kSelectorHideTime);
    if (Seal* s = seal.Get()) s->gameObject()->SetActive(true);
    // Takes the preview off again, so the mark is absent while the player presses; pressEnd() puts
    // it back.
    if (Teapot* t = TheTeapot()) t->SetSealMaterial(nullptr);
    if (CustomProgress* p = progress.Get()) p->gameObject()->SetActive(true);
    SetActive(pressTip.Get(), true);
    SetActive(resultTip.Get(), false);
    if (GameEntry::Step) GameEntry::Step->PlayMainCameraAnim("stepseal2");
    Timers().Schedule(
        this, kPressStageDelay, [this] { SetPressStage(); }, "SetPressStage");
    // The callback is live at once, but SetIsPressDone() ignores the button until SetPressStage()
    // has run 0.8 seconds later.
    if (CommonPressButton* button = pressButton.Get())
        button->SetPressDoneCb([this](bool pressDone) { SetIsPressDone(pressDone); });
}

void SealForm::SetPressStage() {
    pressStage = true;
    ShowTips(true);
}

// An index beyond pressTexture leaves the old image in place, yet the scale is still applied.
void SealForm::SetPressLook(std::size_t texture, float scale) {
    CommonPressButton* button = pressButton.Get();
    if (!button) return;
    if (auto* image = button->GetComponent<engine::RawImage>(); image && texture < pressTexture.size())
        image->texture = pressTexture[texture];
    button->transform()->SetLocalScale({scale, scale, 1.0f});
}

void SealForm::SetIsPressDone(bool pressDone) {
    // Also swallows the release that follows a press already graded mid or high by the full bar,
    // which would otherwise be graded twice.
    if (!pressStage) return;
    if (pressDone) {
        SetPressLook(1, 1.2f);
        SetActive(pressLight.Get(), true);
        PlayDefault(AnimationOf(pressLight.Get()));
        pressStart();
    } else {
        SetPressLook(0, 1.0f);
        SetActive(pressLight.Get(), false);
        onPressResult();
    }
}

void SealForm::StopPressSound() {
    if (!soundId) return;
    if (GameEntry::Sound) GameEntry::Sound->StopSound(*soundId);
    // Forgetting the id makes a second call harmless, which matters because both pressStart() and
    // onPressResult() call this.
    soundId.reset();
}

void SealForm::pressStart() {
    ShowTips(false);
    if (Seal* s = seal.Get()) s->pressStart();
    // The callback covers a bar that runs full while the button is still down.
    if (CustomProgress* p = progress.Get()) p->ProgressOn([this] { onPressResult(); });
    // Stops a sound left from an earlier press before its id is overwritten below; after that it
    // could no longer be stopped.
    StopPressSound();
    if (GameEntry::Sound) soundId = GameEntry::Sound->PlaySound(Constant::Sound::aupress);
    if (GameEntry::Step) GameEntry::Step->StartPressSealCamera();
}

// The two indices address separate lists: low is word 0 on background 1, mid is word 1 on
// background 0, high is word 2 on background 1. An index past the end of its list keeps the
// previous sprite.
void SealForm::ShowResult(std::size_t word, std::size_t background) {
    engine::GameObject* banner = resultTip.Get();
    SetActive(banner, true);
    if (engine::Image* image = resultWord.Get(); image && word < resultWordFrame.size())
        image->sprite = resultWordFrame[word];
    if (engine::Image* image = resultBg.Get(); image && background < resultBgFrame.size())
        image->sprite = resultBgFrame[background];
    PlayDefault(AnimationOf(banner));
}

void SealForm::onPressResult() {
    StopPressSound();
    // A bar that fills under the finger grades the press there and then; the release that
    // follows finds the press stage over, so the button lets go of its pressed look here.
    SetPressLook(0, 1.0f);
    SetActive(pressLight.Get(), false);
    CustomProgress* p = progress.Get();
    if (!p) return;
    // Ends the bar's run and yields the grade; a value other than low, mid or high changes nothing
    // further.
    const std::int32_t r = p->ProgressOff();
    Seal* s = seal.Get();
    if (r == Constant::Result::low) {
        if (GameEntry::Step) GameEntry::Step->CancelPressSealCamera();
        ShowTips(true);
        if (s) s->pressCancel();
        p->ProgressReset();
        // The stage stays open, so the next press is accepted without going through Submit()
        // again.
        pressStage = true;
        ShowResult(0, 1);
        // Clears the timer of an earlier low result so that this banner gets its full time. With a
        // second low 1.5 seconds after the first, the old timer would hide the new banner after
        // 0.5 seconds.
        Timers().CancelInvoke(this);
        Timers().Schedule(
            this, kResultTipTime, [this] { ResetResultTip(); }, "ResetResultTip");
    } else if (r == Constant::Result::mid) {
        if (s) s->pressEnd();
        ShowResult(1, 0);
        pressEnd();
    } else if (r == Constant::Result::high) {
        if (s) s->pressEnd();
        ShowResult(2, 1);
        // Has to come before pressEnd(), because cancelling afterwards would also drop the
        // finishSeal timer scheduled there and the step would not end.
        Timers().CancelInvoke(this);
        Timers().Schedule(
            this, kResultTipTime, [this] { ResetResultTip(); }, "ResetResultTip");
        pressEnd();
    }
}

void SealForm::pressEnd() {
    // Closed first, so button events during the two seconds before finishSeal() have no effect.
    pressStage = false;
    GuideHand::Done("Seal");
    if (Teapot* t = TheTeapot()) t->SetSealMaterial(CurrentMaterial());
    if (Seal* s = seal.Get()) s->pressEnd();
    if (GameEntry::Sound) GameEntry::Sound->PlaySound(Constant::Sound::auok);
    Timers().Schedule(
        this, kFinishDelay, [this] { finishSeal(); }, "finishSeal");
}

void SealForm::finishSeal() {
    if (GameEntry::Event) GameEntry::Event->Fire(this, StepEventArgs::Create(100, true));
}

// Switches the message and the hand as a pair; either may be absent, since the helpers accept
// null.
void SealForm::ShowTips(bool show) {
    engine::GameObject* message = tipMessage.Get();
    engine::Animation* hand = tipAnim.Get();
    SetActive(message, show);
    if (hand) hand->gameObject()->SetActive(show);
    engine::Animation* messageAnim = AnimationOf(message);
    if (show) {
        PlayDefault(hand);
        PlayDefault(messageAnim);
    } else {
        if (hand) hand->Stop();
        if (messageAnim) messageAnim->Stop();
    }
}

void SealForm::ResetResultTip() { SetActive(resultTip.Get(), false); }

}  // namespace Kilnvale
