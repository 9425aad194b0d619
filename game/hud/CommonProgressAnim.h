#pragma once
// The HUD's fill bar: moves an image's fill amount towards a target fraction in a few discrete
// ticks, so the percent reads as "counting up" rather than gliding.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Kilnvale {

class CommonProgressAnim : public engine::Component {
public:
    using FullCallback = std::function<void()>;

    engine::Ref<engine::Image> progressImage;
    float costTime = 0.3f;
    float interval = 0.1f;
    bool isFirstSetCur = true;

    void SetCurNumber(float value);
    void SetTotalNumber(float value);
    void SetProgress(float pro);
    void SetFullCallBack(FullCallback cb) { fullCallBack = std::move(cb); }

    float CurrentProgress() const { return _curProgress; }
    float TargetProgress() const { return _allProgress; }
    bool IsAnimating() const { return dataReady; }

    template <class B>
    static void Describe(B& t) {
        t.Field("costTime", &CommonProgressAnim::costTime).Field("interval", &CommonProgressAnim::interval);
    }

protected:
    void Awake() override;
    void OnEnable() override { isFirstSetCur = true; }
    void Update() override;

private:
    void _setCurProgress();
    void _setAllProgress(float value);
    void _resetAddProgress();
    void _resetProgress();
    void RunFullCallBack();

    float _totalNumber = 0.0f;
    float _curNumber = 0.0f;
    float _curProgress = 0.0f;
    float _allProgress = 0.0f;
    float addProgress = 0.0f;
    float duration = 0.0f;
    bool dataReady = false;
    FullCallback fullCallBack;
};

}  // namespace Kilnvale
