#include "game/teapot/Teapot.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "game/flow/CommonUtility.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/shaping/Pottery.h"

namespace Kilnvale {

namespace {
// Index 0 has the bare name, so a part called x has the variants x, x1 and x2.
std::string VariantName(const std::string& partName, int index) {
    return index == 0 ? partName : partName + std::to_string(index);
}
}  // namespace

void Teapot::OnInit(framework::UserData& userData) {
    GameEntity::OnInit(userData);
    anim_ = engine::Ref<engine::Animation>(gameObject()->GetComponent<engine::Animation>());
    for (const char* name : {Constant::TeapotPart::hugaizi, Constant::TeapotPart::bashou, Constant::TeapotPart::huzui})
        for (int i = 0; i < 3; ++i) RegisterOutline(name, i);
    engine::Transform* body = CommonUtility::FindChild<engine::Transform>(transform(), Constant::TeapotPart::hushen);
    hushen_ = engine::Ref<engine::GameObject>(body ? body->gameObject() : nullptr);
    engine::Transform* hudi = CommonUtility::FindChild<engine::Transform>(transform(), "hudi");
    hudi_ = engine::Ref<engine::GameObject>(hudi ? hudi->gameObject() : nullptr);
    // Without a bottom the decal is not looked for, and SetSealMaterial then only stores its
    // material.
    if (hudi)
        sealDecal_ =
            engine::Ref<engine::MeshRenderer>(CommonUtility::FindChild<engine::MeshRenderer>(hudi, "yinzhang1"));
    holes = CommonUtility::FindChild<engine::Transform>(transform(), "decal");
}

void Teapot::OnShow(framework::UserData& userData) { framework::EntityLogic::OnShow(userData); }

void Teapot::RegisterOutline(const std::string& partName, int index) {
    TeapotPart* part = CommonUtility::FindChild<TeapotPart>(transform(), VariantName(partName, index));
    if (!part) return;
    // Registered variants start hidden; SetPartsActive shows the chosen one.
    part->gameObject()->SetActive(false);
    parts[partName][index] = part;
}

void Teapot::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    GameEntity::OnUpdate(elapseSeconds, realElapseSeconds);
    // Scaled by the frame's time, so the turning speed does not depend on the frame rate.
    if (autoRotate) transform()->Rotate(engine::kUp, 50.0f * elapseSeconds, engine::Space::Self);
}

float Teapot::getMaxRedius(const engine::Mesh* mesh) {
    float best = 0.0f;
    if (!mesh) return best;
    for (const auto& v : mesh->Vertices()) best = std::max(best, v.x);
    return best;
}

void Teapot::TakeThrownBody(Pottery& pottery) {
    gameObject()->SetActive(true);
    pottery.CloneMesh(Hushen());
    float hudi = 0.0f, hukou = 0.0f, hugao = 0.0f;
    pottery.GetMeshInfo(hudi, hukou, hugao);
    FixMesh(hudi, hukou, hugao);
}

void Teapot::FixMesh(float hudiRedius, float hukouRedius, float hugao) {
    if (engine::GameObject* hudi = hudi_.Get()) {
        auto* filter = hudi->GetComponent<engine::MeshFilter>();
        const float rb = getMaxRedius(filter ? filter->mesh() : nullptr);
        if (rb > 0.0f) {
            // The bottom ends up 5% narrower than the measured radius: a target of 0.5 on a mesh
            // of radius 0.25 gives 0.5 / 0.25 * 0.95 = 1.9. Only x and y take it.
            const float s = hudiRedius / rb * 0.95f;
            const engine::Vec3 scale = hudi->transform()->localScale();
            hudi->transform()->SetLocalScale({s, s, scale.z});
        } else {
            engine::Log::Error("content error: the teapot's bottom has no vertex at positive x");
        }
    }
    const float bodyScaleY = hushen_ ? hushen_->transform()->localScale().y : 1.0f;
    // The height is multiplied by the body's y scale because the lids are placed outside that
    // scale. With scale 1, height 1.2 and an offsetY of 0.1, a lid sits at 1.2 - 0.325 + 0.1 =
    // 0.975.
    const float lidY = bodyScaleY * hugao - 0.325f;
    auto lids = parts.find(Constant::TeapotPart::hugaizi);
    if (lids == parts.end()) engine::Log::Error("content error: the teapot has no lid variant");
    if (lids != parts.end()) {
        for (auto& [index, lid] : lids->second) {
            auto* filter = lid->gameObject()->GetComponent<engine::MeshFilter>();
            const float rl = getMaxRedius(filter ? filter->mesh() : nullptr);
            if (rl <= 0.0f) {
                engine::Log::Error("content error: lid '" + lid->name() + "' has no vertex at positive x");
                // One unusable lid is passed over; the remaining variants are still fitted.
                continue;
            }
            // Each lid is scaled evenly from its own radius, so variants of different sizes all
            // fit the same mouth.
            const float k = hukouRedius / rl * lid->scaleRatio;
            lid->transform()->SetLocalScale({k, k, k});
            engine::Vec3 p = lid->transform()->localPosition();
            p.y = lidY + lid->offsetY;
            lid->transform()->SetLocalPosition(p);
        }
    }
    FixPartsPosition();
}

// The handle is cast from the positive z side towards negative z, and the spout the other way
// round.
void Teapot::FixPartsPosition() {
    fixPartPosition(Constant::TeapotPart::bashou, 1.0f, -5.0f);
    fixPartPosition(Constant::TeapotPart::huzui, -1.0f, 5.0f);
}

