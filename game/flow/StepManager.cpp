/*
 * Runs one step root at a time and turns step events into the percent, flags and effects the rest
 * of the game reads. Load collects the step roots and subscribes to StepEventArgs, then SwitchStep
 * swaps the active root, starts its intro clips and usually arms a delay. When the delay ends,
 * openOperation sets Opration and onStepEnable starts the step's form, guide or sound. From then
 * on OnStepInfoChange accepts percent reports. currStepName selects the branch in both SwitchStep
 * and onStepEnable, and the HUD's step number indexes the threshold lists.
 */
#include "game/flow/StepManager.h"

#include "engine/anim/Animation.h"
#include "engine/anim/TimerService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/SoundComponent.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepEventArgs.h"
#include "game/flow/StepGuides.h"
#include "game/hud/MainForm.h"
#include "game/shaping/DeformForm.h"
#include "game/shaping/FlatForm.h"
#include "game/shaping/Pottery.h"
#include "game/teapot/DigHole.h"
#include "game/teapot/HoleForm.h"
#include "game/teapot/StepEffect.h"
#include "game/teapot/Teapot.h"

namespace Kilnvale {

namespace {
engine::Camera* MainCamera() { return engine::Camera::main(); }
}  // namespace

void StepManager::Awake() {
    framework::FrameworkComponent::Awake();
    SetLevel(0);
}

// The event handler captures this, so it has to be unsubscribed before the component goes away.
// GameEntry::Event is checked because it may already be null here.
void StepManager::OnDestroy() {
    if (subscription_ && GameEntry::Event) GameEntry::Event->Unsubscribe(StepEventArgs::EventId(), subscription_);
    framework::FrameworkComponent::OnDestroy();
}

// An id outside the list selects the first entry's configuration. With an empty list levelConfig
// is null, which is why the result setters below test it.
void StepManager::SetLevel(std::int32_t levelId) {
    level = levelId;
    engine::Log::Info("切换关卡:" + std::to_string(levelId));
    if (configData.empty()) {
        engine::Log::Error("content error: the step configuration has no levels");
        levelConfig = nullptr;
        return;
    }
    levelConfig = levelId >= 0 && levelId < static_cast<std::int32_t>(configData.size())
                      ? &configData[static_cast<std::size_t>(levelId)]
                      : &configData[0];
}

// Wraps after the last level: with three levels, 0, 1 and 2 are followed by 0.
void StepManager::SwitchLevel() {
    std::int32_t next = level + 1;
    if (next >= static_cast<std::int32_t>(configData.size())) next = 0;
    SetLevel(next);
}

void StepManager::SetFailedResult() {
    levelResultConfig = levelConfig ? levelConfig->GetResult(TeapotResult::FeiPin) : nullptr;
}

// Before the ring is graded firingResult is empty and this is false; afterwards every code except
// low and mid counts as spoiled.
bool StepManager::FiringSpoiled() const {
    return firingResult && *firingResult != Constant::Result::low && *firingResult != Constant::Result::mid;
}

void StepManager::SetPercentResult(std::int32_t value) {
    levelResultConfig = levelConfig ? levelConfig->GetResultByPercent(static_cast<float>(value)) : nullptr;
}

// Called when any step ends, but only the wheel step fixes the result band. It must run before
// SwitchStep changes currStepName, or the wheel percent is not recorded.
void StepManager::onStepEnd() {
    if (currStepName != Constant::Step::StepDeform) return;
    wheelPercent = percent;
    SetPercentResult(percent);
}

void StepManager::Load(const std::string& step) {
    // A non-zero token means already subscribed, so a repeated Load does not make the handler run
    // twice per event.
    if (GameEntry::Event && !subscription_)
        subscription_ = GameEntry::Event->Subscribe(
            StepEventArgs::EventId(),
            [this](void* sender, framework::GameEventArgs& e) { OnStepInfoChange(sender, e); });
    stepObjects_.clear();
    currStep_.Reset();
    // An existing key means the threshold dust has already played, so the firing step gets its
    // effect only on reaching 100.
    ShowEffect[Constant::Step::StepFiring] = true;

    engine::Scene* main = engine::Engine::Current().Scenes().FindScene("Main");
    if (!main) engine::Log::Error("content error: no loaded scene is named \"Main\"");
    if (main) {
        for (engine::GameObject* root : main->GetRootGameObjects()) {
            if (root->name() == "Steps") {
                stepObjects_ = CommonUtility::GetChildsDictDeactive<engine::Transform>(root->transform());
                pottery_ = engine::Ref<Pottery>(CommonUtility::GetChildByPath<Pottery>(
                    root->transform(), "StepDeform/Objects/zhuanpan/GameObject/Pottery"));
            } else if (root->name() == "Always") {
                ni_ = engine::Ref<engine::Transform>(root->transform()->Find("Objects/ni"));
            }
        }
    }
    // Each step root is expected to hold a camera. It is switched off because the clips in
    // SwitchStep play on the main camera.
    for (auto& [name, stepRoot] : stepObjects_) {
        if (auto* cam = CommonUtility::GetChild<engine::Camera>(stepRoot))
            cam->gameObject()->SetActive(false);
        else
            engine::Log::Error("content error: step '" + name + "' has no camera child");
    }
    SwitchStep(step);
    UpdatePercent(0);
}

// The old root is hidden before currStep_ moves on, since SetStepActive works on whatever
// currStep_ holds. A name without a root leaves currStep_ unchanged. Names with no branch below,
// such as StepFiring, arm no delay and leave Opration as it was.
void StepManager::SwitchStep(const std::string& stepName) {
    if (soundId_) {
        if (GameEntry::Sound) GameEntry::Sound->StopSound(*soundId_);
        soundId_.reset();
    }
    SetStepActive(false);
    currStepName = stepName;
    if (auto it = stepObjects_.find(stepName); it != stepObjects_.end())
        currStep_ = engine::Ref<engine::Transform>(it->second);
    SetStepActive(true);

    engine::Camera* camera = MainCamera();
    auto* cameraAnim = camera ? camera->GetComponent<engine::Animation>() : nullptr;
    auto playCamera = [&](const std::string& clip) {
        if (cameraAnim) cameraAnim->Play(clip);
    };
    if (stepName == Constant::Step::StepFlat) {
        playCamera("start");
        SetOperationDelay(1.8f, [this] { onStepEnable(); });
        playAnim("Objects/clod", "step1start01");
        playAnim("Objects/tools", "step1start02");
    } else if (stepName == Constant::Step::StepDeform) {
        // ni_ is visible only during the intro; onStepEnable hides it just before creating the
        // pottery.
        if (ni_) ni_->gameObject()->SetActive(true);
        // A level without a deformTexture clears the sprite, so no picture from an earlier level
        // stays on the canvas.
        if (auto* image = FindStepComponent<engine::Image>("Objects/Canvas/Model"); image && levelConfig)
            image->sprite = levelConfig->deformTexture
                                ? std::make_shared<engine::Sprite>(engine::Sprite{
                                      levelConfig->deformTexture->Name(), levelConfig->deformTexture, {}})
                                : nullptr;
        playCamera("Stepdeform");
        SetOperationDelay(3.0f, [this] { onStepEnable(); });
        playAnim("Objects/Canvas", "step2start01");
    } else if (stepName == Constant::Step::StepHole) {
        // The teapot takes over the body thrown on the wheel; without a pottery it is merely
        // activated.
        if (Teapot* t = teapot.Get()) {
            if (Pottery* p = pottery_.Get())
                t->TakeThrownBody(*p);
            else
                t->gameObject()->SetActive(true);
        }
        SetOperationDelay(2.3f, [this] { onStepEnable(); });
        playCamera("stephole");
        playAnim("Objects/GameObject", "step3start02");
    } else if (stepName == Constant::Step::StepComp) {
        SetOperationDelay(1.2f, [this] { onStepEnable(); });
        playCamera("stepgruop");
        // The id of this sound is not kept, so the next SwitchStep does not stop it.
        if (GameEntry::Sound) GameEntry::Sound->PlaySound(Constant::Sound::auaround);
        if (Teapot* t = teapot.Get()) t->PlayAnim("step4start01");
    } else if (stepName == Constant::Step::StepSeal) {
        SetOperationDelay(2.4f, [this] { onStepEnable(); });
        playCamera("stepseal");
        if (Teapot* t = teapot.Get()) t->PlayAnim("step5start01");
    }
}

void StepManager::playAnim(const std::string& path, const std::string& name) {
    if (auto* anim = FindStepComponent<engine::Animation>(path)) anim->Play(name);
}

// Closes input at once. The timer does not carry the callback: openOperation runs whatever
// callback_ holds when it fires, so a later call replaces the earlier callback.
void StepManager::SetOperationDelay(float delay, Callback cb) {
    Opration = false;
    callback_ = std::move(cb);
    engine::Engine::Current().Timers().Schedule(
        this, delay, [this] { openOperation(); }, "openOperation");
}

void StepManager::openOperation() {
    Opration = true;
    if (callback_) {
        // Moved out and cleared before the call, so the callback can itself call SetOperationDelay
        // without its new callback being wiped.
        Callback cb = std::move(callback_);
        callback_ = nullptr;
        cb();
    }
}

void StepManager::onStepEnable() {
    if (currStepName == Constant::Step::StepFlat) {
        if (auto* form = FlatForm::GetInstance()) form->ShowAnim();
        StepGuides::ShowFor(*this, currStepName);
    } else if (currStepName == Constant::Step::StepDeform) {
        if (auto* form = DeformForm::GetInstance()) form->ShowAnim();
        if (ni_) ni_->gameObject()->SetActive(false);
        if (Pottery* p = pottery_.Get()) p->Create();
        // The id is kept so that SwitchStep can stop the sound when the wheel step is left.
        if (GameEntry::Sound) soundId_ = GameEntry::Sound->PlaySound(Constant::Sound::aurotate);
        StepGuides::ShowFor(*this, currStepName);
    } else if (currStepName == Constant::Step::StepHole) {
        if (auto* form = HoleForm::GetInstance()) form->ShowAnim();
        if (currStep_)
            if (auto* dig = currStep_->gameObject()->GetComponent<DigHole>()) dig->Init(Constant::TeapotPart::hushen);
        StepGuides::ShowFor(*this, currStepName);
    } else if (currStepName == Constant::Step::StepComp) {
        if (Teapot* t = teapot.Get(); t && t->holes) t->holes->gameObject()->SetActive(false);
    }
}

void StepManager::OnStepInfoChange(void*, framework::GameEventArgs& args) {
    auto& e = static_cast<StepEventArgs&>(args);
    // Both flags are taken before the early return, so a done or game over report counts even when
    // the percent is unchanged or Opration is still false.
    canNextStep = e.Done;
    gameOver = e.GameOver;
    if (e.Percent == percent || !Opration) return;
    // Compared before UpdatePercent overwrites the old value. With an effect threshold of 80,
    // going 75 to 85 plays the dust and 85 to 100 plays it again; a jump from 75 to 100 takes only
    // the first branch and plays it once. MarkFull is called in either case.
    const bool reachesFull = e.Percent >= 100 && percent < 100;
    UpdatePercent(e.Percent);
    if (!ShowEffect.count(currStepName) && IsEffectPercent()) {
        ShowEffect[currStepName] = true;
        if (auto* effect = FindStepComponent<StepEffect>("Objects/StarDust")) effect->PlayEffect();
    } else if (reachesFull) {
        // A full mark gets its sparkle and chime, even where the dust already came at a lower percent.
        if (auto* effect = FindStepComponent<StepEffect>("Objects/StarDust")) effect->PlayEffect();
    }
    if (reachesFull)
        if (MainForm* hud = MainForm::GetInstance()) hud->MarkFull();
}

void StepManager::UpdatePercent(std::int32_t value) {
    percent = value;
    if (MainForm* hud = MainForm::GetInstance()) hud->UpdatePercent(percent);
}

// Returns -1 without a HUD, which both threshold checks treat as not reached.
int StepManager::HudStep() {
    MainForm* hud = MainForm::GetInstance();
    return hud ? hud->CurrStep() : -1;
}

// The list is indexed by HUD step, so a step beyond its end never finishes by percent. With
// thresholds 60 and 70, a percent of 65 is enough in step 0 but not in step 1.
bool StepManager::IsDonePercent() const {
    const int step = HudStep();
    if (step < 0 || step >= static_cast<int>(DonePercent.size())) return false;
    return percent >= DonePercent[static_cast<std::size_t>(step)];
}

bool StepManager::IsEffectPercent() const {
    const int step = HudStep();
    if (step < 0 || step >= static_cast<int>(EffectPercent.size())) return false;
    return percent >= EffectPercent[static_cast<std::size_t>(step)];
}

void StepManager::SetStepActive(bool active) {
    if (currStep_) currStep_->gameObject()->SetActive(active);
}

// Saves the camera's current pose before the tweens start, because CancelPressSealCamera returns
// to it. Cancelling therefore relies on this having run first.
void StepManager::StartPressSealCamera() {
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    engine::Transform* t = camera->transform();
    pressStartCameraPosition = t->position();
    pressStartCameraRotation = t->rotation();
    auto& tweens = engine::Engine::Current().Tweens();
    tweens.Move(t, pressCameraPosition, pressSealCameraTime);
    tweens.Rotate(t, pressCameraRotation, pressSealCameraTime);
}

void StepManager::CancelPressSealCamera() {
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    engine::Transform* t = camera->transform();
    auto& tweens = engine::Engine::Current().Tweens();
    // The inward tweens are paused first; otherwise they would keep pulling the camera against the
    // return move.
    tweens.PauseAll(t);
    tweens.Move(t, pressStartCameraPosition, pressSealCameraCancelTime);
    tweens.LocalRotate(t, pressStartCameraRotation, pressSealCameraCancelTime);
}

void StepManager::PlayMainCameraAnim(const std::string& animname) {
    if (engine::Camera* camera = MainCamera())
        if (auto* anim = camera->GetComponent<engine::Animation>()) anim->Play(animname);
}

}  // namespace Kilnvale
