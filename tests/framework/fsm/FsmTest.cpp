/*
 * Drives one Fsm from creation through start, state changes and updates to shutdown, and checks
 * the order in which hooks run. The states write each hook into their owner's journal, and tests
 * compare that list. Wedging stays put, Throwing moves on after a second and Centering moves on as
 * soon as it is entered. The machine borrows its states: the test creates them, shuts the machine
 * down and then releases those that came from the reference pool.
 */
#include "framework/fsm/Fsm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/ReferencePool.h"
#include "tests/framework/PoolFixture.h"

namespace framework {
namespace {

struct Potter {
    std::vector<std::string> journal;
};

// Writes every hook into the owner's journal as "<State>.<Hook>".
template <class TSelf>
struct JournalState : FsmState<Potter> {
    void OnInit(IFsm<Potter>& fsm) override { Note(fsm, "Init"); }
    void OnEnter(IFsm<Potter>& fsm) override { Note(fsm, "Enter"); }
    void OnUpdate(IFsm<Potter>& fsm, float, float) override { Note(fsm, "Update"); }
    void OnLeave(IFsm<Potter>& fsm, bool isShutdown) override { Note(fsm, isShutdown ? "Leave(shutdown)" : "Leave"); }
    void OnDestroy(IFsm<Potter>& fsm) override { Note(fsm, "Destroy"); }
    // Sets a flag in place of resetting fields, so a test can tell whether the state was released
    // to the pool.
    void Clear() override { cleared = true; }
    void Note(IFsm<Potter>& fsm, const char* hook) {
        // TSelf is still incomplete while this base is instantiated, but a member body is compiled
        // later, when kName is known.
        fsm.Owner()->journal.push_back(std::string(TSelf::kName) + "." + hook);
    }
    bool cleared = false;
};

struct Wedging : JournalState<Wedging> {
    static constexpr const char* kName = "Wedging";
};

// Moves on by itself once it has been in the state for a second.
struct Throwing : JournalState<Throwing> {
    static constexpr const char* kName = "Throwing";
    void OnUpdate(IFsm<Potter>& fsm, float elapse, float real) override {
        // Runs first so that the journal shows the update ahead of the leave it may cause.
        JournalState::OnUpdate(fsm, elapse, real);
        // The time already includes the current update: after two steps of 0.5 it reads 1.0 and
        // the change happens in the second.
        if (fsm.CurrentStateTime() >= 1.0f) ChangeState<Wedging>(fsm);
    }
};

// Passes straight through to Throwing from its own OnEnter.
struct Centering : JournalState<Centering> {
    static constexpr const char* kName = "Centering";
    void OnEnter(IFsm<Potter>& fsm) override {
        // Notes the entry before asking for the change, so Enter comes ahead of Leave in the
        // journal.
        JournalState::OnEnter(fsm);
        ChangeState<Throwing>(fsm);
    }
};

using Journal = std::vector<std::string>;

class FsmTest : public testing::PoolFixture {
protected:
    Potter potter;
};

TEST_F(FsmTest, HooksRunInLifecycleOrder) {
    // Declared before the fsm and so destroyed after it, since the machine keeps pointers to its
    // states.
    Wedging wedging;
    Throwing throwing;
    auto fsm = Fsm<Potter>::Create("wheel", &potter, {&wedging, &throwing});
    ASSERT_TRUE(fsm);
    // Create initialises the states in list order but enters none; that waits for Start.
    EXPECT_EQ(potter.journal, (Journal{"Wedging.Init", "Throwing.Init"}));
    EXPECT_FALSE(fsm->IsRunning());

    potter.journal.clear();
    ASSERT_TRUE(fsm->Start<Throwing>());
    fsm->Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.5f);
    fsm->Update(0.5f, 0.5f);  // reaches a second and changes to Wedging
    EXPECT_EQ(fsm->CurrentState(), &wedging);
    // The state time starts again from zero with the change, dropping the second spent in
    // Throwing.
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.0f);
    EXPECT_NE(fsm->CurrentStateName().find("Wedging"), std::string::npos);
    fsm->Shutdown();

    // Wedging has no Update entry, so a state entered during an update is not updated in that same
    // call. At shutdown the current state is left before any is destroyed, and destruction follows
    // list order, not the order of use.
    EXPECT_EQ(potter.journal,
              (Journal{"Throwing.Enter", "Throwing.Update", "Throwing.Update", "Throwing.Leave", "Wedging.Enter",
                       "Wedging.Leave(shutdown)", "Wedging.Destroy", "Throwing.Destroy"}));
    EXPECT_TRUE(fsm->IsDestroyed());
    EXPECT_FALSE(fsm->IsRunning());
    // The fsm does not release its states; their creator does.
    EXPECT_FALSE(wedging.cleared);
}

TEST_F(FsmTest, ChangingStateFromOnEnterEntersTheNextOne) {
    Centering centering;
    Throwing throwing;
    auto fsm = Fsm<Potter>::Create("", &potter, {&centering, &throwing});
    potter.journal.clear();
    fsm->Start<Centering>();
    // The change asked for inside OnEnter is complete when Start returns, with no Update needed.
    EXPECT_EQ(fsm->CurrentState(), &throwing);
    EXPECT_EQ(potter.journal, (Journal{"Centering.Enter", "Centering.Leave", "Throwing.Enter"}));
}

