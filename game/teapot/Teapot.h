#pragma once
// The teapot the player assembles: a body that takes the thrown mesh, a bottom with the seal
// decal, hole targets, and up to three variants each of lid, handle and spout.
#include <map>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "game/teapot/GameEntity.h"
#include "game/teapot/TeapotPart.h"

namespace Kilnvale {

class Pottery;
class StepManager;

class Teapot : public GameEntity {
public:
    bool autoRotate = false;
    engine::Transform* holes = nullptr;

    engine::GameObject* Hushen() const { return hushen_.Get(); }
    engine::GameObject* Hudi() const { return hudi_.Get(); }

    void OnInit(framework::UserData& userData) override;
    // Keeps the template's placement: the entity base's placement is not run.
    void OnShow(framework::UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // The hand-over when the hole step comes in: the teapot shows, its body takes the thrown
    // vessel's mesh and scale, and the bottom, lids and parts are fitted to the vessel.
    void TakeThrownBody(Pottery& pottery);
    void FixMesh(float hudiRedius, float hukouRedius, float hugao);
    void FixPartsPosition();
    void SetMainPosition();
    void SetFiringPosition();
    void SetSettlementPosition();
    void UpdateSmoothnessValue(float value);
    void SetSealMaterial(std::shared_ptr<engine::Material> material);
    // The seal pressed last, none before the seal step (the kiln repaints the decal itself).
    const std::shared_ptr<engine::Material>& SealMaterial() const { return sealMaterial_; }
    // The material the settlement gives the renderer on the object of that name (none: no band).
    static std::shared_ptr<engine::Material> SettlementMaterial(const StepManager& step, const std::string& name);
    void PlayAnim(const std::string& animName);
    void SetAutoRotate() { autoRotate = true; }
    TeapotPart* SetPartsActive(const std::string& partName, int index);
    TeapotPart* SetOutlineActive(const std::string& partName, int index, bool enabled);

    const std::map<std::string, std::map<int, TeapotPart*>>& Parts() const { return parts; }
    // Sets the position from a screen drag (pointer x, y, 0), as the drag handler does.
    void OnDrag(const engine::Vec2& pointer);

private:
    void RegisterOutline(const std::string& partName, int index);
    void fixPartPosition(const std::string& partName, float startDiff, float endDiff);
    static float getMaxRedius(const engine::Mesh* mesh);
    template <class F>
    void ForEachActiveRenderer(F&& f);

    engine::Ref<engine::Animation> anim_;
    engine::Ref<engine::GameObject> hushen_;
    engine::Ref<engine::GameObject> hudi_;
    engine::Ref<engine::MeshRenderer> sealDecal_;
    std::map<std::string, std::map<int, TeapotPart*>> parts;
    std::map<std::string, TeapotPart*> lastActivePart;
    std::shared_ptr<engine::Material> sealMaterial_;
};

}  // namespace Kilnvale
