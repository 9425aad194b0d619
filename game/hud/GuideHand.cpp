/*
 * Animates one pointing hand for one action at a time. Show stores the action with a callback, and
 * Update asks that callback for a pose, then turns a running clock into the fingertip's height and
 * the ripple's spread. Done writes a flag to the settings, which makes later Show calls for that
 * action return early. Show and Hide do nothing until Awake has set the shared instance, whereas
 * Done can save its flag without one.
 */
#include "game/hud/GuideHand.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "framework/runtime/DataComponents.h"
#include "game/flow/GameEntry.h"
#include "game/hud/ScreenPoint.h"

namespace Kilnvale {

engine::Ref<GuideHand> GuideHand::instance;

namespace {
constexpr float kPressPeriod = 1.1f;  // one press and lift
constexpr float kDragPeriod = 1.8f;   // press, slide, hold at the end
constexpr float kLift = 46.0f;        // canvas units the fingertip rises between presses

float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
}  // namespace

std::string GuideHand::Key(const std::string& action) { return "Setting.Guide." + action; }

bool GuideHand::Needed(const std::string& action) {
    // Without kept settings there is no first game to speak of (tests of single forms).
    return GameEntry::Setting && !GameEntry::Setting->GetBool(Key(action), false);
}

void GuideHand::Show(const std::string& action, Target where) {
    if (!Needed(action)) return;
    GuideHand* guide = GetInstance();
    if (!guide) return;
    guide->action_ = action;
    guide->where_ = std::move(where);
    guide->clock_ = 0.0f;
}

void GuideHand::Done(const std::string& action) {
    // Needed turns false once the flag is stored, so the settings are saved only the first time an
    // action is done.
    if (GameEntry::Setting && Needed(action)) {
        GameEntry::Setting->SetBool(Key(action), true);
        GameEntry::Setting->Save();
    }
    Hide(action);
}

void GuideHand::Hide(const std::string& action) {
    GuideHand* guide = GetInstance();
    // The name check lets a step that ends late call Hide without removing a hand shown since for
    // another action.
    if (!guide || guide->action_ != action) return;
    guide->action_.clear();
    guide->where_ = nullptr;
    guide->SetShown(false);
}

bool GuideHand::Visible() const { return hand && hand->gameObject()->activeSelf(); }

void GuideHand::Awake() {
    instance = engine::Ref<GuideHand>(this);
    SetShown(false);
}

void GuideHand::OnDestroy() {
    // A newer hand may have taken over the instance in its own Awake; only the current holder
    // clears it.
    if (instance.Get() == this) instance.Reset();
}

void GuideHand::SetShown(bool shown) {
    if (hand) hand->gameObject()->SetActive(shown);
    if (ripple) ripple->gameObject()->SetActive(shown);
}

void GuideHand::Update() {
    Pose pose;
    // An empty where_ must be ruled out before the call, because calling an empty std::function
    // throws. The clock stands still on hidden frames.
    const bool shown = where_ && hand && ripple && where_(pose);
    SetShown(shown);
    if (!shown) return;
    clock_ += engine::Engine::Current().GetTime().deltaTime;
    const float period = pose.gesture == Gesture::Drag ? kDragPeriod : kPressPeriod;
    const float t = std::fmod(clock_, period) / period;

    engine::Vec2 at = pose.at;
    float lift = 0.0f;    // 1: the fingertip is up off the screen
    float spread = 0.0f;  // the ripple, 0 .. 1 as it spreads and fades
    switch (pose.gesture) {
        case Gesture::Tap:
            // Down during the first 30% of the period, resting until 60%, then up again. At t =
            // 0.15 SmoothStep(0.5) gives 0.5, so the fingertip is 23 units up.
            lift = t < 0.3f ? 1.0f - SmoothStep(t / 0.3f) : t < 0.6f ? 0.0f : SmoothStep((t - 0.6f) / 0.4f);
            spread = std::clamp((t - 0.25f) / 0.6f, 0.0f, 1.0f);
            break;
        case Gesture::Hold: spread = t; break;
        case Gesture::Lift:
            lift = 1.6f * SmoothStep(t / 0.6f);
            spread = 1.0f - std::min(t / 0.3f, 1.0f);
            break;
        case Gesture::Drag:
            // The slide runs from t = 0.2 to 0.75 and is halfway at 0.475. SmoothStep clamps, so
            // the hand waits at both ends while it touches down and lifts.
            at = pose.at + (pose.to - pose.at) * SmoothStep((t - 0.2f) / 0.55f);
            lift = t < 0.12f ? 1.0f - t / 0.12f : t > 0.88f ? (t - 0.88f) / 0.12f : 0.0f;
            spread = std::clamp(t / 0.35f, 0.0f, 1.0f);
            break;
    }
    ScreenPoint::MoveRectTo(*hand, at);
    // The lift is in canvas units, so it is added after the screen point has been turned into a
    // position.
    hand->SetAnchoredPosition(hand->anchoredPosition() + engine::Vec2(0.0f, kLift * lift));
    ScreenPoint::MoveRectTo(*ripple, pose.at);
    const float scale = 0.35f + 0.9f * spread;
    ripple->SetLocalScale({scale, scale, 1.0f});
    if (auto* image = ripple->GetComponent<engine::Image>()) image->color.a = 1.0f - spread;
}

}  // namespace Kilnvale
