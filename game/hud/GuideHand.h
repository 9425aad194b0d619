#pragma once
// The first game's guidance: a hand drawn on the thing to touch, pressing it or dragging the way
// to go, until the player has done that once. What has been done is kept with the settings
// ("Setting.Guide.<action>"), so a second game shows no hand for it. The hand lives on the HUD,
// above the step forms, and takes no touches itself.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Kilnvale {

class GuideHand : public engine::Component {
public:
    enum class Gesture {
        Tap,   // press and lift, again and again
        Hold,  // press and stay down
        Lift,  // come up off the point: let go now
        Drag,  // press at `at`, slide to `to`
    };
    struct Pose {
        engine::Vec2 at{0.0f};  // screen pixels
        engine::Vec2 to{0.0f};  // where a drag ends
        Gesture gesture = Gesture::Tap;
    };
    // This frame's pose; false hides the hand for the frame.
    using Target = std::function<bool(Pose& pose)>;

    engine::Ref<engine::RectTransform> hand;    // its pivot is the fingertip
    engine::Ref<engine::RectTransform> ripple;  // spreads under the fingertip

    // Shows the hand for `action` unless the player did it in an earlier game; replaces what was shown.
    static void Show(const std::string& action, Target where);
    // The player did it: it is remembered, and its hand goes.
    static void Done(const std::string& action);
    static bool Needed(const std::string& action);
    // Hides the hand of `action` without remembering anything (the step it belongs to ended).
    static void Hide(const std::string& action);

    static GuideHand* GetInstance() { return instance.Get(); }
    const std::string& Showing() const { return action_; }
    bool Visible() const;

    template <class B>
    static void Describe(B& t) {
        t.Field("hand", &GuideHand::hand).Field("ripple", &GuideHand::ripple);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void SetShown(bool shown);
    static std::string Key(const std::string& action);

    static engine::Ref<GuideHand> instance;
    std::string action_;
    Target where_;
    float clock_ = 0.0f;
};

}  // namespace Kilnvale
