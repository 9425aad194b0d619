/*
 * Runs coroutines owned by components and checks when they resume and when their frames are
 * destroyed. The Owner component supplies the routines, the world's runner starts, resumes and
 * stops them, and both the steps and the endings go into one journal. Entries carry frame numbers,
 * so the expected lists pin down the exact frame of each resumption.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/RoutineRunner.h"
#include "engine/core/Engine.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Four frames make one second exactly, with no rounding in the sums.
constexpr float kRoutineFrame = 0.25f;

// Notes its own end, so a test sees a routine's frame being destroyed.
struct EndNote {
    std::vector<std::string>* journal;
    std::string text;
    // Runs both when a routine finishes and when its suspended frame is destroyed early, so the
    // text alone does not tell the two apart; a "resumed" entry before it does.
    ~EndNote() { journal->push_back(text); }
};

class Owner : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    bool startOnStart = false;

    void Note(const std::string& what) {
        journal->push_back(fmt::format("{}@{}", what, Engine::Current().GetTime().frameCount));
    }

    // Started in frame 1, it resumes in frame 2, then after two quarter-second frames in frame 4.
    // The zero wait still costs a frame and ends in frame 5.
    Routine Steps() {
        Note("start");
        co_await NextFrame();
        Note("next frame");
        co_await WaitSeconds(0.5f);
        Note("half a second");
        co_await WaitSeconds(0.0f);
        Note("zero wait");
    }

    // The name is taken by value so that the coroutine frame keeps its own copy; a reference to
    // the caller's temporary would dangle after the first suspension.
    Routine Later(std::string name) {
        EndNote end{journal, name + " ended"};
        co_await WaitSeconds(1.0f);
        Note(name + " resumed");
    }

    // Stopping from within does not cut the routine off on the spot: it runs on to its next
    // co_await and is destroyed there, so the last note is not reached.
    Routine StopsItself() {
        EndNote end{journal, "stopper ended"};
        Engine::Current().Routines().StopAll(this);
        Note("after StopAll");
        co_await NextFrame();
        Note("never");
    }

protected:
    void Start() override {
        if (startOnStart) Engine::Current().Routines().Start(this, Steps());
    }
};

class RoutineRunnerTest : public ::testing::Test {
protected:
    Owner* MakeOwner(const std::string& name) {
        auto* owner = world.Create(name)->AddComponent<Owner>();
        owner->journal = &journal;
        return owner;
    }
    RoutineRunner& Routines() { return world.Engine().Routines(); }

    // Declared before the world and so destroyed after it, which leaves the journal valid for end
    // notes written while the world is torn down.
    std::vector<std::string> journal;
    TestWorld world;
};

TEST_F(RoutineRunnerTest, WaitsCountGameTimeFromTheFrameAfterTheyBegin) {
    // Started from a component's Start (frame 1, step 3), as game code does.
    MakeOwner("owner")->startOnStart = true;
    world.Advance(6, kRoutineFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"start@1", "next frame@2", "half a second@4", "zero wait@5"}));
    EXPECT_EQ(Routines().Count(), 0u);

    // Game time: at half speed a one-second wait takes eight quarter-second frames (7 to 14).
    journal.clear();
    // Each frame now adds 0.125 s of game time. Six frames have passed, so the seven below reach
    // frame 13 without a note and the eighth completes the second.
    world.Engine().GetTime().timeScale = 0.5f;
    Owner* slow = MakeOwner("slow");
    Routines().Start(slow, slow->Later("slow"));
    world.Advance(7, kRoutineFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{}));
    world.Advance(1, kRoutineFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"slow resumed@14", "slow ended"}));
}

TEST_F(RoutineRunnerTest, RoutinesEndWithTheirOwnerAndStopAllEndsOnlyThatOwners) {
    Owner* doomed = MakeOwner("doomed");
    Owner* stopped = MakeOwner("stopped");
    Owner* kept = MakeOwner("kept");
    Routines().Start(doomed, doomed->Later("doomed"));
    Routines().Start(stopped, stopped->Later("stopped"));
    Routines().Start(kept, kept->Later("kept"));
    EXPECT_EQ(Routines().Count(), 3u);

    world.Advance(1, kRoutineFrame);
    // Destroy takes effect later, while StopAll on the next line destroys its routine at once, so
    // "stopped ended" is the sole entry so far.
    world.Engine().Destroy(doomed->gameObject());
    Routines().StopAll(stopped);
    EXPECT_EQ(journal, (std::vector<std::string>{"stopped ended"})) << "a stopped routine ends at once";
    world.Advance(1, kRoutineFrame);  // the owner is deleted at the end of this frame
    world.Advance(1, kRoutineFrame);  // ...and its routine destroyed at the next update, not resumed
    EXPECT_EQ(journal, (std::vector<std::string>{"stopped ended", "doomed ended"}));
    world.Advance(3, kRoutineFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"stopped ended", "doomed ended", "kept resumed@4", "kept ended"}));
    EXPECT_EQ(Routines().Count(), 0u);
}

TEST_F(RoutineRunnerTest, ARoutineMayStopItselfWhileItRuns) {
    Owner* owner = MakeOwner("owner");
    const RoutineId id = Routines().Start(owner, owner->StopsItself());
    // Start runs a routine up to its first suspension before returning, so this one is over by
    // then and gets the id 0. Its notes are there before any frame, hence "@0".
    EXPECT_EQ(id, 0u) << "it ended at its first suspension";
    EXPECT_EQ(journal, (std::vector<std::string>{"after StopAll@0", "stopper ended"}));
    world.Advance(2, kRoutineFrame);
    EXPECT_EQ(journal.size(), 2u);
}

}  // namespace
