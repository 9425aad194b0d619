#pragma once
// The clay vessel thrown on the turning wheel: builds its mesh, turns the wheel, and reshapes the
// walls under the player's drags (stretch and squash vertically, push the walls out or in around
// the height the finger landed at). Every change is rescored at once by the ProbesMatcher on the
// same object; the finished mesh goes on as the teapot's body.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/mesh/Mesh.h"
#include "game/flow/Constant.h"
#include "game/teapot/GameEntity.h"

namespace engine {
class MeshCollider;
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace Kilnvale {

class ProbesMatcher;

// A scene object under the game's entity base, whose entity life cycle it does not use.
class Pottery : public GameEntity {
public:
    int details = 40;
    float Height = 0.2f;
    int layer = 10;
    float MaxYScale = 1.2f;
    float MinYScale = 0.8f;
    float MaxOuterScale = 2.0f;
    float MinInnerScale = 0.5f;
    float OuterRadius = 1.0f;
    float InnerRadius = 0.8f;
    float DropRatio = 0.01f;
    float DropYRatio = 0.001f;
    int speed = 200;

    // Builds the vessel afresh and resets its local scale.
    void Create();
    // Hands the vessel's mesh object itself (shared, not copied) to `target`'s mesh holder and
    // collider, and multiplies its local scale by the vessel's.
    void CloneMesh(engine::GameObject* target);
    void CloneMesh(engine::Component* target);
    // Bottom radius, mouth radius and height of the current mesh, scale not included.
    void GetMeshInfo(float& hudiRedius, float& hukouRedius, float& hugao) const;
    // Merges the seam normals of the current mesh (see VesselNormals.h) and stores them.
    void NormalsReBuild();

    // Reads this frame's touch; a moving finger deforms through handleSlip.
    void GetMouseControlTransform();
    // One frame of deformation in a direction, then a rescoring.
    void handleSlip(Constant::Direct direct);
    // One frame of wall deformation: outward when `bigger`, inward otherwise.
    void handleHorSlide(bool bigger);
    // Starts (on) or stops (off) the drag sound.
    void SetSliping(bool isSlipping);

    const std::shared_ptr<engine::Mesh>& GetMesh() const { return mesh; }
    int GetSideCount() const { return SideCount; }
    bool IsTouching() const { return touching; }
    bool IsSlipping() const { return slipping; }
    const std::optional<int>& DragSoundId() const { return soundId; }
    bool NormalsStale() const { return normalChange; }
    const engine::Vec3& SlipStartHitPos() const { return slipStartHitPos; }

    template <class B>
    static void Describe(B& t) {
        t.Field("details", &Pottery::details).Field("Height", &Pottery::Height).Field("layer", &Pottery::layer);
        t.Field("MaxYScale", &Pottery::MaxYScale).Field("MinYScale", &Pottery::MinYScale);
        t.Field("MaxOuterScale", &Pottery::MaxOuterScale).Field("MinInnerScale", &Pottery::MinInnerScale);
        t.Field("OuterRadius", &Pottery::OuterRadius).Field("InnerRadius", &Pottery::InnerRadius);
        t.Field("DropRatio", &Pottery::DropRatio).Field("DropYRatio", &Pottery::DropYRatio);
        t.Field("speed", &Pottery::speed);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void CacheComponents();
    void GenerateMesh();
    void StoreMesh();
    void RefreshCollider();
    void RefreshNormalsWhenDue(float deltaTime);

    engine::Ref<engine::Transform> zhuanpan;
    float max = 6.2831855f;
    float normalTime = 0.0f;
    bool normalChange = false;
    std::vector<engine::Vec3> vertices;
    std::vector<engine::Vec2> UV;
    std::vector<std::int32_t> triangles;
    float EachAngle = 0.0f;
    int SideCount = 0;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::MeshCollider> meshCollider;
    std::shared_ptr<engine::Mesh> mesh;

    engine::Vec2 slipStartScenePos{0.0f};
    bool touching = false;
    engine::Vec3 slipStartHitPos{0.0f};
    engine::Ref<ProbesMatcher> matcher;
    bool slipping = false;
    std::optional<int> soundId;
};

}  // namespace Kilnvale
