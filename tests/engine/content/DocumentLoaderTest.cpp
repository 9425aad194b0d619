// Building object trees from documents: structure, fields, references, and waking on attach.
#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace engine;
using content_test::FixtureRoot;
using content_test::TestAwakeRecorder;
using content_test::TestLink;

// The library is declared after the world, so it is destroyed first. It is also constructed before
// SetUp registers the types, which is early enough because the documents are read only inside the
// tests.
class DocumentLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { content_test::RegisterContentTestTypes(); }
    testing_support::TestWorld world;
    ContentLibrary library{FixtureRoot("good")};
};

// Walks a slash-separated path of names down from the parent and gives null if it leads nowhere.
// Several callers use the result at once, so a renamed fixture object would crash those tests
// instead of failing an expectation.
GameObject* Child(GameObject* parent, const char* path) {
    Transform* t = parent->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

TEST_F(DocumentLoaderTest, TemplateBuildsADetachedTreeWithItsObjectsAndFields) {
    auto result = library.InstantiateTemplate("Rig");
    ASSERT_TRUE(result.Ok()) << result.ErrorText();
    // The result keeps ownership of the tree; this pointer is good only as long as the result
    // lives and has not been moved from.
    GameObject* rig = result.value.get();
    ASSERT_NE(rig, nullptr);
    EXPECT_FALSE(rig->IsLive());
    EXPECT_EQ(rig->name(), "Rig");
    EXPECT_EQ(rig->layer, 3);
    EXPECT_EQ(rig->tag, "Player");
    EXPECT_EQ(rig->transform()->localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(rig->transform()->localScale(), Vec3(2));
    // Euler degrees: 90 about y turns the forward axis onto +x.
    const Vec3 forward = rig->transform()->localRotation() * kForward;
    // A tolerance is needed because the sine and cosine of 90 degrees do not come out exact in
    // floats.
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);

    ASSERT_NE(Child(rig, "Arm/Hand"), nullptr);
    EXPECT_FALSE(Child(rig, "Arm/Hand")->activeSelf());
    auto* camera = Child(rig, "Eye")->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->enabled());
    EXPECT_FLOAT_EQ(camera->fieldOfView, 35.0f);
    EXPECT_EQ(camera->clearFlags, ClearMode::Color);
    // The camera has its fields already but has not woken, since nothing has attached the tree to
    // a scene.
    EXPECT_FALSE(camera->awoken());
}

// Both copies stay alive together, and each link is compared with the objects of its own rig. A
// reference that pointed into the template or into the other copy would fail for at least one of
// them.
TEST_F(DocumentLoaderTest, TemplateReferencesResolveInsideTheirOwnCopy) {
    auto first = library.InstantiateTemplate("Rig");
    auto second = library.InstantiateTemplate("Rig");
    ASSERT_TRUE(first.Ok() && second.Ok()) << first.ErrorText() << second.ErrorText();
    for (GameObject* rig : {first.value.get(), second.value.get()}) {
        auto* link = rig->GetComponent<TestLink>();
        ASSERT_NE(link, nullptr);
        EXPECT_FLOAT_EQ(link->speed, 4.5f);
        // Forward references (to children listed after the component) resolve too.
        EXPECT_EQ(link->target.Get(), Child(rig, "Arm/Hand"));
        EXPECT_EQ(link->camera.Get(), Child(rig, "Eye")->GetComponent<Camera>());
        // A null entry keeps its place in the list, hence four targets and not three. The
        // assertion also guards the indexing below.
        ASSERT_EQ(link->targets.size(), 4u);
        EXPECT_EQ(link->targets[0].Get(), rig);                // "."
        EXPECT_EQ(link->targets[1].Get(), Child(rig, "Arm"));  // the root named first
        EXPECT_EQ(link->targets[2].Get(), Child(rig, "Eye"));  // a plain string path
        EXPECT_FALSE(link->targets[3]);                        // null
        ASSERT_TRUE(link->maybeTarget.has_value());
        EXPECT_EQ(link->maybeTarget->Get(), Child(rig, "Arm"));
    }
}

