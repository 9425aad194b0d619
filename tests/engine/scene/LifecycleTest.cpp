/*
 * Checks when component hooks run, how activation and parenting act on them, and how timers call
 * methods by name. A recording component appends each hook it receives to a log owned by the
 * fixture, reached through a global pointer because the engine makes the component. Tests change
 * the object tree, advance the world and compare the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/TimerService.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// The hooks write here; the world outlives each test body, so its teardown writes here too.
std::vector<std::string>* journal = nullptr;

class Recorder : public Component {
public:
    // Still "r" while AddComponent runs Awake and OnEnable on an active object, since a test can
    // rename the component only once that call returns.
    std::string tagName = "r";
    int calls = 0;
    void Ping() { ++calls; }

    // Registers Ping under a string, the name the timer test passes to Invoke and CancelInvoke.
    template <class B>
    static void Describe(B& t) {
        t.Method("Ping", &Recorder::Ping);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        if (journal) journal->push_back(tagName + "." + hook);
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal = &log;
        TypeRegistry::Instance().Add<Recorder>("Recorder");
    }
    // This body runs before the members are destroyed, so hooks run by the world's teardown find a
    // null journal and record nothing.
    ~LifecycleTest() override { journal = nullptr; }
    std::vector<std::string> log;
    TestWorld world;
};

TEST_F(LifecycleTest, HooksRunInOrderAndInactiveObjectsWaitForActivation) {
    GameObject* a = world.Create("a");
    a->AddComponent<Recorder>()->tagName = "a";  // Awake/OnEnable at once on a live active object
    GameObject* b = world.Create("b");
    // Must come before AddComponent: on an active object Awake would run at once.
    b->SetActive(false);
    b->AddComponent<Recorder>()->tagName = "b";
    world.Advance();
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "a.Start", "a.Update"}));

    log.clear();
    b->SetActive(true);
    world.Advance();
    // b starts before a updates, although a comes first in the update order.
    EXPECT_EQ(log, (std::vector<std::string>{"b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update"}));

    log.clear();
    world.Engine().Destroy(a);
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    Ref<GameObject> ref(a);
    world.Advance();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "b.Update", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenAndPathLookupSeesInactive) {
    GameObject* root = world.Create("Steps");
    GameObject* child = world.Create("StepFlat", root);
    GameObject* leaf = world.Create("Objects", child);
    leaf->AddComponent<Recorder>()->tagName = "leaf";
    child->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_EQ(root->transform()->Find("StepFlat/Objects"), leaf->transform());
    EXPECT_EQ(root->transform()->Find("StepFlat/Missing"), nullptr);
    EXPECT_EQ(log.back(), "leaf.OnDisable");
}

TEST_F(LifecycleTest, SetParentKeepsWorldPlacementAndRunsNoHooksForAnActiveMove) {
    GameObject* p1 = world.Create("p1");
    p1->transform()->SetLocalPosition({1, 2, 3});
    GameObject* p2 = world.Create("p2");
    p2->transform()->SetLocalScale({2, 2, 2});
    p2->transform()->SetLocalEulerAngles({0, 90, 0});
    GameObject* c = world.Create("c", p1);
    c->AddComponent<Recorder>()->tagName = "c";
    c->transform()->SetLocalPosition({1, 0, 0});
    // Drops the entries from adding the component, so that only SetParent can fill the log.
    log.clear();
    c->transform()->SetParent(p2->transform());
    EXPECT_TRUE(log.empty());
    const Vec3 p = c->transform()->position();
    // Under p1 the child stood at (1, 2, 3) + (1, 0, 0) = (2, 2, 3), and it must stay there
    // despite p2's scale and rotation.
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 3.0f, 1e-5f);
    EXPECT_EQ(c->parent(), p2);
}

TEST_F(LifecycleTest, TimersCallMethodsByNameAndCancelByName) {
    GameObject* o = world.Create("o");
    auto* r = o->AddComponent<Recorder>();
    world.Engine().Timers().Invoke(r, "Ping", 0.5f);
    world.Engine().Timers().Invoke(r, "Ping", 0.1f);
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(r->calls, 1);
    // The 0.1 s call has run by now; this must drop the 0.5 s one, or the next second would raise
    // the count to 2.
    world.Engine().Timers().CancelInvoke(r, "Ping");
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(r->calls, 1);
}

}  // namespace
