#pragma once
// The kiln's timing button: a ring that shrinks once started; the moment of the press (or the
// ring running out) grades the firing by the ring's scale.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventHandlers.h"

namespace Kilnvale {

class CustomScaleButton : public engine::Component, public engine::IPointerDownHandler {
public:
    using ScaleDone = std::function<void(int result)>;

    float scaleSpeed = 0.2f;                    // scale lost per second
    float perfectScale = 0.8f;                  // above: Constant::Result::low
    float greateScale = 0.6f;                   // above (and not above perfectScale): Constant::Result::mid
    engine::Ref<engine::GameObject> hit;        // the ring; its local scale is the running value
    engine::Ref<engine::GameObject> tip;        // optional hint on the button
    engine::Ref<engine::GameObject> demoLabel;  // optional words shown with the show run
    ScaleDone callback;
    bool running = false;

    // Starts the ring at full size; `cb` receives the one result of this run.
    void ScaleOn(ScaleDone cb);
    void SetTipActive(bool show);
    // Shrinks the ring once for show, from full size down to `untilScale`, grading nothing and
    // taking no press; `done` runs when it gets there (the ring is then hidden again).
    void ShowDemo(float untilScale, std::function<void()> done);
    bool DemoRunning() const { return demo_; }
    float HitScale() const;
    int getScaleResult(float scaleX) const;

    void OnPointerDown(engine::PointerEventData& eventData) override;

    template <class B>
    static void Describe(B& t) {
        t.Field("scaleSpeed", &CustomScaleButton::scaleSpeed)
            .Field("perfectScale", &CustomScaleButton::perfectScale)
            .Field("greateScale", &CustomScaleButton::greateScale)
            .Field("hit", &CustomScaleButton::hit)
            .Field("tip", &CustomScaleButton::tip)
            .Field("demoLabel", &CustomScaleButton::demoLabel);
    }

protected:
    void Update() override;

private:
    // Stops the ring and reports once; the flag is cleared first so a report that presses
    // again (or restarts the ring) is not swallowed.
    void Finish(int result);
    float Shrink();

    bool demo_ = false;
    bool demoTipWasShown_ = false;
    float demoUntil_ = 0.0f;
    std::function<void()> demoDone_;
};

}  // namespace Kilnvale
