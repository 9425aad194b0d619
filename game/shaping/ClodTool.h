#pragma once
// The press tool of the flattening step. While a finger is held down on the lump the tool follows
// it along x (copying the finger's moves, or going to the finger, see `mirror`); once it has stood
// still for `pressTrigTime` it strikes, and the strike animation's impact event flattens the lump.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

namespace Kilnvale {

class Clod;

class ClodTool : public engine::Component {
public:
    static constexpr const char* kStrikeAnimation = "StrikeAnimation";

    engine::Ref<engine::ParticleSystem> dustEffect;  // puffed at each impact
    float pressTrigTime = 0.25f;                     // stillness under a held finger before a strike
    float flatSpeed = 1.0f;                          // playback speed of the strike animation
    float moveConditionDist = 0.1f;                  // smallest finger move (world units) that moves the tool
    bool mirror = true;                              // relative following; absolute when false
    float mirrorLimit = 0.4f;                        // relative moves stop at +-mirrorLimit
    float moveSpeed = 0.2f;                          // seconds each tweened move takes
    engine::Ref<Clod> clod;

    // Input is accepted from now on (an intro animation event).
    void EnableFlat();
    // The strike's moment of impact (an event of the strike animation).
    void OnFlatDone();

    bool IsEnabled() const { return enable; }
    bool IsPressed() const { return press; }

    template <class B>
    static void Describe(B& t) {
        t.Field("dustEffect", &ClodTool::dustEffect).Field("pressTrigTime", &ClodTool::pressTrigTime);
        t.Field("flatSpeed", &ClodTool::flatSpeed).Field("moveConditionDist", &ClodTool::moveConditionDist);
        t.Field("mirror", &ClodTool::mirror).Field("mirrorLimit", &ClodTool::mirrorLimit);
        t.Field("moveSpeed", &ClodTool::moveSpeed).Field("clod", &ClodTool::clod);
        t.Method("EnableFlat", &ClodTool::EnableFlat).Method("OnFlatDone", &ClodTool::OnFlatDone);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void HandlePress();
    void FollowRelative(const engine::Vec3& finger);
    void FollowAbsolute(const engine::Vec3& finger);
    void Anchor();
    // The hint goes once the player sends the tool away from the middle.
    void CloseTipBeyondMiddle(float targetX);

    float pressTime = 0.0f;
    bool press = false;
    engine::Ref<engine::Animation> flatAnim;
    bool firstPress = false;
    bool enable = false;
    float leftLimitX = -0.4f;
    float rightLimitX = 0.4f;
    engine::Vec3 lastMousePosition{0.0f};
    engine::Vec3 slipStartHitPos{0.0f};
};

}  // namespace Kilnvale
