// The frame's order, seen through what a game notices: work started together in one frame and
// coming due together in a later one happens in the engine's order, and the later step has the
// last word.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/TimerService.h"
#include "engine/content/LoadContext.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.25f;

class Owner : public Component {};

class Watcher : public Component {
public:
    const bool* flag = nullptr;
    std::vector<bool> seen;  // the flag as each Update saw it

protected:
    void Update() override { seen.push_back(*flag); }
};

TEST(FrameOrderTest, ATimerComesDueBeforeATweenStartedWithItFinishes) {
    testing_support::TestWorld world;
    GameObject* object = world.Create("cube");
    Transform* cube = object->transform();
    world.Engine().Tweens().LocalMoveX(cube, 10.0f, 2 * kFrame);
    float seenByTimer = -1.0f;
    world.Engine().Timers().Schedule(object->AddComponent<Owner>(), 2 * kFrame,
                                     [&] { seenByTimer = cube->localPosition().x; });

    world.Advance(1, kFrame);
    const float afterFirstFrame = cube->localPosition().x;
    world.Advance(1, kFrame);
    // Timers run before tweens: in the frame both are due the timer still sees the tween's last step.
    EXPECT_EQ(seenByTimer, afterFirstFrame);
    EXPECT_LT(seenByTimer, 10.0f);
    EXPECT_EQ(cube->localPosition().x, 10.0f);
}

TEST(FrameOrderTest, ComponentsUpdateBeforeTheFramesTimersFire) {
    testing_support::TestWorld world;
    bool fired = false;
    auto* watcher = world.Create("watcher")->AddComponent<Watcher>();
    watcher->flag = &fired;
    world.Engine().Timers().Schedule(watcher, kFrame, [&] { fired = true; });

    world.Advance(2, kFrame);
    EXPECT_EQ(watcher->seen, (std::vector<bool>{false, true}))
        << "the timer due in frame 1 is seen by the Update of frame 2";
}

TEST(FrameOrderTest, AnAnimationSampledAfterATweenOnTheSamePropertyWins) {
    testing_support::TestWorld world;
    GameObject* cube = world.Create("cube");
    LoadContext ctx;
    auto clip = AnimationClip::FromJson(nlohmann::json::parse(R"({"name": "hold", "wrapMode": "Loop", "length": 1,
        "curves": [{"path": "", "property": "localPosition.x", "keys": [[0, 3], [1, 3]]}]})"),
                                        ctx);
    ASSERT_NE(clip, nullptr) << JoinErrors(ctx.errors);
    auto* anim = cube->AddComponent<Animation>();
    anim->AddClip(clip);
    ASSERT_TRUE(anim->Play("hold"));
    world.Engine().Tweens().LocalMoveX(cube->transform(), 10.0f, 4 * kFrame);

    world.Advance(2, kFrame);
    EXPECT_EQ(cube->transform()->localPosition().x, 3.0f);
}

}  // namespace
