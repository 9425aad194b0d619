/*
 * Grows a bar's height frame by frame and turns the height at which it is stopped into a grade.
 * Awake must run first, as it takes the full height from the bar's authored size before shrinking
 * it. ProgressOn then starts the growth, Update carries it on, and ProgressOff reads the result
 * from the bar itself, which is the only record of progress.
 */
#include "game/teapot/CustomProgress.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/flow/Constant.h"

namespace Kilnvale {

void CustomProgress::Awake() {
    if (!transformHit) {
        engine::Log::Error("content error: progress bar '" + transform()->PathFromRoot() + "' has no transformHit");
        return;
    }
    endHeight = transformHit->sizeDelta().y;
    SetHeight(startHeight);
}

float CustomProgress::Height() const { return transformHit ? transformHit->sizeDelta().y : 0.0f; }

void CustomProgress::SetHeight(float height) {
    if (engine::RectTransform* bar = transformHit.Get()) bar->SetSizeDelta({bar->sizeDelta().x, height});
}

void CustomProgress::ProgressOn(ProgressDone cb) {
    SetHeight(startHeight);
    callback = std::move(cb);
    running = true;
}

std::int32_t CustomProgress::ProgressOff() {
    running = false;
    const float h = Height();
    // With startHeight 0 and the default distances, 330 is still low, 440 is still mid and 441 is
    // high.
    if (h <= startHeight + midDist) return Constant::Result::low;
    if (h <= startHeight + highDist) return Constant::Result::mid;
    return Constant::Result::high;
}

void CustomProgress::ProgressReset() {
    running = false;
    SetHeight(startHeight);
}

void CustomProgress::Update() {
    if (!running || !transformHit) return;
    const float h = Height();
    if (h < endHeight) {
        const float speed = h <= startHeight + midDist ? lowSpeed : h <= startHeight + highDist ? midSpeed : highSpeed;
        SetHeight(h + speed * engine::Engine::Current().GetTime().deltaTime);
        return;
    }
    if (callback) {
        // Moved out before the call, so it fires once and may itself call ProgressOn without its
        // new callback being wiped.
        ProgressDone done = std::move(callback);
        callback = nullptr;
        done();
    }
}

}  // namespace Kilnvale
