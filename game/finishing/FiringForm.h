#pragma once
// The kiln step's form: the start control lights the kiln, a ready animation counts in, then the
// timing ring shrinks; its result shows with a burst, and two seconds later the step is done.
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/ui/Image.h"
#include "framework/runtime/UIFormLogic.h"
#include "game/finishing/BoomEffect.h"
#include "game/finishing/CustomScaleButton.h"

namespace Kilnvale {

class FiringForm : public framework::UIFormLogic {
public:
    static constexpr float kReadyDelay = 0.2f;
    static constexpr float kTouchDelay = 4.0f;
    static constexpr float kFinishDelay = 2.0f;
    // The first firing shows the ring's good moment once before the count-in: the ring shrinks to
    // the edge of the good band, rests, and the real ring follows the usual ready time.
    static constexpr float kDemoRest = 0.8f;

    engine::Ref<CustomScaleButton> scaleBtn;
    engine::Ref<engine::GameObject> startBtn;
    engine::Ref<engine::GameObject> resultTip;
    engine::Ref<engine::GameObject> tipMessage;
    engine::Ref<engine::Image> resultBg;
    engine::Ref<engine::Image> resultWord;
    std::vector<std::shared_ptr<engine::Sprite>> resultBgFrame;    // at least 2
    std::vector<std::shared_ptr<engine::Sprite>> resultWordFrame;  // one per result code
    engine::Ref<BoomEffect> boomEffect;

    void OnOpen(framework::UserData& userData) override;
    void OnClose(bool isShutdown, framework::UserData& userData) override;

    // Bound to the start control. Ignored (with a warning) until the kiln scene has started.
    void StartFiring();
    void PlayReadyAnim();
    void ShowGoodMoment();
    void StartFiringTouch();
    void OnSaleDone(int result);
    void finishSeal();

    // The kiln sound playing now, as the sound component numbered it.
    const std::optional<int>& SoundId() const { return soundId; }

    template <class B>
    static void Describe(B& t) {
        t.Field("scaleBtn", &FiringForm::scaleBtn)
            .Field("startBtn", &FiringForm::startBtn)
            .Field("resultTip", &FiringForm::resultTip)
            .Field("tipMessage", &FiringForm::tipMessage)
            .Field("resultBg", &FiringForm::resultBg)
            .Field("resultWord", &FiringForm::resultWord)
            .Field("resultBgFrame", &FiringForm::resultBgFrame)
            .Field("resultWordFrame", &FiringForm::resultWordFrame)
            .Field("boomEffect", &FiringForm::boomEffect);
        t.Method("StartFiring", &FiringForm::StartFiring);
    }

private:
    void StopKilnSound();
    void ShowGuide();
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
    static void ShowAndPlay(const engine::Ref<engine::GameObject>& object);
    static std::shared_ptr<engine::Sprite> Frame(const std::vector<std::shared_ptr<engine::Sprite>>& frames,
                                                 std::size_t index, const char* field);

    std::optional<int> soundId;
};

}  // namespace Kilnvale
