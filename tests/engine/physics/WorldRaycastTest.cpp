/*
 * Casts rays through a whole world of game objects and checks which collider is reported and
 * where. Each test places colliders along the z axis in a fresh world, so the expected distances
 * are plain differences of z. They cover the choice between several colliders, starts inside one,
 * and mesh colliders whose mesh or scale changes after setup.
 */
#include <gtest/gtest.h>

#include "engine/mesh/MeshGenerators.h"
#include "engine/physics/Colliders.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

class WorldRaycastTest : public ::testing::Test {
protected:
    TestWorld world;
    Physics& physics() { return world.Engine().GetPhysics(); }

    // The collider keeps its default size, a unit cube around the object: a box placed at z = 5
    // has its near face at 4.5.
    GameObject* Box(const std::string& name, Vec3 at) {
        GameObject* o = world.Create(name);
        o->transform()->SetPosition(at);
        o->AddComponent<BoxCollider>();
        return o;
    }
};

TEST_F(WorldRaycastTest, NearestColliderWinsAndInactiveOrTriggerOnesAreIgnored) {
    // Created before the nearer box, so returning the first collider found would fail. The hidden
    // and trigger boxes both lie in front of the expected one.
    Box("far", {0, 0, 10});
    GameObject* near = Box("near", {0, 0, 5});
    GameObject* hidden = Box("hidden", {0, 0, 2});
    hidden->SetActive(false);
    Box("trigger", {0, 0, 1})->GetComponent<BoxCollider>()->isTrigger = true;

    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast({0, 0, -5}, {0, 0, 3}, hit)) << "the direction is normalised inside";
    EXPECT_EQ(hit.collider->gameObject(), near);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_FALSE(physics().Raycast({0, 0, -5}, {0, 0, 1}, hit, 9.0f)) << "max distance stops short of the near box";
}

TEST_F(WorldRaycastTest, ARayStartingInsideABoxMissesIt) {
    Box("around", {0, 0, 0});
    GameObject* ahead = Box("ahead", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject(), ahead);
}

TEST_F(WorldRaycastTest, MeshHitsFollowAnInPlaceEditAndScaledObjects) {
    GameObject* wall = world.Create("wall");
    // A quad facing -z (towards the ray's origin) at z = 2, scaled so its world distance changes.
    auto mesh = MeshGen::Quad(2.0f, 2.0f);
    wall->transform()->SetPosition({0, 0, 2});
    auto* collider = wall->AddComponent<MeshCollider>();
    collider->SetSharedMesh(mesh);

    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast({0, 0, -1}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    EXPECT_EQ(hit.collider, collider);

    // Push every vertex 1 further along +z in place: the next cast sees the new surface.
    auto vertices = mesh->Vertices();
    for (auto& v : vertices) v.z += 1.0f;
    // The loop changed a local copy, so it has to be handed back. The collider is not given the
    // mesh again.
    mesh->SetVertices(vertices);
    ASSERT_TRUE(physics().Raycast({0, 0, -1}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);

    // The scale moves the surface only because the vertices now sit off the local origin: 2 + 1 *
    // 2 = 4.
    wall->transform()->SetLocalScale({1, 1, 2});
    ASSERT_TRUE(physics().Raycast({0, 0, -1}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-4f) << "local z 1 at scale 2 lies at world z 4";

    // From behind, the quad's back face is never hit.
    EXPECT_FALSE(physics().Raycast({0, 0, 10}, {0, 0, -1}, hit));
}

}  // namespace
