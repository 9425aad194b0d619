/*
 * Runs two small procedures through a ProcedureManager and checks its life cycle: initialize,
 * start, switch on update, shut down. The manager puts its procedures into an fsm held by the
 * FsmManager, so the tests also check who updates that fsm and what happens when either side ends
 * it. The procedures come from the ReferencePool and belong to the fixture, which releases them
 * after the manager has let go. They report through a shared journal and an update counter.
 */
#include "framework/procedure/ProcedureManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/ReferencePool.h"
#include "tests/framework/PoolFixture.h"

namespace framework {
namespace {

// Shared by the procedures, which have no link to the fixture. SetUp empties it, or entries of an
// earlier test would show up in the next one.
std::vector<std::string> journal;

struct ProcedureMenu : ProcedureBase {
    void OnEnter(ProcedureOwner&) override { journal.push_back("Menu.Enter"); }
    void OnUpdate(ProcedureOwner&, float, float) override { ++updates; }
    void OnLeave(ProcedureOwner&, bool isShutdown) override {
        journal.push_back(isShutdown ? "Menu.Leave(shutdown)" : "Menu.Leave");
    }
    void Clear() override { updates = 0; }
    int updates = 0;
};

// Picks the next scene and hands over to the menu on its first update.
struct ProcedureLaunch : ProcedureBase {
    void OnEnter(ProcedureOwner& owner) override {
        journal.push_back("Launch.Enter");
        owner.SetData("NextSceneId", 1);
        // The type is spelled out to match the GetData<uint8_t> that reads it back; a plain 2
        // would be an int.
        owner.SetData("GameMode", uint8_t{2});
    }
    void OnUpdate(ProcedureOwner& owner, float, float) override { ChangeProcedure<ProcedureMenu>(owner); }
};

class ProcedureManagerTest : public testing::PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        journal.clear();
        launch = ReferencePool::Acquire<ProcedureLaunch>();
        menu = ReferencePool::Acquire<ProcedureMenu>();
    }
    void TearDown() override {
        // Comes before the releases, so that the manager no longer uses the procedures when they
        // go back to the pool. It also runs after a test that has already shut the manager down,
        // so a second call must be harmless.
        procedures.Shutdown();
        ReferencePool::Release(launch);
        ReferencePool::Release(menu);
        PoolFixture::TearDown();
    }

    // Declared before the manager that uses it, and so destroyed after it.
    FsmManager fsmManager;
    ProcedureManager procedures;
    ProcedureLaunch* launch = nullptr;
    ProcedureMenu* menu = nullptr;
};

TEST_F(ProcedureManagerTest, ProceduresRunAsOneFsmDrivenByTheManager) {
    ASSERT_TRUE(procedures.Initialize(fsmManager, {launch, menu}));
    // Initialize only sets the procedures up; none is current until one is started.
    EXPECT_EQ(procedures.CurrentProcedure(), nullptr);
    ASSERT_TRUE(procedures.StartProcedure<ProcedureLaunch>());
    EXPECT_EQ(procedures.CurrentProcedure(), launch);

    // The first update runs Launch, which asks for the menu, and the switch is complete when the
    // call returns.
    procedures.Update(0.1f, 0.1f);
    EXPECT_EQ(procedures.CurrentProcedure(), menu);
    EXPECT_EQ(procedures.GetProcedure<ProcedureMenu>(), menu);
    EXPECT_TRUE(procedures.HasProcedure<ProcedureLaunch>());
    EXPECT_EQ(procedures.ProcedureFsm()->GetData<int32_t>("NextSceneId"), 1);
    EXPECT_EQ(procedures.ProcedureFsm()->GetData<uint8_t>("GameMode"), uint8_t{2});

    // The FsmManager holds the fsm but leaves its updates to the procedure manager.
    EXPECT_TRUE(fsmManager.HasFsm<ProcedureManager>());
    fsmManager.Update(0.1f, 0.1f);
    // Still 0 for two reasons: the FsmManager skipped this fsm, and the update that switched to
    // the menu did not also update it.
    EXPECT_EQ(menu->updates, 0);
    procedures.Update(0.25f, 0.25f);
    EXPECT_EQ(menu->updates, 1);
    // The time counts from entering the menu: 0.25, without the 0.1 of the update that made the
    // switch.
    EXPECT_FLOAT_EQ(procedures.CurrentProcedureTime(), 0.25f);

    procedures.Shutdown();
    EXPECT_EQ(journal, (std::vector<std::string>{"Launch.Enter", "Menu.Enter", "Menu.Leave(shutdown)"}));
    EXPECT_FALSE(fsmManager.HasFsm<ProcedureManager>());
    EXPECT_FALSE(procedures.IsInitialized());
    EXPECT_EQ(procedures.CurrentProcedure(), nullptr);
}

TEST_F(ProcedureManagerTest, RefusesSecondInitializeAndUseBeforeIt) {
    engine::LogCapture log;
    EXPECT_FALSE(procedures.StartProcedure<ProcedureLaunch>());
    EXPECT_TRUE(log.Contains("not initialized"));
    // An empty list is refused and leaves the manager uninitialized, so the proper call below can
    // still succeed.
    EXPECT_FALSE(procedures.Initialize(fsmManager, {}));

    ASSERT_TRUE(procedures.Initialize(fsmManager, {launch, menu}));
    EXPECT_FALSE(procedures.Initialize(fsmManager, {launch, menu}));
    EXPECT_TRUE(log.Contains("already initialized"));
}

TEST_F(ProcedureManagerTest, SurvivesItsFsmBeingDestroyedByTheFsmManager) {
    ASSERT_TRUE(procedures.Initialize(fsmManager, {launch, menu}));
    procedures.StartProcedure<ProcedureLaunch>();
    // Destroys the fsm without the procedure manager asking for it. The manager must notice, and
    // report itself uninitialized instead of using a dead fsm.
    fsmManager.Shutdown();

    EXPECT_FALSE(procedures.IsInitialized());
    EXPECT_EQ(procedures.CurrentProcedure(), nullptr);
    procedures.Update(0.1f, 0.1f);
    EXPECT_EQ(menu->updates, 0);
    // A fresh start on the same procedures works.
    ASSERT_TRUE(procedures.Initialize(fsmManager, {launch, menu}));
    EXPECT_TRUE(procedures.StartProcedure<ProcedureMenu>());
}

}  // namespace
}  // namespace framework