TEST_F(FsmTest, PooledStatesAreReusedClearedForTheNextFsm) {
    auto* wedging = ReferencePool::Acquire<Wedging>();
    auto* throwing = ReferencePool::Acquire<Throwing>();
    auto fsm = Fsm<Potter>::Create("first", &potter, {wedging, throwing});
    fsm->Start<Wedging>();
    fsm->SetData("Clay", 3);
    // Must come before the releases: the machine still uses its states until then, and a released
    // state is cleared and may be handed to someone else.
    fsm->Shutdown();
    EXPECT_FALSE(fsm->HasData("Clay"));
    ReferencePool::Release(wedging);
    ReferencePool::Release(throwing);
    EXPECT_TRUE(wedging->cleared);

    auto* wedgingAgain = ReferencePool::Acquire<Wedging>();
    auto* throwingAgain = ReferencePool::Acquire<Throwing>();
    EXPECT_EQ(wedgingAgain, wedging);
    EXPECT_EQ(throwingAgain, throwing);
    // Clear() set the flag at release and nothing resets it on acquire, so it is put back by hand.
    wedgingAgain->cleared = false;
    // The list order is swapped this time, which shows that GetState finds a state by its type and
    // not by its position.
    auto second = Fsm<Potter>::Create("second", &potter, {throwingAgain, wedgingAgain});
    EXPECT_EQ(second->GetState<Wedging>(), wedging);
    // Shutdown also works on a machine that was created but not started.
    second->Shutdown();
    ReferencePool::Release(wedgingAgain);
    ReferencePool::Release(throwingAgain);
}

TEST_F(FsmTest, CreateRefusesBadStateLists) {
    Wedging wedging;
    Wedging otherWedging;
    struct Case {
        Potter* owner;
        std::vector<FsmState<Potter>*> states;
        const char* message;
    };
    // States are looked up by type, so two of the same type could not be told apart. The index in
    // the null message counts from zero.
    const Case cases[] = {
        {&potter, {&wedging, &otherWedging}, "two states of type"},
        {&potter, {}, "without states"},
        {&potter, {&wedging, nullptr}, "state 1 is null"},
        {nullptr, {&wedging}, "without an owner"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(Fsm<Potter>::Create("bad", c.owner, c.states), nullptr) << c.message;
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
    }
    // Two of the lists begin with a usable state, so an empty journal means the list is checked in
    // full before the first OnInit.
    EXPECT_TRUE(potter.journal.empty());  // nothing was initialised
}

TEST_F(FsmTest, MisusedTransitionsAreRefusedAndLeaveTheStateAlone) {
    Wedging wedging;
    Throwing throwing;
    // Throwing is left out of the list, so this machine does not know that type although an object
    // of it exists.
    auto fsm = Fsm<Potter>::Create("wheel", &potter, {&wedging});
    engine::LogCapture log;
    // Before Start there is no current state to leave, so a change is refused.
    EXPECT_FALSE(fsm->ChangeState<Wedging>());
    EXPECT_TRUE(log.Contains("is not running"));
    // The failed start must not count as running, since a valid Start is expected to succeed
    // below.
    EXPECT_FALSE(fsm->Start<Throwing>());
    EXPECT_TRUE(log.Contains("has no state"));

    ASSERT_TRUE(fsm->Start<Wedging>());
    EXPECT_FALSE(fsm->Start<Wedging>());
    EXPECT_TRUE(log.Contains("already running"));
    EXPECT_FALSE(fsm->ChangeState<Throwing>());
    EXPECT_EQ(fsm->CurrentState(), &wedging);
    EXPECT_FALSE(fsm->HasState<Throwing>());
    EXPECT_EQ(fsm->GetState<Throwing>(), nullptr);

    fsm->Shutdown();
    // Shutdown is final: the machine cannot be started again, even with a state it once held.
    EXPECT_FALSE(fsm->Start<Wedging>());
    EXPECT_TRUE(log.Contains("is destroyed"));
}

TEST_F(FsmTest, DataTravelsBetweenStates) {
    Wedging wedging;
    auto fsm = Fsm<Potter>::Create("wheel", &potter, {&wedging});
    fsm->SetData("NextSceneId", 2);
    fsm->SetData("GameMode", uint8_t{1});
    // Reads through the interface type that hooks receive, so the data is seen as a state would
    // see it.
    IFsm<Potter>& seenByState = *fsm;
    EXPECT_EQ(seenByState.GetData<int32_t>("NextSceneId"), 2);
    EXPECT_EQ(seenByState.GetDataOr<uint8_t>("GameMode", 0), 1);
    EXPECT_TRUE(seenByState.RemoveData("GameMode"));
    EXPECT_FALSE(seenByState.HasData("GameMode"));
}

}  // namespace
}  // namespace framework