// Shifts each variant along world z, casts a ray from its probe, or from its own origin if it has
// none, and moves it to the point where the ray meets the body. A variant whose ray misses or
// meets something else is logged and stays where the shift put it.
void Teapot::fixPartPosition(const std::string& partName, float startDiff, float endDiff) {
    auto it = parts.find(partName);
    if (it == parts.end()) return;
    auto& physics = engine::Engine::Current().GetPhysics();
    for (auto& [index, part] : it->second) {
        engine::Transform* t = part->transform();
        engine::Vec3 shifted = t->position();
        shifted.z += startDiff;
        t->SetPosition(shifted);
        engine::Transform* probe = CommonUtility::FindChild<engine::Transform>(t, "probe");
        const engine::Vec3 p = probe ? probe->position() : t->position();
        engine::RaycastHit hit;
        // The direction is the origin's own x and y with endDiff as z, as the parts were authored.
        if (!physics.Raycast(p, {p.x, p.y, endDiff}, hit)) {
            engine::Log::Warning(part->name() + " not collide ");
            continue;
        }
        if (hit.collider->name() != Constant::TeapotPart::hushen) {
            engine::Log::Warning(part->name() + " collide " + hit.collider->name());
            continue;
        }
        t->SetPosition(hit.point);
        // The probe moved along with the part, so this difference brings the probe rather than the
        // origin onto the surface. With a hit at z 2 and a probe 0.3 ahead of the origin, the
        // probe is now at 2.3; adding -0.3 leaves the origin at 1.7 and the probe at 2.
        if (probe) t->SetPosition(t->position() + (hit.point - probe->position()));
    }
}

void Teapot::SetMainPosition() {
    transform()->SetLocalScale(engine::Vec3(0.2f));
    transform()->SetPosition({0.001f, -0.032f, 0.034f});
}

// Inactive objects are left out, so hidden variants keep the material and smoothness they had.
template <class F>
void Teapot::ForEachActiveRenderer(F&& f) {
    for (engine::MeshRenderer* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(false)) f(*r);
}

void Teapot::SetFiringPosition() {
    transform()->SetLocalScale(engine::Vec3(0.7f));
    transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    transform()->SetPosition({8.972f, 0.59f, -7.056f});
    StepManager* step = GameEntry::Step;
    auto firing = step && step->levelConfig ? step->levelConfig->mFiring : nullptr;
    ForEachActiveRenderer([&](engine::MeshRenderer& r) {
        if (firing) r.SetSharedMaterial(firing);
        // Set after the swap, or the value would go to the material being replaced. It applies
        // even when there is no firing material.
        r.material()->SetFloat("_Smoothness", 0.5f);
    });
}

void Teapot::SetSettlementPosition() {
    transform()->SetLocalScale(engine::Vec3(15.5f));
    transform()->SetPosition({532.18f, 981.8f, -575.84f});
    StepManager* step = GameEntry::Step;
    if (!step || !step->levelResultConfig) {
        engine::Log::Error("the settlement has no result band; the teapot keeps its materials");
        return;
    }
    ForEachActiveRenderer([&](engine::MeshRenderer& r) {
        if (auto m = SettlementMaterial(*step, r.name())) r.SetSharedMaterial(std::move(m));
    });
}

// The first match wins. The band's own body material comes before everything, and a FeiPin result
// is tested before the level's part materials, so those are not used on such a pot.
std::shared_ptr<engine::Material> Teapot::SettlementMaterial(const StepManager& step, const std::string& name) {
    const LevelResultConfig* band = step.levelResultConfig;
    if (!band) return nullptr;
    if (band->mHuhenSettlement && name == Constant::TeapotPart::hushen) return band->mHuhenSettlement;
    if (band->result == TeapotResult::FeiPin) return band->mSettlement;
    // A piece the level dresses in a material of its own.
    if (const LevelConfig* level = step.levelConfig)
        if (auto it = level->mPartSettlement.find(name); it != level->mPartSettlement.end() && it->second)
            return it->second;
    return band->mSettlement;
}

void Teapot::UpdateSmoothnessValue(float value) {
    ForEachActiveRenderer([&](engine::MeshRenderer& r) { r.material()->SetFloat("_Smoothness", value); });
}

void Teapot::SetSealMaterial(std::shared_ptr<engine::Material> material) {
    // Stored before the decal is looked at, so SealMaterial reports it even on a model without
    // one.
    sealMaterial_ = material;
    engine::MeshRenderer* decal = sealDecal_.Get();
    if (!decal) return;
    if (!material) {
        decal->gameObject()->SetActive(false);
        return;
    }
    decal->gameObject()->SetActive(true);
    decal->SetSharedMaterial(std::move(material));
}

void Teapot::PlayAnim(const std::string& animName) {
    if (auto* a = anim_.Get()) a->Play(animName);
}

TeapotPart* Teapot::SetPartsActive(const std::string& partName, int index) {
    auto& inner = parts[partName];
    // The current variant is hidden before the lookup, so an index with no variant leaves the part
    // hidden and returns null.
    if (auto last = lastActivePart.find(partName); last != lastActivePart.end())
        last->second->gameObject()->SetActive(false);
    auto it = inner.find(index);
    if (it == inner.end()) return nullptr;
    it->second->gameObject()->SetActive(true);
    lastActivePart[partName] = it->second;
    return it->second;
}

// Switches the variant's own component, not its object's visibility. An unknown name or index
// returns null and adds nothing to the map.
TeapotPart* Teapot::SetOutlineActive(const std::string& partName, int index, bool enabled) {
    auto outer = parts.find(partName);
    if (outer == parts.end()) return nullptr;
    auto it = outer->second.find(index);
    if (it == outer->second.end()) return nullptr;
    it->second->SetEnabled(enabled);
    return it->second;
}

void Teapot::OnDrag(const engine::Vec2& pointer) { transform()->SetPosition({pointer.x, pointer.y, 0.0f}); }

}  // namespace Kilnvale
