/*
 * Shrinks a ring frame by frame and turns its scale into a result. ScaleOn starts a graded run and
 * ShowDemo an ungraded one; both use the ring's local scale as their state, and Update moves the
 * graded run first if both are set. A graded run ends in Finish, through a press or at scale zero,
 * and clearing `running` keeps it from reporting twice.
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

void CustomScaleButton::ShowDemo(float untilScale, std::function<void()> done) {
    if (engine::GameObject* ring = hit.Get()) {
        ring->transform()->SetLocalScale(engine::Vec3(1.0f));
        ring->SetActive(true);
    }
    // The show run speaks for itself: its words replace the button's hint meanwhile.
    demoTipWasShown_ = tip && tip->activeSelf();
    SetTipActive(false);
    if (engine::GameObject* label = demoLabel.Get()) label->SetActive(true);
    demo_ = true;
    demoUntil_ = untilScale;
    demoDone_ = std::move(done);
}

void CustomScaleButton::SetTipActive(bool show) {
    if (engine::GameObject* t = tip.Get()) t->SetActive(show);
}

int CustomScaleButton::getScaleResult(float scaleX) const {
    if (scaleX > perfectScale) return Constant::Result::low;
    if (scaleX > greateScale) return Constant::Result::mid;
    return Constant::Result::high;
}

float CustomScaleButton::HitScale() const {
    engine::GameObject* ring = hit.Get();
    return ring ? ring->transform()->localScale().x : 0.0f;
}

// One frame of shrinking; the unclamped scale.
float CustomScaleButton::Shrink() {
    const float s = HitScale() - scaleSpeed * engine::Engine::Current().GetTime().deltaTime;
    if (engine::GameObject* ring = hit.Get()) ring->transform()->SetLocalScale(engine::Vec3(std::max(s, 0.0f)));
    return s;
}

void CustomScaleButton::Update() {
    if (demo_ && !running) {
        if (Shrink() > demoUntil_) return;
        demo_ = false;
        if (engine::GameObject* ring = hit.Get()) ring->SetActive(false);
        if (engine::GameObject* label = demoLabel.Get()) label->SetActive(false);
        SetTipActive(demoTipWasShown_);
        // Moved out after demo_ is cleared, so `done` may start another demo without its new state
        // being overwritten.
        if (std::function<void()> done = std::move(demoDone_)) done();
        return;
    }
    if (!running) return;
    const float s = Shrink();
    // A ring that runs out is graded at 0, which is high with the default bounds.
    if (s <= 0.0f) Finish(getScaleResult(std::max(s, 0.0f)));
}

void CustomScaleButton::OnPointerDown(engine::PointerEventData&) {
    if (!running) return;
    Finish(getScaleResult(HitScale()));
}

void CustomScaleButton::Finish(int result) {
    running = false;
    // A copy: the receiver may start the ring again and replace the callback while it runs.
    if (ScaleDone cb = callback) cb(result);
}

}  // namespace Kilnvale
