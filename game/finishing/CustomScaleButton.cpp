/*
 * Runs a timing ring that shrinks from scale 1 towards 0 once ScaleOn starts it. A press or
 * reaching zero ends the round, and both go through Finish, which reports the graded scale to the
 * callback.
 */
#include "game/finishing/CustomScaleButton.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/flow/Constant.h"

namespace Kilnvale {

void CustomScaleButton::ScaleOn(ScaleDone cb) {
    if (engine::GameObject* ring = hit.Get()) {
        ring->transform()->SetLocalScale(engine::Vec3(1.0f));
        ring->SetActive(true);
    }
    running = true;
    callback = std::move(cb);
}

void CustomScaleButton::SetTipActive(bool show) {
    if (engine::GameObject* t = tip.Get()) t->SetActive(show);
}

// A smaller ring grades higher. With perfectScale 0.6 and greateScale 0.3, a scale of 0.7 gives
// low, 0.45 mid and 0.3 high.
int CustomScaleButton::getScaleResult(float scaleX) const {
    if (scaleX > perfectScale) return Constant::Result::low;
    if (scaleX > greateScale) return Constant::Result::mid;
    return Constant::Result::high;
}

float CustomScaleButton::HitScale() const {
    engine::GameObject* ring = hit.Get();
    return ring ? ring->transform()->localScale().x : 0.0f;
}

void CustomScaleButton::Update() {
    if (!running) return;
    const float s = HitScale() - scaleSpeed * engine::Engine::Current().GetTime().deltaTime;
    const float shown = std::max(s, 0.0f);
    if (engine::GameObject* ring = hit.Get()) ring->transform()->SetLocalScale(engine::Vec3(shown));
    if (s <= 0.0f) Finish(getScaleResult(shown));
}

void CustomScaleButton::OnPointerDown(engine::PointerEventData&) {
    if (!running) return;
    Finish(getScaleResult(HitScale()));
}

void CustomScaleButton::Finish(int result) {
    // Cleared before the callback, which may call ScaleOn; clearing it afterwards would stop the
    // new round.
    running = false;
    // A copy: the receiver may start the ring again and replace the callback while it runs.
    if (ScaleDone cb = callback) cb(result);
}

}  // namespace Kilnvale
