/*
 * Flattens the scene trees into one RenderFrame. Gather walks the objects once and fills shared
 * lists; Build then sorts the cameras, gives each a pass with its own copy of those lists, and
 * appends the UI last. Viewports and UI corners are first computed relative to the screen view and
 * then moved to their place on the surface.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
struct Gathered {
    std::vector<Camera*> cameras;
    std::vector<RenderLight> lights;
    std::vector<RenderMeshItem> meshes;
    std::vector<RenderParticleBatch> particles;
};

// An inactive or destroyed object ends the walk for its whole subtree. `outline` is the nearest
// enabled one at or above the object: an object's own replaces the inherited one for itself and
// its descendants, while siblings keep the parent's.
void Gather(GameObject& o, const Outline* outline, Gathered& g) {
    if (!o.activeSelf() || o.IsDestroyed()) return;
    if (auto* ol = o.GetComponent<Outline>(); ol && ol->isActiveAndEnabled()) outline = ol;
    for (auto& c : o.Components()) {
        if (!c->enabled()) continue;
        if (auto* cam = dynamic_cast<Camera*>(c.get()))
            g.cameras.push_back(cam);
        else if (auto* light = dynamic_cast<Light*>(c.get()))
            g.lights.push_back(light->ToRenderLight());
        else if (auto* ps = dynamic_cast<ParticleSystem*>(c.get()))
            ps->AppendBatch(g.particles);
        else if (auto* mr = dynamic_cast<MeshRenderer*>(c.get())) {
            auto* mf = o.GetComponent<MeshFilter>();
            // Without a mesh and a material there is nothing to draw; `continue` skips only this
            // component, and the children are still visited.
            if (!mf || !mf->sharedMesh || !mr->sharedMaterial()) continue;
            RenderMeshItem item;
            // Raw pointers: the frame does not keep the mesh or material alive, so it must be
            // consumed before they are released.
            item.mesh = mf->sharedMesh.get();
            item.material = mr->sharedMaterial().get();
            item.world = o.transform()->localToWorldMatrix();
            item.dropShadow = mr->dropShadow;
            if (outline) {
                item.outline = true;
                item.outlineColor = outline->outlineColor;
                item.outlineWidth = outline->outlineWidth;
            }
            g.meshes.push_back(item);
        }
    }
    for (auto& child : o.children()) Gather(*child, outline, g);
}

// A viewport given as a fraction of the screen, as a fraction of the surface.
Rect PlaceViewport(const Rect& onScreen, const ScreenView& view, int surfaceWidth, int surfaceHeight) {
    const float sw = static_cast<float>(std::max(surfaceWidth, 1)), sh = static_cast<float>(std::max(surfaceHeight, 1));
    const float vw = static_cast<float>(view.width), vh = static_cast<float>(view.height);
    // With a surface 800 wide and a view 400 wide at x = 200, a full-width viewport becomes x =
    // 0.25, width = 0.5.
    return {(static_cast<float>(view.x) + onScreen.x * vw) / sw, (static_cast<float>(view.y) + onScreen.y * vh) / sh,
            onScreen.width * vw / sw, onScreen.height * vh / sh};
}
}  // namespace

RenderFrame FrameBuilder::Build(SceneManager& scenes, UiSystem& ui, const ScreenView& view, int surfaceWidth,
                                int surfaceHeight) {
    RenderFrame frame;
    frame.width = surfaceWidth;
    frame.height = surfaceHeight;
    frame.view = view;
    Gathered g;
    for (Scene* s : scenes.Scenes())
        for (auto& root : s->roots()) Gather(*root, nullptr, g);
    // Lower depth is drawn first; the stable sort keeps cameras of equal depth in scene order, so
    // their order cannot flicker between frames.
    std::stable_sort(g.cameras.begin(), g.cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* cam : g.cameras) {
        RenderPass pass;
        pass.camera = cam->ToRenderCamera();
        pass.camera.viewport = PlaceViewport(pass.camera.viewport, view, surfaceWidth, surfaceHeight);
        // With several active effects the last one wins, even if its material is null.
        for (auto* effect : cam->gameObject()->GetComponents<ImageEffect>())
            if (effect->isActiveAndEnabled()) pass.camera.imageEffect = effect->EffectMaterialToUse();
        // Copied, not moved, since later cameras need the same lists.
        pass.lights = g.lights;
        pass.meshes = g.meshes;
        pass.particles = g.particles;
        frame.passes.push_back(std::move(pass));
    }
    const std::size_t firstUi = frame.ui.size();
    ui.AppendDrawItems(scenes, view.width, view.height, frame.ui);
    const Vec2 offset(static_cast<float>(view.x), static_cast<float>(view.y));
    // Shifts only the items just appended, from view pixels to surface pixels: with view.x = 200,
    // a corner at 10 lands at 210.
    for (std::size_t i = firstUi; i < frame.ui.size(); ++i)
        for (Vec2& corner : frame.ui[i].corners) corner += offset;
    return frame;
}

}  // namespace engine
