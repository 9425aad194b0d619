/*
 * Checks how a sequence schedules the tweens, waits and callbacks put into it. Items are appended
 * while it is being built, the manager then advances the sequence as one unit, and further changes
 * are refused once it plays. The journal shows order and time of each callback, including those
 * that fall into one long frame, repeat in a loop or kill the sequence they belong to.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenTestWorld.h"

using namespace engine;
using tween_test::TweenWorld;

namespace {

class TweenSequenceTest : public ::testing::Test, public TweenWorld {
protected:
    // move to x=1 (joined by a scale to 2), wait, callback, move to x=2: two and a half
    // quarter-second frames per part, everything linear.
    std::shared_ptr<TweenSequence> Build(Transform* t) {
        // On the timeline the first move and the scale fill 0 to 0.5, the wait runs to 1, the
        // callback fires at 1 and the second move ends at 1.5. Each part thus takes two frames and
        // the whole takes six.
        auto& tw = Tweens();
        return tw.Sequence()
            ->Append(tw.LocalMoveX(t, 1.0f, 0.5f)->SetEase(Ease::Linear)->OnComplete(Note("moved")))
            ->Join(tw.Scale(t, 2.0f, 0.5f)->SetEase(Ease::Linear))
            ->AppendInterval(0.5f)
            ->AppendCallback(Note("callback"))
            ->Append(tw.LocalMoveX(t, 2.0f, 0.5f)->SetEase(Ease::Linear)->OnComplete(Note("moved again")))
            ->OnComplete(Note("done"));
    }
};

TEST_F(TweenSequenceTest, AppendJoinIntervalAndCallbackPlayInOrderAtTheirTimes) {
    Transform* t = Object("cube");
    auto sequence = Build(t);
    EXPECT_EQ(Tweens().Count(), 1u) << "the tweens inside belong to the sequence";

    Frames(1);
    EXPECT_EQ(t->localPosition().x, 0.5f);
    EXPECT_EQ(t->localScale().x, 1.5f) << "the joined scale runs alongside";
    Frames(1);
    EXPECT_EQ(t->localPosition().x, 1.0f);
    EXPECT_EQ(t->localScale(), Vec3(2.0f));
    Frames(2);
    EXPECT_EQ(t->localPosition().x, 1.0f) << "nothing moves during the interval";
    Frames(1);
    EXPECT_EQ(t->localPosition().x, 1.5f) << "the second move starts from where the first ended";
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"moved@0.5", "callback@1", "moved again@1.5", "done@1.5"}));
    EXPECT_EQ(t->localPosition().x, 2.0f);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(Tweens().Count(), 0u);
}

TEST_F(TweenSequenceTest, OneLongFrameStillRunsEveryItemInOrder) {
    Transform* t = Object("cube");
    // The returned pointer is dropped, yet the sequence plays on, so a caller need not hold it.
    Build(t);
    world.Advance(1, 10.0f);
    // Notes read the engine clock, which already stands at 10 for the whole frame, so only their
    // order tells the items apart.
    EXPECT_EQ(journal, (std::vector<std::string>{"moved@10", "callback@10", "moved again@10", "done@10"}));
    EXPECT_EQ(t->localPosition().x, 2.0f);
    EXPECT_EQ(t->localScale(), Vec3(2.0f));
}

TEST_F(TweenSequenceTest, ALoopingSequenceReplaysItsTweensFromTheirStartValues) {
    Transform* t = Object("cube");
    auto& tw = Tweens();
    tw.Sequence()
        ->Append(tw.LocalMoveX(t, 1.0f, 0.5f)->SetEase(Ease::Linear))
        ->AppendCallback(Note("end of pass"))
        ->SetLoops(2);
    Frames(3);
    // At 0.75 s the second pass is half done. x = 0.5 shows that the move restarted from 0 instead
    // of staying at 1.
    EXPECT_EQ(t->localPosition().x, 0.5f) << "a quarter second into the second pass";
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"end of pass@0.5", "end of pass@1"}));
    EXPECT_EQ(tw.Count(), 0u);
}

TEST_F(TweenSequenceTest, CallbacksMayKillTheSequenceOrStartNewTweens) {
    Transform* t = Object("cube");
    auto& tw = Tweens();
    std::shared_ptr<Tween> later;
    auto sequence = tw.Sequence();
    // The first callback is due at once and the kill at 0.25 s, so both fire in the first frame.
    // The sequence is captured by reference because a copied shared pointer in its own callback
    // would make it keep itself alive.
    sequence->AppendCallback([&] { later = tw.LocalMoveY(t, 1.0f, 0.25f)->SetEase(Ease::Linear); })
        ->AppendInterval(0.25f)
        ->AppendCallback([&] { sequence->Kill(); })
        ->Append(tw.LocalMoveX(t, 5.0f, 0.25f))
        ->OnComplete(Note("done"));

    Frames(1);
    ASSERT_TRUE(later);
    EXPECT_EQ(t->localPosition().y, 0.0f) << "a tween made during an update starts with the next one";
    EXPECT_FALSE(sequence->IsActive());
    // One frame is enough for the 0.25 s move; the second would expose any leftover item still
    // running.
    Frames(2);
    EXPECT_EQ(t->localPosition().y, 1.0f);
    EXPECT_EQ(t->localPosition().x, 0.0f) << "nothing after the kill ran";
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tw.Count(), 0u);
}

TEST_F(TweenSequenceTest, RefusesTweensThatAlreadyPlayAndChangesOnceItPlays) {
    LogCapture log;
    Transform* t = Object("cube");
    auto& tw = Tweens();
    auto playing = tw.LocalMoveX(t, 1.0f, 1.0f);
    Frames(1);
    auto sequence = tw.Sequence()->Append(playing);
    EXPECT_TRUE(log.Contains("already playing"));
    EXPECT_EQ(sequence->Duration(), 0.0f);
    // The other one counted is the sequence itself, left empty with a duration of 0.
    EXPECT_EQ(tw.Count(), 2u) << "the refused tween plays on by itself";

    // Clears the first message, so the next check can only match what the late Append logs.
    log.Clear();
    auto running = tw.Sequence()->AppendInterval(1.0f);
    Frames(1);
    running->Append(tw.LocalMoveY(t, 1.0f, 1.0f));
    EXPECT_TRUE(log.Contains("the sequence is already playing"));
    // The refused Append adds nothing: had it been accepted, the duration would be 2.
    EXPECT_EQ(running->Duration(), 1.0f);
}

}  // namespace
