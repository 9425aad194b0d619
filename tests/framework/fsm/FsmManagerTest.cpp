/*
 * Creates state machines through an FsmManager and checks lookup, update order, and creation or
 * destruction in the middle of an update. Each Kiln points at the fixture's journal, and its
 * Firing state writes the owner's name there, so the journal shows which machines ran and in what
 * order. A test can also hang a callback on a state to act on the manager from inside an update.
 * The fixture owns the kilns and states, so they can be inspected after their machine is gone.
 */
#include "framework/fsm/FsmManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace framework {
namespace {

struct Kiln {
    std::string name;
    std::vector<std::string>* journal = nullptr;
};
struct Wheel {};

// Notes each update in the journal and runs what a test asks of it.
struct Firing : FsmState<Kiln> {
    // The entry is written before the callback runs because the callback may destroy this very
    // machine. Nothing of the fsm is touched afterwards.
    void OnUpdate(IFsm<Kiln>& fsm, float, float) override {
        fsm.Owner()->journal->push_back(fsm.Owner()->name);
        if (onUpdate) onUpdate();
    }
    void OnLeave(IFsm<Kiln>&, bool isShutdown) override { leftForShutdown = isShutdown; }
    std::function<void()> onUpdate;
    bool leftForShutdown = false;
};

struct Spinning : FsmState<Wheel> {};

class FsmManagerTest : public ::testing::Test {
protected:
    // A running kiln fsm named `name` with one Firing state.
    IFsm<Kiln>* Make(const std::string& name) {
        // The machine keeps pointers to the kiln and the state. A deque leaves existing elements
        // in place when it grows at the end, whereas a vector could move them and leave those
        // pointers dangling.
        Kiln& kiln = kilns.emplace_back(Kiln{name, &journal});
        Firing& state = states.emplace_back();
        IFsm<Kiln>* fsm = manager.CreateFsm<Kiln>(name, &kiln, {&state});
        // A refused name gives null, so there is nothing to start. The kiln and state added above
        // stay in the deques, so indexes follow the calls to Make, failed ones included.
        if (fsm) fsm->Start<Firing>();
        return fsm;
    }
    // Dereferences both lookups unchecked, so the named machine must exist.
    Firing& StateOf(const std::string& name) { return *manager.GetFsm<Kiln>(name)->GetState<Firing>(); }

    // Owners and states outlive the manager, which leaves the states when it goes.
    std::vector<std::string> journal;
    std::deque<Kiln> kilns;
    std::deque<Firing> states;
    FsmManager manager;
};

TEST_F(FsmManagerTest, FsmsAreKeptByOwnerTypeAndName) {
    IFsm<Kiln>* fsm = Make("big");
    ASSERT_NE(fsm, nullptr);
    // The same name under another owner type is another fsm.
    Wheel wheel;
    Spinning spinning;
    ASSERT_NE(manager.CreateFsm<Wheel>("big", &wheel, {&spinning}), nullptr);

    EXPECT_TRUE(manager.HasFsm<Kiln>("big"));
    EXPECT_EQ(manager.GetFsm<Kiln>("big"), fsm);
    EXPECT_FALSE(manager.HasFsm<Kiln>("small"));
    EXPECT_EQ(manager.Count(), 2);
    EXPECT_NE(fsm->FullName().find("Kiln.big"), std::string::npos);

    engine::LogCapture log;
    EXPECT_EQ(Make("big"), nullptr);
    EXPECT_TRUE(log.Contains("already exists"));

    EXPECT_TRUE(manager.DestroyFsm<Kiln>("big"));
    EXPECT_FALSE(manager.HasFsm<Kiln>("big"));
    EXPECT_FALSE(manager.DestroyFsm<Kiln>("big"));
    EXPECT_TRUE(manager.DestroyFsm<Wheel>("big"));
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(FsmManagerTest, UpdateRunsEveryFsmOnceInCreationOrder) {
    Make("a");
    // Takes b out of the manager's Update, so it runs only when UpdateFsm is called for it.
    Make("b")->SetManualUpdate(true);
    Make("c");

    manager.Update(0.1f, 0.1f);
    manager.Update(0.1f, 0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "c", "a", "c"}));
    // Two updates of 0.1 add up, because the machine stays in one state.
    EXPECT_FLOAT_EQ(manager.GetFsm<Kiln>("a")->CurrentStateTime(), 0.2f);

    manager.UpdateFsm(*manager.GetFsm<Kiln>("b"), 0.1f, 0.1f);
    EXPECT_EQ(journal.back(), "b");
}

TEST_F(FsmManagerTest, DestroyingAndCreatingDuringUpdateIsSafe) {
    Make("a");
    Make("b");
    Make("c");
    // a destroys itself and c, which has not been updated yet this frame, and creates another.
    StateOf("a").onUpdate = [&] {
        EXPECT_TRUE(manager.DestroyFsm<Kiln>("a"));
        EXPECT_TRUE(manager.DestroyFsm(manager.GetFsm<Kiln>("c")));
        Make("late");
    };

    manager.Update(0.1f, 0.1f);
    // Machine b still runs although its neighbours on both sides were destroyed. The name c is
    // absent because it went before its turn, and "late" waits for the next Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(manager.Count(), 2);
    // Indexes follow creation: 0 is a and 2 is c, both left with the shutdown flag set.
    EXPECT_TRUE(states[0].leftForShutdown);
    EXPECT_TRUE(states[2].leftForShutdown);

    journal.clear();
    manager.Update(0.1f, 0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "late"}));
}

// Calls Shutdown directly, so the result can be checked while the manager still exists.
TEST_F(FsmManagerTest, ShutdownLeavesEveryRunningState) {
    Make("a");
    Make("b");
    manager.Shutdown();
    EXPECT_TRUE(states[0].leftForShutdown);
    EXPECT_TRUE(states[1].leftForShutdown);
    EXPECT_EQ(manager.Count(), 0);
}

}  // namespace
}  // namespace framework
