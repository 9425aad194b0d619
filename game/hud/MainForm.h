#pragma once
// The in-game HUD (form 103): the bar of six step icons with their links, the label naming the
// current step, the step's percent as a number and a fill bar, the next button that slides in
// from the right when a step is done, a floating tip and the full-screen mask on the way into
// the kiln. It owns the game's current step index (0 flatten ... 5 kiln).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/Texture.h"
#include "engine/math/Math.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/runtime/LatestInstance.h"
#include "framework/runtime/UIFormLogic.h"

namespace Kilnvale {

class CommonProgressAnim;
class LocalizedText;

class MainForm : public framework::UIFormLogic, public framework::LatestInstance<MainForm> {
public:
    using callback = std::function<void()>;

    // Content.
    engine::Ref<engine::RectTransform> percentImage;  // its parent is the whole percent group
    engine::Ref<engine::Text> percentText;
    engine::Ref<engine::RawImage> nextButton;
    engine::Ref<engine::GameObject> linkRoot;
    engine::Ref<engine::RectTransform> stepNameRoot;
    std::shared_ptr<engine::Texture> lineYes;
    engine::Ref<engine::Text> tips;
    std::vector<engine::Ref<engine::Animation>> stepAnim;
    std::vector<engine::Ref<engine::GameObject>> initStep;
    std::vector<engine::Ref<engine::GameObject>> doingStep;
    std::vector<engine::Ref<engine::GameObject>> doneStep;
    engine::Ref<engine::Animation> maskAnim;
    engine::Ref<CommonProgressAnim> progressAnim;
    // The step label's text: one dictionary key per step.
    engine::Ref<LocalizedText> stepNameLabel;
    std::vector<std::string> stepNameKeys;

    std::int32_t CurrStep() const { return step; }
    std::int32_t MaxStep() const { return maxStep; }
    bool CanNext() const { return canNext; }
    bool WillMaxStep() const { return step + 1 == maxStep; }
    // Marks the current step done and moves on; the new index (unchanged while the next button
    // is hidden or the bar is full).
    std::int32_t NextStep();
    void RealNextStep();
    void ShowNextButton(callback call);
    void HideNextButton();
    void Submit();
    void UpdatePercent(int percent);
    // The percent reached 100: the number turns gold and the group jumps.
    void MarkFull();
    // The step is done (the next button comes): a chime and a jump of the step's icon.
    void MarkStepDone();
    bool ShowsFull() const { return full_; }
    void ShowMask();
    void HidePercentUI();
    void ShowTips(const std::string& content, callback tipCallback);

    template <class B>
    static void Describe(B& t) {
        t.Field("percentImage", &MainForm::percentImage).Field("percentText", &MainForm::percentText);
        t.Field("nextButton", &MainForm::nextButton).Field("linkRoot", &MainForm::linkRoot);
        t.Field("stepNameRoot", &MainForm::stepNameRoot).Field("lineYes", &MainForm::lineYes);
        t.Field("tips", &MainForm::tips).Field("stepAnim", &MainForm::stepAnim);
        t.Field("initStep", &MainForm::initStep).Field("doingStep", &MainForm::doingStep);
        t.Field("doneStep", &MainForm::doneStep).Field("maskAnim", &MainForm::maskAnim);
        t.Field("progressAnim", &MainForm::progressAnim).Field("stepNameLabel", &MainForm::stepNameLabel);
        t.Field("stepNameKeys", &MainForm::stepNameKeys);
        t.Method("Submit", &MainForm::Submit);
    }

    engine::Color fullColor{0.93f, 0.66f, 0.2f, 1.0f};  // the percent at 100

protected:
    void Awake() override;
    void Start() override;

private:
    void PlayStepAnim(std::int32_t index, const std::string& clip);
    void ShowStepName();

    std::vector<engine::Ref<engine::RawImage>> linkImages;
    callback submitCallback;
    std::int32_t step = 0;
    std::int32_t maxStep = 6;
    engine::Vec3 initBtnPos{0.0f};
    bool canNext = false;
    bool full_ = false;
    engine::Color percentColor_{1.0f};
};

}  // namespace Kilnvale