// A scene has several roots, so the first name of a path picks the root and the rest leads down
// from it. The link on A reaches objects of the second root, so references must be resolved across
// the whole document and not root by root.
TEST_F(DocumentLoaderTest, SceneReferencesStartWithARootName) {
    auto result = library.LoadScene("TwoRoots");
    ASSERT_TRUE(result.Ok()) << result.ErrorText();
    ASSERT_EQ(result.value.size(), 2u);
    GameObject* a = result.value[0].get();
    GameObject* b = result.value[1].get();
    EXPECT_EQ(a->name(), "A");
    auto* link = a->GetComponent<TestLink>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->target.Get(), Child(b, "Inner"));
    EXPECT_EQ(link->camera.Get(), b->GetComponent<Camera>());
    ASSERT_EQ(link->targets.size(), 2u);
    EXPECT_EQ(link->targets[0].Get(), a);
    EXPECT_EQ(link->targets[1].Get(), b);
}

TEST_F(DocumentLoaderTest, FieldsAndReferencesAreSetBeforeAwake) {
    auto result = library.InstantiateTemplate("Waking");
    ASSERT_TRUE(result.Ok()) << result.ErrorText();
    // The plain pointers are taken before the tree is moved into the scene. The move empties the
    // result, but the objects stay where they are, so the pointers can still be used afterwards.
    GameObject* root = result.value.get();
    auto* rootRecorder = root->GetComponent<TestAwakeRecorder>();
    auto* childRecorder = Child(root, "Child")->GetComponent<TestAwakeRecorder>();
    auto* sleeperRecorder = Child(root, "Sleeper")->GetComponent<TestAwakeRecorder>();
    ASSERT_TRUE(rootRecorder && childRecorder && sleeperRecorder);
    EXPECT_EQ(rootRecorder->awakeCount, 0) << "no hook runs while the tree is detached";

    // Attaching wakes the tree during this very call: the counts below are read without a tick in
    // between.
    world.TestScene().AddRoot(std::move(result.value));

    EXPECT_EQ(rootRecorder->awakeCount, 1);
    EXPECT_EQ(rootRecorder->enableCount, 1);
    // The recorder holds what it saw when it woke. Reading the component's fields now would not
    // show whether they were set before or after the hook ran.
    EXPECT_FLOAT_EQ(rootRecorder->speedAtAwake, 2.5f);
    EXPECT_EQ(rootRecorder->targetAtAwake, Child(root, "Child"));
    // A disabled component wakes but is not enabled; one on an inactive object waits.
    EXPECT_EQ(childRecorder->awakeCount, 1);
    EXPECT_EQ(childRecorder->enableCount, 0);
    EXPECT_FLOAT_EQ(childRecorder->speedAtAwake, 1.0f);
    // Nothing activates the sleeper in this test, so its count stays at zero.
    EXPECT_EQ(sleeperRecorder->awakeCount, 0);
}

TEST_F(DocumentLoaderTest, RectObjectsGetARectTransformWithTheirLayout) {
    auto result = library.InstantiateTemplate("UI/Panel");
    ASSERT_TRUE(result.Ok()) << result.ErrorText();
    ASSERT_TRUE(result.value->transform()->IsRect());
    EXPECT_EQ(result.value->layer, 5) << "layers by name";
    // The cast gives null if the child got a plain transform, so the assertion below tests the
    // kind of transform before its layout is read.
    auto* badge = dynamic_cast<RectTransform*>(Child(result.value.get(), "Badge")->transform());
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->anchorMin(), Vec2(0.5f, 1.0f));
    EXPECT_EQ(badge->anchorMax(), Vec2(0.5f, 1.0f));
    EXPECT_EQ(badge->pivot(), Vec2(0.5f, 1.0f));
    EXPECT_EQ(badge->sizeDelta(), Vec2(200.0f, 80.0f));
    EXPECT_EQ(badge->anchoredPosition(), Vec2(10.0f, -20.0f));
    EXPECT_EQ(badge->localScale(), Vec3(0.5f, 0.5f, 1.0f));
}

}  // namespace
