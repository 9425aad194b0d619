#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/tween/TweenTestWorld.h"

using namespace engine;
using tween_test::Tint;
using tween_test::TweenWorld;

namespace {

class TweenManagerTest : public ::testing::Test, public TweenWorld {};

// Compares each axis on its own, for rotation results that go through trigonometry and cannot be
// exact.
void ExpectNear(const Vec3& actual, const Vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(TweenManagerTest, DefaultEaseIsQuadraticOutAndEndsExactlyOnTheEndValue) {
    float value = 0.0f;
    auto eased = Tweens().FloatTo(
        nullptr, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
    Frames(2);
    EXPECT_EQ(value, 7.5f) << "half way, a quadratic ease-out has covered three quarters";
    EXPECT_EQ(eased->GetEase(), Ease::OutQuad);

    // Sixty frames of 1/60 s do not add up to one second exactly; the end is still exact.
    Transform* t = Object("cube");
    t->SetLocalPosition({5.0f, 5.0f, 5.0f});
    const Vec3 end{0.1f, 0.2f, 0.3f};
    auto move = Tweens().LocalMove(t, end, 1.0f);
    while (move->IsActive() && Now() < 10.0f) world.Advance(1, 1.0f / 60.0f);
    EXPECT_EQ(t->localPosition(), end);

    // A frame running past the end carries nothing over.
    auto over = Tweens().LocalMoveY(t, 4.0f, 1.0f);
    world.Advance(2, 0.75f);
    EXPECT_EQ(t->localPosition().y, 4.0f);
    EXPECT_EQ(over->Elapsed(), 1.0f);
}

TEST_F(TweenManagerTest, AZeroDurationTweenCompletesOnItsFirstUpdate) {
    Transform* t = Object("cube");
    // The end value and the callback both arrive in the first frame, so the note is stamped 0.25
    // although the duration is 0.
    Tweens().LocalMoveX(t, 3.0f, 0.0f)->OnComplete(Note("done"));
    EXPECT_EQ(t->localPosition().x, 0.0f) << "tweens start on the next update, not when made";
    EXPECT_TRUE(journal.empty());
    Frames(1);
    EXPECT_EQ(t->localPosition().x, 3.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"done@0.25"}));
}

TEST_F(TweenManagerTest, PauseAllPausesOnlyTheTweensOfThatTarget) {
    Transform* a = Object("a");
    Transform* b = Object("b");
    auto& tw = Tweens();
    auto aMove = tw.LocalMoveX(a, 1.0f, 1.0f);
    tw.Scale(a, 2.0f, 1.0f);
    tw.LocalMoveX(b, 1.0f, 1.0f);
    // The move on a comes after an interval and has not begun when PauseAll runs, yet the sequence
    // still counts as belonging to a.
    auto aSequence = tw.Sequence()->AppendInterval(0.25f)->Append(tw.LocalMoveZ(a, 1.0f, 1.0f));
    auto bSequence = tw.Sequence()->Append(tw.LocalMoveZ(b, 1.0f, 1.0f));

    EXPECT_EQ(tw.PauseAll(a), 3) << "two tweens and the sequence holding a third";
    Frames(1);
    EXPECT_EQ(a->localPosition(), Vec3(0.0f));
    EXPECT_EQ(a->localScale(), Vec3(1.0f));
    EXPECT_GT(b->localPosition().x, 0.0f);
    EXPECT_GT(b->localPosition().z, 0.0f);
    // A paused tween is still active; only IsPlaying turns false.
    EXPECT_TRUE(aMove->IsActive());
    EXPECT_FALSE(aMove->IsPlaying());
    EXPECT_FALSE(aSequence->IsPlaying());
    EXPECT_TRUE(bSequence->IsPlaying());

    EXPECT_EQ(tw.PlayAll(a), 3);
    Frames(1);
    EXPECT_GT(a->localPosition().x, 0.0f);
    // The clock stands at 0.5 by now, but only the frame after PlayAll counted.
    EXPECT_EQ(aMove->Elapsed(), 0.25f) << "time paused is not made up";
}

TEST_F(TweenManagerTest, RelativeMovesAddUp) {
    auto& tw = Tweens();
    // One after another: each starts from where the previous one ended.
    Transform* queued = Object("queued");
    queued->SetLocalPosition({3.0f, 0.0f, 0.0f});
    tw.Sequence()
        ->Append(tw.LocalMoveX(queued, 1.0f, 0.5f)->SetRelative())
        ->Append(tw.LocalMoveX(queued, 1.0f, 0.5f)->SetRelative());
    // At the same time, with different lengths and eases, on the same axis.
    Transform* together = Object("together");
    // Each relative tween adds its own change, so overlapping ones sum: 1 + 1 - 0.5 = 1.5. Writing
    // absolute values would let the last tween overwrite the others.
    tw.LocalMove(together, {1.0f, 0.0f, 0.0f}, 0.5f)->SetRelative();
    tw.LocalMoveX(together, 1.0f, 1.0f)->SetRelative()->SetEase(Ease::Linear);
    tw.LocalMoveX(together, -0.5f, 0.75f)->SetRelative()->SetEase(Ease::InOutQuad);

    Frames(2);
    // Two frames finish the first 0.5 s move, 3 + 1 = 4; the second then starts from 4 and ends on
    // 5.
    EXPECT_EQ(queued->localPosition().x, 4.0f);
    Frames(2);
    EXPECT_EQ(queued->localPosition().x, 5.0f) << "a lone relative tween lands exactly";
    EXPECT_NEAR(together->localPosition().x, 1.5f, 1e-5f);
    EXPECT_EQ(tw.Count(), 0u);
}

TEST_F(TweenManagerTest, ADestroyedTargetStopsItsTweensSilently) {
    auto& tw = Tweens();
    Transform* doomed = Object("doomed");
    Transform* other = Object("other");
    auto move = tw.LocalMoveX(doomed, 1.0f, 1.0f)->OnComplete(Note("move done"));
    tw.Scale(doomed, 2.0f, 1.0f)->Pause();  // a paused one goes too: nobody could resume it
    tw.Sequence()
        ->Append(tw.LocalMoveY(doomed, 1.0f, 1.0f)->OnComplete(Note("inner done")))
        ->Join(tw.LocalMoveY(other, 1.0f, 1.0f))
        ->AppendCallback(Note("sequence callback"));
    // Only this component is destroyed later, not its object, so the fade must stop while the move
    // on the same object goes on.
    auto* tint = other->gameObject()->AddComponent<Tint>();
    auto fade = tw.FadeTo(tint, 0.0f, 1.0f)->OnComplete(Note("fade done"));

    Frames(1);
    world.Engine().Destroy(doomed->gameObject());
    world.Engine().Destroy(tint);
    // Together with the first frame this makes 1.25 s, past the 1 s end of everything still
    // running.
    Frames(4);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"sequence callback@1"})) << "the sequence plays on without it";
    EXPECT_EQ(other->localPosition().y, 1.0f);
    EXPECT_EQ(tw.Count(), 0u);
}

