#include "game/hud/CommonProgressAnim.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace Kilnvale {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void CommonProgressAnim::Awake() { progressImage = engine::Ref<engine::Image>(GetComponent<engine::Image>()); }

void CommonProgressAnim::_setCurProgress() { _curProgress = Clamp01(_curNumber / _totalNumber); }

void CommonProgressAnim::_setAllProgress(float value) { _allProgress = Clamp01(value / _totalNumber); }

void CommonProgressAnim::_resetProgress() {
    if (progressImage) progressImage->fillAmount = _curProgress;
}

void CommonProgressAnim::SetTotalNumber(float value) {
    _totalNumber = value;
    _setCurProgress();
    _setAllProgress(_curNumber);
    _resetProgress();
}

void CommonProgressAnim::SetProgress(float pro) {
    const float p = pro > 1.0f ? 1.0f : std::max(pro, 0.0f);
    _curNumber = p * _totalNumber;
    isFirstSetCur = false;
    _setCurProgress();
    _setAllProgress(_curNumber);
    // A running animation keeps going; its next tick finds the target reached and ends.
    if (progressImage) progressImage->fillAmount = p;
}

void CommonProgressAnim::SetCurNumber(float value) {
    _curNumber = value;
    // The first value after OnEnable, unless SetProgress came before it, is shown without
    // animation and does not run the callback.
    if (isFirstSetCur) {
        _setCurProgress();
        _setAllProgress(value);
        _resetProgress();
        isFirstSetCur = false;
        return;
    }
    _setAllProgress(value);
    _resetAddProgress();
}

void CommonProgressAnim::_resetAddProgress() {
    // A new target while the bar is moving keeps the tick clock: a percent that changes every
    // frame would otherwise restart the wait each time and the bar would never move.
    if (!dataReady) duration = 0.0f;
    addProgress = (_allProgress - _curProgress) / costTime * interval;
    dataReady = true;
    if (addProgress == 0.0f) {
        dataReady = false;
        RunFullCallBack();
    }
}

void CommonProgressAnim::Update() {
    if (!dataReady) return;
    duration += engine::Engine::Current().GetTime().deltaTime;
    if (duration < interval) return;
    duration -= interval;  // one tick per frame at most
    const float n = _curProgress + addProgress;
    // Clamping to the target stops the last step from overshooting in either direction.
    _curProgress = addProgress < 0.0f ? std::max(n, _allProgress) : std::min(n, _allProgress);
    _resetProgress();
    if ((addProgress < 0.0f && _curProgress <= _allProgress) || (addProgress >= 0.0f && _curProgress >= _allProgress)) {
        dataReady = false;
        RunFullCallBack();
    }
}

// A callback runs at most once per SetFullCallBack.
void CommonProgressAnim::RunFullCallBack() {
    if (!fullCallBack) return;
    // The slot is emptied before the call, so a callback can register the next one without losing
    // it.
    FullCallback pending = std::move(fullCallBack);
    fullCallBack = [] {};
    pending();
}

}  // namespace Kilnvale
