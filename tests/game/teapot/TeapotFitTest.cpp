// The shipped teapots fitted to thrown bodies at the limits of the wheel: every handle and spout
// must meet the body's outer wall on its own side, every lid must sit on the rim over the mouth,
// the bottom must close the foot, and the hole targets must land on the wall once the teapot
// stands in its main pose.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/Constant.h"
#include "game/shaping/Pottery.h"
#include "game/teapot/Hole.h"
#include "game/teapot/Teapot.h"
#include "tests/game/shaping/ShapingFixtures.h"
#include "tests/game/teapot/BodySurface.h"
#include "tests/game/teapot/TeapotStage.h"
#include "tests/game/teapot/ThrownShapes.h"

namespace Kilnvale {
namespace {

using engine::Vec3;
using teapot_test::ExtremeThrows;

struct TeapotType {
    std::string name;  // the template's
    int typeId;
};

// The teapot of every shipped level, read from the content so that a new design is fitted too.
const std::vector<TeapotType>& ShippedTypes() {
    static const std::vector<TeapotType> types = [] {
        auto read = [](const char* file) {
            std::ifstream in(std::string(KILNVALE_SOURCE_DIR "/content/") + file);
            return nlohmann::json::parse(in, nullptr, false);
        };
        const nlohmann::json step = read("templates/Entities/Step.json");
        const nlohmann::json entities = read("tables/Entity.json");
        std::vector<TeapotType> out;
        if (step.is_discarded() || entities.is_discarded()) return out;
        for (const auto& level : step["root"]["components"][0]["configData"])
            for (const auto& row : entities["rows"])
                if (row["Id"] == level["teapotType"])
                    out.push_back({row["AssetName"].get<std::string>(), row["Id"].get<int>()});
        return out;
    }();
    return types;
}

// World tolerance: the teapot stands at scale 0.2, so 1e-5 is 5e-5 of a mesh unit.
constexpr float kOnSurface = 1e-5f;

float MaxLocalX(const engine::GameObject& o) {
    float best = 0.0f;
    if (auto* f = o.GetComponent<engine::MeshFilter>(); f && f->sharedMesh)
        for (const Vec3& v : f->sharedMesh->Vertices()) best = std::max(best, v.x);
    return best;
}

// How far the object's mesh reaches from the body's axis along a horizontal world direction.
float ReachFromAxis(const engine::GameObject& o, const Vec3& axis, const Vec3& along) {
    float best = 0.0f;
    const auto* f = o.GetComponent<engine::MeshFilter>();
    for (const Vec3& v : f->sharedMesh->Vertices())
        best = std::max(best, glm::dot(o.transform()->TransformPoint(v) - axis, along));
    return best;
}

class TeapotFitTest : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    testing_support::TestWorld world;
    shaping_test::OperableScope operable;
    teapot_test::TeapotStage stage{world};
    shaping_test::WheelRig rig{world};
    Teapot* teapot = nullptr;
    float hudiRedius = 0.0f, hukouRedius = 0.0f, hugao = 0.0f;

    void SetUp() override {
        const auto& recipe = ExtremeThrows()[static_cast<std::size_t>(std::get<1>(GetParam()))];
        ASSERT_TRUE(teapot_test::Throw(world, rig, recipe)) << "a stroke's touch missed the vessel";
        {
            engine::LogCapture log;
            teapot = stage.Show(ShippedTypes()[static_cast<std::size_t>(std::get<0>(GetParam()))].typeId);
            for (const auto& r : log.Records())
                if (r.level >= engine::LogLevel::Warning) ADD_FAILURE() << "showing logged: '" << r.message << "'";
        }
        ASSERT_NE(teapot, nullptr) << "the teapot template did not load";
        ASSERT_NE(teapot->Hushen(), nullptr);
        rig.wheel->SetActive(false);  // the wheel step is switched out before the hole step comes in
        rig.pottery->GetMeshInfo(hudiRedius, hukouRedius, hugao);
        EXPECT_NEAR(hudiRedius, recipe.bottom, 1e-4f) << "the throw does not reach the foot it claims";
        EXPECT_NEAR(hukouRedius, recipe.mouth, 1e-4f) << "the throw does not reach the mouth it claims";
        EXPECT_NEAR(rig.pottery->transform()->localScale().y, recipe.scaleY, 1e-4f);
    }