TEST_F(TweenManagerTest, KillStopsOrCompletesAndCallbacksMayChainNewTweens) {
    auto& tw = Tweens();
    Transform* t = Object("cube");
    // Completion runs during the manager's update, so the callback adds a tween while others are
    // being processed. The new one waits for the next frame, which is why x is still 1 after the
    // first frame and "second" is stamped 0.5.
    auto first = tw.LocalMoveX(t, 1.0f, 0.25f)->OnComplete([&] {
        journal.push_back("first");
        tw.LocalMoveX(t, 2.0f, 0.25f)->SetEase(Ease::Linear)->OnComplete(Note("second"));
    });
    Frames(1);
    EXPECT_EQ(t->localPosition().x, 1.0f);
    Frames(1);
    EXPECT_EQ(t->localPosition().x, 2.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second@0.5"}));

    journal.clear();
    auto completed = tw.LocalMoveY(t, 3.0f, 5.0f)->OnComplete(Note("completed"));
    auto killed = tw.LocalMoveZ(t, 3.0f, 5.0f)->OnComplete(Note("killed"));
    auto endless = tw.LocalMoveX(t, 3.0f, 1.0f)->SetLoops(-1)->OnComplete(Note("endless"));
    Frames(1);
    // Kill(true) jumps to the end value and runs OnComplete; plain Kill leaves the value where it
    // stands and runs nothing.
    completed->Kill(true);
    killed->Kill();
    EXPECT_EQ(tw.KillAll(t, true), 1) << "only the endless one was still active";
    EXPECT_EQ(t->localPosition().y, 3.0f);
    EXPECT_LT(t->localPosition().z, 3.0f);
    EXPECT_EQ(t->localPosition().x, 3.0f) << "an endless tween completes at the end of its pass";
    EXPECT_EQ(journal, (std::vector<std::string>{"completed@0.75", "endless@0.75"}));
    EXPECT_FALSE(endless->IsActive());
}

TEST_F(TweenManagerTest, YoyoLoopsReturnToTheStartValue) {
    Transform* t = Object("cube");
    auto yoyo = Tweens().LocalMoveX(t, 1.0f, 0.5f)->SetEase(Ease::Linear)->SetLoops(2, LoopType::Yoyo);
    Frames(2);
    // Each pass takes 0.5 s: x reaches 1 at 0.5, is back at 0.5 by 0.75 and returns to 0 at 1.
    // Elapsed covers both passes.
    EXPECT_EQ(t->localPosition().x, 1.0f);
    Frames(1);
    EXPECT_EQ(t->localPosition().x, 0.5f);
    Frames(1);
    EXPECT_EQ(t->localPosition().x, 0.0f);
    EXPECT_FALSE(yoyo->IsActive());
    EXPECT_EQ(yoyo->Elapsed(), 1.0f);
}

TEST_F(TweenManagerTest, RotationsTurnTheWayTheirKindPromises) {
    auto& tw = Tweens();
    // Relative Euler angles add as given: a full turn about y passes the back.
    Transform* spin = Object("spin");
    // As a quaternion a full turn equals no turn at all, so this rotation has to be interpolated
    // as angles.
    tw.Rotate(spin, Vec3(0.0f, 360.0f, 0.0f), 1.0f)->SetRelative()->SetEase(Ease::Linear);
    // Absolute Euler angles take the short way round each axis: 350 -> 10 passes 0, not 180.
    Transform* shortWay = Object("short");
    shortWay->SetLocalEulerAngles({0.0f, 350.0f, 0.0f});
    tw.LocalRotate(shortWay, Vec3(0.0f, 10.0f, 0.0f), 1.0f)->SetEase(Ease::Linear);
    // Quaternions end exactly where asked.
    Transform* exact = Object("exact");
    const Quat end = EulerDegrees({30.0f, 45.0f, 10.0f});
    tw.LocalRotate(exact, end, 1.0f);

    Frames(2);
    ExpectNear(spin->forward(), {0.0f, 0.0f, -1.0f}, "half a spin faces backwards");
    ExpectNear(shortWay->forward(), {0.0f, 0.0f, 1.0f}, "half way from 350 to 10 is 0");
    Frames(2);
    ExpectNear(spin->forward(), {0.0f, 0.0f, 1.0f}, "a whole spin faces forwards again");
    ExpectNear(shortWay->localEulerAngles(), {0.0f, 10.0f, 0.0f}, "the short way ends on 10");
    const Quat q = exact->localRotation();
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(glm::abs(glm::dot(q, end)), 1.0f, 1e-6f);
}

TEST_F(TweenManagerTest, ColourTweensWorkOnAnyColorTargetAndFadeKeepsTheHue) {
    Transform* t = Object("label");
    auto* tint = t->gameObject()->AddComponent<Tint>();
    auto& tw = Tweens();
    tw.FadeTo(tint, 0.0f, 0.5f);
    Frames(2);
    // Red, green and blue are the component's starting values; only alpha moved.
    EXPECT_EQ(tint->color, (Color{0.2f, 0.4f, 0.6f, 0.0f}));
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // Starts after the fade has ended, so no two tweens write the colour at once, and it brings
    // alpha back to 1 as well.
    auto colour = tw.ColorTo(tint, red, 0.5f);
    EXPECT_EQ(colour->Target(), tint) << "the component is the target";
    Frames(2);
    EXPECT_EQ(tint->color, red);
}

}  // namespace
