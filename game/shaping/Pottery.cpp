/*
 * Builds the vessel's mesh and reshapes it under the player's drag. Create must run before the
 * walls can be pushed, since it makes the mesh that handleHorSlide edits. While the step is
 * operable, Update turns the wheel, reads the touch and then refreshes stale normals. A vertical
 * drag changes only the local scale, while a sideways drag rewrites the vertices and marks the
 * normals stale. Both end in a rescoring when a matcher is present.
 */
#include "game/shaping/Pottery.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "framework/runtime/SoundComponent.h"
#include "game/flow/GameEntry.h"
#include "game/hud/GuideHand.h"
#include "game/shaping/DragDirection.h"
#include "game/shaping/ProbesMatcher.h"
#include "game/shaping/StepAccess.h"
#include "game/shaping/VesselMesh.h"
#include "game/shaping/VesselNormals.h"
#include "game/shaping/WallDeformer.h"

namespace Kilnvale {

namespace {
// Least time between full normal recalculations, because a sideways drag can move vertices on
// every frame.
constexpr float kNormalRefreshSeconds = 0.25f;
}  // namespace

void Pottery::Awake() {
    CacheComponents();
    zhuanpan = transform()->parent();
}

// Looks up only the references that are still empty, so Awake and each Create can both call it.
void Pottery::CacheComponents() {
    // Those added after the vessel came alive are picked up when it is built.
    if (!meshFilter) meshFilter = GetComponent<engine::MeshFilter>();
    if (!meshCollider) meshCollider = GetComponent<engine::MeshCollider>();
    if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
    if (!matcher) matcher = GetComponent<ProbesMatcher>();
}

void Pottery::Create() {
    CacheComponents();
    GenerateMesh();
    transform()->SetLocalScale(engine::Vec3(1.0f));
    // Again, so that the lowest ring's radial normals are taken at the reset scale.
    NormalsReBuild();
}

// Makes a new mesh object on each call, so one handed out earlier by CloneMesh keeps its shape
// when the vessel is built again.
void Pottery::GenerateMesh() {
    VesselShape shape;
    shape.details = details;
    shape.height = Height;
    shape.layer = layer;
    shape.outerRadius = OuterRadius;
    shape.innerRadius = InnerRadius;
    shape.fullAngle = max;
    EachAngle = max / static_cast<float>(details);
    VesselMeshData data = BuildVesselMesh(shape);
    vertices = std::move(data.vertices);
    UV = std::move(data.uvs);
    triangles = std::move(data.triangles);
    // Taken from the builder, not computed as 2 * details: 40 details usually give 41 columns and
    // so 82 vertices a ring. The normal rebuild and the wall deformer index by this number.
    SideCount = data.sideCount;

    mesh = std::make_shared<engine::Mesh>("Pottery");
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->SetUvs(UV);
    mesh->RecalculateBounds();
    // Must come before NormalsReBuild, which starts from the mesh's present normals and merges
    // them along the seams.
    mesh->RecalculateNormals();
    StoreMesh();
    if (meshCollider) meshCollider->SetSharedMesh(mesh);
    NormalsReBuild();
}

void Pottery::StoreMesh() {
    if (meshFilter) meshFilter->sharedMesh = mesh;
}

void Pottery::RefreshCollider() {
    // A collider that already holds this mesh refits its tree from the mesh's revision on the
    // next cast, so the scorer's rays of this same frame see the new walls without a rebuild.
    if (meshCollider && meshCollider->sharedMesh() != mesh) meshCollider->SetSharedMesh(mesh);
}

void Pottery::NormalsReBuild() {
    if (!mesh) return;
    std::vector<engine::Vec3> normals = mesh->Normals();
    const engine::Transform* t = transform();
    // The radial map depends on the vessel's present rotation and scale, so the lowest ring's
    // normals hold only for the transform at the time of this call.
    RebuildVesselNormals(normals, mesh->Vertices(), SideCount, layer,
                         VesselRadialMap(t->localToWorldMatrix(), t->rotation()));
    mesh->SetNormals(std::move(normals));
    StoreMesh();
}

// The seams are merged first so that the target shows finished normals. As the mesh is shared,
// later wall edits show on the target too, until Create replaces the vessel's mesh.
void Pottery::CloneMesh(engine::GameObject* target) {
    if (!target) return;
    NormalsReBuild();
    if (auto* filter = target->GetComponent<engine::MeshFilter>()) filter->sharedMesh = mesh;
    if (auto* collider = target->GetComponent<engine::MeshCollider>())
        collider->SetSharedMesh(meshCollider ? meshCollider->sharedMesh() : mesh);
    engine::Transform* t = target->transform();
    // Multiplies instead of assigning, so the target keeps its own proportions: 2.0 in y with a
    // vessel at 0.9 gives 1.8. A second call would multiply again.
    t->SetLocalScale(t->localScale() * transform()->localScale());
}

void Pottery::CloneMesh(engine::Component* target) { CloneMesh(target ? target->gameObject() : nullptr); }

void Pottery::GetMeshInfo(float& hudiRedius, float& hukouRedius, float& hugao) const {
    engine::Vec3 lowest{0.0f, 10.0f, 0.0f}, highest{0.0f, -10.0f, 0.0f};
    if (mesh) {
        for (const engine::Vec3& v : mesh->Vertices()) {
            if (v.y < lowest.y) lowest = v;
            if (v.y > highest.y) highest = v;
        }
    }
    const float top = Height * static_cast<float>(layer);
    // The vessel is built upward from y = 0, so the length of a bottom vertex is its radius. The
    // mouth vertex first has the full height taken off, 0.2 * 10 = 2 by default, so that only x
    // and z count.
    hudiRedius = glm::length(lowest);
    hukouRedius = glm::length(engine::Vec3(highest.x, highest.y - top, highest.z));
    hugao = top;
}

void Pottery::Update() {
    if (!IsStepOperable()) return;
    const float dt = engine::Engine::Current().GetTime().deltaTime;
    // Turns the parent, which carries the vessel round with it. Scaling by the frame time keeps
    // the pace independent of the frame rate: 200 * 0.02 = 4 for a 20 ms frame.
    if (engine::Transform* wheel = zhuanpan.Get()) wheel->Rotate(transform()->up(), static_cast<float>(speed) * dt);
    GetMouseControlTransform();
    RefreshNormalsWhenDue(dt);
}

// The timer also runs while nothing changes, so the first edit after a quiet quarter second is
// refreshed in the same frame. During a steady drag the normals then follow about four times a
// second.
void Pottery::RefreshNormalsWhenDue(float deltaTime) {
    normalTime += deltaTime;
    if (normalTime < kNormalRefreshSeconds || !normalChange || !mesh) return;
    mesh->RecalculateNormals();
    NormalsReBuild();
    normalTime = 0.0f;
    normalChange = false;
}

void Pottery::GetMouseControlTransform() {
    const engine::Input& input = engine::Engine::Current().GetInput();
    if (input.GetMouseButtonDown(0)) {
        if (engine::Camera* camera = engine::Camera::main()) {
            const engine::Ray ray = camera->ScreenPointToRay(input.mousePosition());
            engine::RaycastHit hit;
            if (engine::Engine::Current().GetPhysics().Raycast(ray.origin, ray.direction, hit)) {
                // The press point stays fixed for the whole drag. Directions are judged from it,
                // not from the previous frame, and its height picks the part of the wall that
                // moves.
                slipStartScenePos = input.mousePosition();
                slipStartHitPos = hit.point;
                touching = true;
            }
        }
    } else if (input.GetMouseButtonUp(0)) {
        touching = false;
        SetSliping(false);
    }
    // Only frames in which the finger moves deform the clay. A resting finger leaves the shape
    // alone, and the drag sound goes on until release.
    if (!touching || input.touchCount() < 1 || input.GetTouch(0).phase != engine::TouchPhase::Moved) return;
    const Constant::Direct direct =
        ClassifyDrag(slipStartScenePos, input.mousePosition(), slipStartHitPos.x, transform()->position().x);
    if (direct == Constant::Direct::None) return;
    handleSlip(direct);
}

void Pottery::handleSlip(Constant::Direct direct) {
    SetSliping(true);
    engine::Transform* t = transform();
    engine::Vec3 scale = t->localScale();
    if (direct == Constant::Direct::Down) {
        // Each call moves the scale by one fixed step, whatever the drag's length: with the
        // defaults, going from 1.0 down to 0.8 takes about 200 calls, and the clamp then holds it
        // there.
        scale.y = std::max(scale.y - DropYRatio, MinYScale);
        t->SetLocalScale(scale);
    } else if (direct == Constant::Direct::Up) {
        scale.y = std::min(scale.y + DropYRatio, MaxYScale);
        t->SetLocalScale(scale);
    } else {
        handleHorSlide(direct == Constant::Direct::Right);
        GuideHand::Done("Deform");
    }
    // Comes last so that the score is taken from the shape as just changed.
    if (ProbesMatcher* m = matcher.Get()) m->UpdatePercent();
}

// Edits a copy of the vertices and hands it back whole, then updates bounds and collider in the
// same call so that the rescoring that follows meets the new walls.
void Pottery::handleHorSlide(bool bigger) {
    if (!mesh) return;
    std::vector<engine::Vec3> edited = mesh->Vertices();
    WallDeformSettings s;
    s.touchWorldY = slipStartHitPos.y;
    // With the default layer height of 0.2 the band reaches 1.0 to either side of the touch.
    s.bandHalfHeight = 5.0f * Height;
    s.dropRatio = DropRatio;
    s.sideCount = SideCount;
    s.layer = layer;
    // The limits scale with the built outer radius: the defaults give 2.0 at most and 0.5 at
    // least, with a wall thickness of 1.0 - 0.8 = 0.2.
    s.outerMax = MaxOuterScale * OuterRadius;
    s.outerMin = OuterRadius * MinInnerScale;
    s.thickness = OuterRadius - InnerRadius;
    s.bigger = bigger;
    const engine::Transform* t = transform();
    DeformWalls(edited, s, t->localToWorldMatrix(), VesselRadialMap(t->localToWorldMatrix(), t->rotation()));
    mesh->SetVertices(std::move(edited));
    mesh->RecalculateBounds();
    StoreMesh();
    RefreshCollider();
    // Normals are only marked stale here; RefreshNormalsWhenDue recalculates them later at its own
    // pace.
    normalChange = true;
}

// Acts only when the state changes, so the repeated calls of a drag do not start a second sound.
// If no sound could be started there is no id, and stopping just clears the flag.
void Pottery::SetSliping(bool isSlipping) {
    if (isSlipping && !slipping) {
        soundId = GameEntry::Sound ? GameEntry::Sound->PlaySound(Constant::Sound::audrag) : std::nullopt;
    } else if (!isSlipping && slipping && soundId) {
        if (GameEntry::Sound) GameEntry::Sound->StopSound(*soundId);
        soundId.reset();
    }
    slipping = isSlipping;
}

}  // namespace Kilnvale