    engine::Transform* Body() const { return teapot->Hushen()->transform(); }
    Vec3 Axis() const { return Body()->position(); }
    // A length along the body's local x, in world units.
    float World(float meshUnits) const { return glm::length(Body()->TransformVector({meshUnits, 0.0f, 0.0f})); }
};

TEST_P(TeapotFitTest, FittingIsSilentAndEveryPartMeetsTheBody) {
    {
        engine::LogCapture log;
        teapot->TakeThrownBody(*rig.pottery);
        for (const auto& r : log.Records()) ADD_FAILURE() << "fitting logged: '" << r.message << "'";
    }
    const auto& parts = teapot->Parts();
    ASSERT_EQ(parts.count(Constant::TeapotPart::hugaizi), 1u);
    ASSERT_EQ(parts.count(Constant::TeapotPart::bashou), 1u);
    ASSERT_EQ(parts.count(Constant::TeapotPart::huzui), 1u);

    // Handles on the +z side, spouts on the -z side: the probe lies on the outer wall there.
    for (const auto& [partName, side] : {std::pair{Constant::TeapotPart::bashou, Vec3(0, 0, 1)},
                                         std::pair{Constant::TeapotPart::huzui, Vec3(0, 0, -1)}}) {
        ASSERT_EQ(parts.at(partName).size(), 3u) << partName;
        for (const auto& [index, part] : parts.at(partName)) {
            engine::Transform* probe = part->transform()->Find("probe");
            ASSERT_NE(probe, nullptr) << part->name();
            const Vec3 p = probe->position();
            const teapot_test::SurfacePoint s = teapot_test::NearestOnBody(*teapot->Hushen(), p);
            EXPECT_LT(s.distance, kOnSurface) << part->name() << " is off the body";
            EXPECT_GT(glm::dot(s.normal, side), 0.2f) << part->name() << " met a face that does not look its way";
            EXPECT_GT(glm::dot(p - Axis(), side), 0.0f) << part->name() << " went through to the far side";
        }
    }

    // Lids: seated on the rim, the flange between the rim's inner and outer edge.
    const float rimY = Body()->TransformPoint({0.0f, hugao, 0.0f}).y;
    const float wall = rig.pottery->OuterRadius - rig.pottery->InnerRadius;
    ASSERT_EQ(parts.at(Constant::TeapotPart::hugaizi).size(), 3u);
    for (const auto& [index, lid] : parts.at(Constant::TeapotPart::hugaizi)) {
        EXPECT_NEAR(lid->transform()->position().y, rimY, kOnSurface) << lid->name() << " does not sit on the rim";
        const float flange = MaxLocalX(*lid->gameObject()) * lid->transform()->lossyScale().x;
        EXPECT_LT(flange, World(hukouRedius)) << lid->name();
        EXPECT_GT(flange, World(hukouRedius - wall)) << lid->name() << " falls into the mouth";
    }

    // The bottom closes the foot: as wide across x as across z, inside the outer wall, over the hollow.
    engine::GameObject* hudi = teapot->Hudi();
    ASSERT_NE(hudi, nullptr);
    for (const Vec3& along : {Vec3(1, 0, 0), Vec3(0, 0, 1)}) {
        const float reach = ReachFromAxis(*hudi, Axis(), along);
        EXPECT_NEAR(reach, World(0.95f * hudiRedius), World(2e-3f));
        EXPECT_GT(reach, World(hudiRedius - wall));
    }
}

TEST_P(TeapotFitTest, HoleTargetsLandOnTheWallInTheMainPose) {
    teapot->TakeThrownBody(*rig.pottery);
    teapot->SetMainPosition();
    ASSERT_NE(teapot->holes, nullptr);
    teapot->holes->gameObject()->SetActive(true);  // as the hole step's digging does
    int count = 0;
    for (auto& child : teapot->holes->gameObject()->children()) {
        auto* hole = child->GetComponent<Hole>();
        if (!hole) continue;
        ++count;
        hole->Init(Constant::TeapotPart::hushen);
        const teapot_test::SurfacePoint s = teapot_test::NearestOnBody(*teapot->Hushen(), hole->HolePos());
        EXPECT_LT(s.distance, kOnSurface) << child->name() << " missed the body";
        Vec3 out = hole->HolePos() - Axis();
        out.y = 0.0f;
        // Under a ledge the wall faces mostly down, but still outwards.
        EXPECT_GT(glm::dot(s.normal, glm::normalize(out)), 0.1f) << child->name() << " is not on the outer wall";
    }
    EXPECT_EQ(count, 3) << "spout, handle and lid each need a target";
}

// The main camera where a camera clip of the main scene leaves it, on a portrait or landscape screen.
class ClipCamera {
public:
    ClipCamera(testing_support::TestWorld& world, const std::string& clipName) : world_(world) {
        engine::ContentLibrary content(KILNVALE_SOURCE_DIR "/content");
        std::vector<engine::ContentError> errors;
        clip_ = content.LoadAnimationClip(clipName, errors);
        engine::GameObject* o = world.Create("Main Camera");
        o->tag = "MainCamera";
        camera_ = o->AddComponent<engine::Camera>();
        camera_->fieldOfView = 40.0f;  // the main scene's camera
        camera_->nearClipPlane = 0.005f;
        if (clip_) clip_->Sample(*o, clip_->length);
    }
    bool Loaded() const { return clip_ != nullptr; }
    engine::Camera& Camera() { return *camera_; }
    void Screen(int width, int height) { world_.Engine().SetScreenSize(width, height); }

private:
    testing_support::TestWorld& world_;
    std::shared_ptr<engine::AnimationClip> clip_;
    engine::Camera* camera_ = nullptr;
};

struct ScreenSize {
    int width, height;
};
constexpr ScreenSize kScreens[] = {{540, 960}, {960, 540}};

// Every hole can be started by a touch: some screen point near the marker casts a ray that meets
// the body inside the hole's touch circle. Holes are taken in list order, each one started before
// the next is looked for, as the digging itself skips started holes.
TEST_P(TeapotFitTest, EveryHoleCanBeStartedByATouchFromTheHoleCamera) {
    teapot->TakeThrownBody(*rig.pottery);
    teapot->SetMainPosition();
    teapot->holes->gameObject()->SetActive(true);
    std::vector<Hole*> holes;
    for (auto& child : teapot->holes->gameObject()->children())
        if (auto* hole = child->GetComponent<Hole>()) {
            hole->Init(Constant::TeapotPart::hushen);
            holes.push_back(hole);
        }
    ClipCamera camera(world, "camera/stephole");
    ASSERT_TRUE(camera.Loaded());
    for (const ScreenSize screen : kScreens) {
        camera.Screen(screen.width, screen.height);
        for (Hole* hole : holes) {
            const Vec3 marker = camera.Camera().WorldToScreenPoint(hole->HolePos());
            bool reached = false;
            for (int dy = -40; dy <= 40 && !reached; dy += 2)
                for (int dx = -40; dx <= 40 && !reached; dx += 2) {
                    const engine::Vec2 at{marker.x + static_cast<float>(dx), marker.y + static_cast<float>(dy)};
                    if (at.x < 0.0f || at.y < 0.0f || at.x > screen.width || at.y > screen.height) continue;
                    const engine::Ray ray = camera.Camera().ScreenPointToRay(at);
                    engine::RaycastHit hit;
                    reached = world.Engine().GetPhysics().Raycast(ray.origin, ray.direction, hit) && hit.collider &&
                              hit.collider->gameObject()->name() == Constant::TeapotPart::hushen &&
                              hole->IsTouchPos(hit.point);
                }
            EXPECT_TRUE(reached) << hole->gameObject()->name() << " cannot be touched on a " << screen.width << "x"
                                 << screen.height << " screen";
        }
    }
}

// While a handle, spout or lid is being chosen, the camera shows the whole of it.
TEST_P(TeapotFitTest, ThePartCameraShowsTheWholeChosenPart) {
    teapot->TakeThrownBody(*rig.pottery);
    teapot->SetMainPosition();
    const std::pair<const char*, const char*> steps[] = {{Constant::TeapotPart::bashou, "camera/stepgruopclick"},
                                                         {Constant::TeapotPart::huzui, "camera/stepgruop1click"},
                                                         {Constant::TeapotPart::hugaizi, "camera/stepgruop2click"}};
    for (const auto& [partName, clipName] : steps) {
        ClipCamera camera(world, clipName);
        ASSERT_TRUE(camera.Loaded()) << clipName;
        for (const auto& [index, part] : teapot->Parts().at(partName)) {
            teapot->SetPartsActive(partName, index);
            for (const ScreenSize screen : kScreens) {
                camera.Screen(screen.width, screen.height);
                int outside = 0;
                for (auto* renderer : part->gameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
                    auto* filter = renderer->GetComponent<engine::MeshFilter>();
                    if (!filter || !filter->sharedMesh) continue;
                    for (const Vec3& v : filter->sharedMesh->Vertices()) {
                        const Vec3 s = camera.Camera().WorldToScreenPoint(renderer->transform()->TransformPoint(v));
                        if (s.z <= 0.0f || s.x < 0.0f || s.y < 0.0f || s.x > screen.width || s.y > screen.height)
                            ++outside;
                    }
                }
                EXPECT_EQ(outside, 0) << part->name() << " leaves the view of " << clipName << " on a " << screen.width
                                      << "x" << screen.height << " screen";
            }
        }
        camera.Camera().gameObject()->SetActive(false);
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    return ShippedTypes()[static_cast<std::size_t>(std::get<0>(info.param))].name + "_" +
           ExtremeThrows()[static_cast<std::size_t>(std::get<1>(info.param))].name;
}

INSTANTIATE_TEST_SUITE_P(ShippedTeapots, TeapotFitTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(ShippedTypes().size())),
                                            ::testing::Range(0, static_cast<int>(ExtremeThrows().size()))),
                         CaseName);

}  // namespace
}  // namespace Kilnvale
