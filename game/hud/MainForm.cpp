/*
 * Drives the in-game HUD from a single step index and the canNext flag. ShowNextButton opens the
 * gate and keeps a callback, Submit runs that callback, and NextStep advances only while the gate
 * is open. NextStep marks the old step and resets the percent at once, while RealNextStep, run
 * from a zero-delay timer, lights the new icon, its link and its name. Start has to run first,
 * since it takes the step count, the link images and the button's resting place from the content.
 */
#include "game/hud/MainForm.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/TimerService.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/runtime/SoundComponent.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepGuides.h"
#include "game/flow/StepManager.h"
#include "game/hud/CommonProgressAnim.h"
#include "game/hud/GuideHand.h"
#include "game/hud/LocalizedText.h"

namespace Kilnvale {

namespace {
void SetActive(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t index, bool active) {
    if (index < list.size() && list[index]) list[index]->SetActive(active);
}
}  // namespace

void MainForm::Awake() { BecomeInstance(); }

void MainForm::Start() {
    linkImages.clear();
    if (linkRoot)
        for (engine::RawImage* image : linkRoot->GetComponentsInChildren<engine::RawImage>())
            linkImages.emplace_back(image);
    // Both slides are worked out from this resting place rather than from where the button is, so
    // repeated showing and hiding does not make it drift.
    if (nextButton) initBtnPos = nextButton->transform()->localPosition();

    maxStep = static_cast<std::int32_t>(initStep.size());
    for (std::size_t i = 0; i < initStep.size(); ++i) {
        // Step 0 starts in its doing state and the other steps in their initial state.
        SetActive(initStep, i, i != 0);
        SetActive(doingStep, i, i == 0);
        SetActive(doneStep, i, false);
    }
    if (maskAnim) maskAnim->gameObject()->SetActive(false);
    if (progressAnim) {
        progressAnim->SetProgress(0.0f);
        progressAnim->SetTotalNumber(100.0f);
    }
    ShowStepName();
}

std::int32_t MainForm::NextStep() {
    if (!canNext || step >= maxStep) return step;
    SetActive(doneStep, static_cast<std::size_t>(step), true);
    PlayStepAnim(step, "stepFinishAnim");
    ++step;
    // After the last step the index equals maxStep: with six steps it goes from 5 to 6, and no
    // further icon, timer or percent reset follows. Code that indexes by step must therefore check
    // the range.
    if (step < maxStep) {
        engine::Engine::Current().Timers().Schedule(
            this, 0.0f, [this] { RealNextStep(); }, "RealNextStep");
        if (progressAnim) progressAnim->SetProgress(0.0f);
        if (StepManager* manager = GameEntry::Step) {
            manager->UpdatePercent(0);
            manager->canNextStep = false;
            manager->Opration = false;
        }
    }
    return step;
}

void MainForm::RealNextStep() {
    const auto index = static_cast<std::size_t>(step);
    SetActive(doingStep, index, true);
    // Link i joins step i to step i + 1, so entering step 2 lights linkImages[1]. Step 0 has no
    // link before it.
    if (step >= 1 && static_cast<std::size_t>(step - 1) < linkImages.size() && linkImages[index - 1])
        linkImages[index - 1]->texture = lineYes;
    PlayStepAnim(step, "stateStepAnim");
    if (stepNameRoot && index < doingStep.size() && doingStep[index]) {
        const float x = doingStep[index]->transform()->localPosition().x + 20.0f;
        stepNameRoot->SetLocalPosition({x, stepNameRoot->localPosition().y, 0.0f});
    }
    ShowStepName();
}

void MainForm::ShowNextButton(callback call) {
    // While the button is out, a second call is ignored and the first callback stays in place.
    if (canNext) return;
    canNext = true;
    submitCallback = std::move(call);
    if (!nextButton) return;
    auto* rect = nextButton->rectTransform();
    const float width = rect ? rect->sizeDelta().x : 0.0f;
    // One button width to the left of the resting place: with x = 900 and a width of 200 it stops
    // at 700.
    engine::Engine::Current().Tweens().LocalMoveX(nextButton->transform(), initBtnPos.x - width, 0.5f);
    StepGuides::ShowNext();
}

void MainForm::HideNextButton() {
    if (!canNext) return;
    canNext = false;
    submitCallback = nullptr;
    if (!nextButton) return;
    auto* rect = nextButton->rectTransform();
    const float width = rect ? rect->sizeDelta().x : 0.0f;
    // Off to the right of where it started, not back to it.
    engine::Engine::Current().Tweens().LocalMoveX(nextButton->transform(), initBtnPos.x + width, 0.5f);
}

void MainForm::Submit() {
    // The callback is empty while the button is hidden, so a press during the slide out does
    // nothing.
    if (!submitCallback) return;
    GuideHand::Done("Next");
    submitCallback();
}

void MainForm::UpdatePercent(int percent) {
    if (progressAnim) progressAnim->SetCurNumber(static_cast<float>(percent));
    if (percentText) percentText->text = std::to_string(percent) + "%";
    // Dropping below 100 gives back the colour saved by MarkFull and lets the next full percent be
    // marked again.
    if (full_ && percent < 100) {
        full_ = false;
        if (percentText) percentText->color = percentColor_;
    }
}

namespace {
// A quick jump: up at once, then eased back to its size.
void Punch(engine::Transform* t, float by) {
    if (!t) return;
    auto& tweens = engine::Engine::Current().Tweens();
    // Running tweens are ended before the scale is read. Otherwise a second punch during the first
    // would take a swollen size as the normal one and leave the object too large.
    tweens.KillAll(t, true);
    const engine::Vec3 size = t->localScale();
    t->SetLocalScale(size * by);
    tweens.Scale(t, size, 0.35f);
}
}  // namespace

void MainForm::MarkFull() {
    // The guard also protects the saved colour: a second pass would store the full colour as the
    // normal one, and UpdatePercent could not bring the old one back.
    if (full_ || !percentText) return;
    full_ = true;
    percentColor_ = percentText->color;
    percentText->color = fullColor;
    if (percentImage) Punch(percentImage->transform()->parent(), 1.12f);
}

void MainForm::MarkStepDone() {
    if (GameEntry::Sound) GameEntry::Sound->PlayUISound(Constant::UISound::aucomple);
    if (step >= 0 && step < static_cast<std::int32_t>(doingStep.size()))
        if (engine::GameObject* icon = doingStep[static_cast<std::size_t>(step)].Get()) Punch(icon->transform(), 1.3f);
}

void MainForm::ShowMask() {
    if (!maskAnim) return;
    maskAnim->gameObject()->SetActive(true);
    maskAnim->Play("MainMaskAnim");
}

void MainForm::HidePercentUI() {
    if (!percentImage) return;
    // Hides the parent, so the number and whatever else sits in the group go along with the image.
    if (engine::GameObject* group = percentImage->gameObject()->parent()) group->SetActive(false);
}

void MainForm::ShowTips(const std::string& content, callback tipCallback) {
    if (!tips) return;
    engine::RectTransform* rect = tips->rectTransform();
    if (!rect) return;
    const engine::Color c = tips->color;
    tips->color = {c.r, c.g, c.b, 0.0f};
    tips->text = content;
    const float y = rect->position().y;
    auto& tweens = engine::Engine::Current().Tweens();
    auto sequence = tweens.Sequence();
    // Join runs the fade alongside the move appended just before it. The tip rises 50 while fading
    // in for 0.5 s, rests for 1 s, then rises 50 more while fading out, which takes 2 s in all.
    sequence->Append(tweens.MoveY(rect, y + 50.0f, 0.5f));
    sequence->Join(tweens.ColorTo(tips.Get(), engine::Color{c.r, c.g, c.b, 1.0f}, 0.5f));
    sequence->AppendInterval(1.0f);
    sequence->Append(tweens.MoveY(rect, y + 100.0f, 0.5f));
    sequence->Join(tweens.ColorTo(tips.Get(), engine::Color{c.r, c.g, c.b, 0.0f}, 0.5f));
    sequence->OnComplete([tip = engine::Ref<engine::RectTransform>(rect), tipCallback = std::move(tipCallback)] {
        if (tipCallback) tipCallback();
        // Checked after the callback, which may have destroyed the tip. The local y goes back to 0
        // so that the next tip starts from the same height.
        if (!tip) return;
        const engine::Vec3 p = tip->localPosition();
        tip->SetLocalPosition({p.x, 0.0f, p.z});
    });
}

void MainForm::PlayStepAnim(std::int32_t index, const std::string& clip) {
    if (index < 0 || static_cast<std::size_t>(index) >= stepAnim.size()) return;
    if (engine::Animation* anim = stepAnim[static_cast<std::size_t>(index)].Get()) anim->Play(clip);
}

void MainForm::ShowStepName() {
    if (!stepNameLabel || step < 0 || static_cast<std::size_t>(step) >= stepNameKeys.size()) return;
    stepNameLabel->SetKey(stepNameKeys[static_cast<std::size_t>(step)]);
}

}  // namespace Kilnvale
