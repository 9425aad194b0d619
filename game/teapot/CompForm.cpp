/*
 * Drives a three-stage choice from the callbacks of one icon row. OnOpen wires the row and fills
 * it with the first icon set; after that a click arrives in OnSelectDone, which passes it to
 * Select or Confirm. The shared step counter decides which part type the click applies to, and
 * Confirm advances it, so a stage has to be confirmed before the next part can be chosen.
 * activePart remembers the handle or spout last made draggable, so that the next click can lock it
 * again.
 */
#include "game/teapot/CompForm.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/SoundComponent.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepEventArgs.h"
#include "game/flow/StepManager.h"
#include "game/hud/GuideHand.h"
#include "game/teapot/Teapot.h"
#include "game/teapot/TeapotConfig.h"

namespace Kilnvale {

namespace {
// Dictionary keys; their Chinese texts are 请选择合适的壶把, 请选择合适的壶嘴 and 请选择合适的壶盖.
constexpr const char* kTitleHandle = "Comp.Title.Handle";
constexpr const char* kTitleSpout = "Comp.Title.Spout";
constexpr const char* kTitleLid = "Comp.Title.Lid";

void PlayCamera(const char* clip) {
    if (GameEntry::Step) GameEntry::Step->PlayMainCameraAnim(clip);
}

void PlaySound(int id) {
    if (GameEntry::Sound) GameEntry::Sound->PlaySound(id);
}
}  // namespace

void CompForm::OnOpen(framework::UserData& userData) {
    framework::UIFormLogic::OnOpen(userData);
    // The icons come from the teapot, so it is looked up first.
    teapot = engine::Ref<Teapot>(GameEntry::Step ? GameEntry::Step->teapot.Get() : nullptr);
    if (!teapot) engine::Log::Warning("CompForm opened without a teapot");
    step = 1;
    CustomSelector* row = selector.Get();
    if (!row) {
        engine::Log::Error("content error: CompForm has no selector");
        return;
    }
    row->SetCallback([this](CustomSelectorOption* option, bool submit) { OnSelectDone(option, submit); });
    if (auto* anim = row->GetComponent<engine::Animation>(); anim && anim->DefaultClip()) anim->Play();
    const CustomSelector::Textures handles = Icons(1);
    // Switch changes the icons after the row has slid out, so they are also set here at once;
    // otherwise the row would slide away still showing its previous icons.
    row->UpdateTexture(handles);
    row->Switch(handles);
    row->SetTitleKey(kTitleHandle);
    // The guide's callback holds a Ref to the row and tests it before use, because it is run after
    // OnOpen has returned.
    const engine::Ref<CustomSelector> guided(row);
    GuideHand::Show("Comp", [guided](GuideHand::Pose& pose) {
        pose.gesture = GuideHand::Gesture::Tap;
        return guided && GameEntry::Step && GameEntry::Step->Opration && guided->NextTouch(pose.at);
    });
}

// Without a teapot or its config the list is empty; the row then logs a content error and keeps
// the icons it has.
CustomSelector::Textures CompForm::Icons(int forStep) const {
    const Teapot* t = teapot.Get();
    const TeapotConfig* config = t ? t->GetComponent<TeapotConfig>() : nullptr;
    if (!config) return {};
    switch (forStep) {
        case 1: return config->textureHuba;
        case 2: return config->textureHuzui;
        default: return config->textureHugai;
    }
}

void CompForm::FireStep(int percent, bool done) {
    if (GameEntry::Event) GameEntry::Event->Fire(this, StepEventArgs::Create(percent, done));
}

void CompForm::ShowNext(const CustomSelector::Textures& icons, const char* titleKey) {
    if (CustomSelector* row = selector.Get()) {
        row->Switch(icons);
        row->SetTitleKey(titleKey);
    }
}

void CompForm::OnSelectDone(CustomSelectorOption* option, bool submit) {
    const int index = option->GetOptionIndex();
    // The previous part is locked before either branch runs; on a selection, Select then unlocks
    // the newly shown one. In the reverse order, picking the same variant again would leave it
    // locked.
    if (TeapotPart* part = activePart.Get()) part->SetCanDrag(false);
    if (submit)
        Confirm(index);
    else
        Select(index);
}

void CompForm::Confirm(int index) {
    // s is the stage being confirmed while step already names the next one: confirming the handle
    // gives s = 1 and step = 2. After the lid step is 4, so further clicks match no case here or
    // in Select.
    const int s = step++;
    GuideHand::Done("Comp");
    Teapot* t = teapot.Get();
    switch (s) {
        case 1:
            if (t) t->SetOutlineActive(Constant::TeapotPart::bashou, index, false);
            ShowNext(Icons(2), kTitleSpout);
            PlayCamera("stepgruop1");
            FireStep(33, false);
            PlaySound(Constant::Sound::auset);
            break;
        case 2:
            if (t) t->SetOutlineActive(Constant::TeapotPart::huzui, index, false);
            ShowNext(Icons(3), kTitleLid);
            PlayCamera("stepgruop2");
            FireStep(66, false);
            PlaySound(Constant::Sound::auset);
            break;
        case 3:
            if (t) t->SetOutlineActive(Constant::TeapotPart::hugaizi, index, false);
            PlayCamera("stepgruop3");
            if (CustomSelector* row = selector.Get()) row->Hide();
            FireStep(100, true);
            PlaySound(Constant::Sound::aucover);
            break;
        default: break;
    }
}

void CompForm::Select(int index) {
    Teapot* t = teapot.Get();
    switch (step) {
        case 1:
            // The flag keeps the camera clip to the first selection, so trying out other handles
            // does not restart the move.
            if (!firstClick) PlayCamera("stepgruopclick");
            firstClick = true;
            activePart = engine::Ref<TeapotPart>(t ? t->SetPartsActive(Constant::TeapotPart::bashou, index) : nullptr);
            if (TeapotPart* part = activePart.Get()) part->SetCanDrag(true);
            break;
        case 2:
            if (!firstClick1) PlayCamera("stepgruop1click");
            firstClick1 = true;
            activePart = engine::Ref<TeapotPart>(t ? t->SetPartsActive(Constant::TeapotPart::huzui, index) : nullptr);
            if (TeapotPart* part = activePart.Get()) part->SetCanDrag(true);
            break;
        case 3:
            if (!firstClick2) PlayCamera("stepgruop2click");
            firstClick2 = true;
            // The lid is not stored in activePart and not unlocked for dragging; activePart still
            // refers to the spout.
            if (t) t->SetPartsActive(Constant::TeapotPart::hugaizi, index);
            break;
        default: break;
    }
}

}  // namespace Kilnvale
