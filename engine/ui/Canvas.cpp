/*
 * Sizes a root canvas to the screen in canvas units and keeps the matrix that maps world points to
 * screen pixels. Layout computes the scale and that matrix, which both point conversions read, so
 * their results are as of the last Layout. The static lookups find the outermost canvas above an
 * object and the root canvases in draw order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Stops at the first enabled canvas on each branch, so canvases nested in it are not listed. A
// disabled canvas does not stop the search, while an inactive object hides its whole subtree.
void CollectRoots(GameObject& object, std::vector<Canvas*>& out) {
    if (!object.activeSelf() || object.IsDestroyed()) return;
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled()) {
        out.push_back(canvas);
        return;
    }
    for (auto& child : object.children()) CollectRoots(*child, out);
}
}  // namespace

RectTransform* Canvas::rectTransform() const {
    Transform* t = transform();
    return t && t->IsRect() ? static_cast<RectTransform*>(t) : nullptr;
}

void Canvas::Layout(int screenWidth, int screenHeight) {
    const auto* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->enabled() ? scaler->ScaleFactorFor(screenWidth, screenHeight) : 1.0f;
    if (scaleFactor_ <= 0.0f) scaleFactor_ = 1.0f;
    const Vec2 size =
        Vec2(static_cast<float>(std::max(screenWidth, 0)), static_cast<float>(std::max(screenHeight, 0))) /
        scaleFactor_;

    // At scale 0.5 a 540 by 960 screen gives a size of 1080 by 1920. With a centred pivot the
    // offset is (540, 960), so the root's lower-left corner, at local (-540, -960), lands on pixel
    // (0, 0).
    Vec2 pivotOffset(0.0f);
    if (RectTransform* root = rectTransform()) {
        // The root's own anchors and position mean nothing for an overlay: it is the screen.
        root->SetAnchors(Vec2(0.0f), Vec2(0.0f));
        root->SetSizeDelta(size);
        root->SetAnchoredPosition(root->pivot() * size);
        root->SyncSubtree();
        pivotOffset = root->pivot() * size;
    }
    // Measured from the root itself, so the screen mapping holds wherever the root object sits.
    worldToScreen_ = glm::scale(Mat4(1.0f), Vec3(scaleFactor_)) * glm::translate(Mat4(1.0f), Vec3(pivotOffset, 0.0f)) *
                     transform()->worldToLocalMatrix();
}

void Canvas::OnEnable() {
    if (RootCanvasOf(*gameObject()) != this) return;  // nested: laid out as part of the outer tree
    if (Engine* engine = Engine::TryCurrent()) Layout(engine->ScreenWidth(), engine->ScreenHeight());
}

Vec2 Canvas::WorldToScreenPoint(const Vec3& world) const { return Vec2(engine::TransformPoint(worldToScreen_, world)); }

Vec3 Canvas::ScreenToWorldPoint(const Vec2& screen) const {
    // Screen z = 0 is the root's own plane.
    return engine::TransformPoint(glm::inverse(worldToScreen_), Vec3(screen, 0.0f));
}

Canvas* Canvas::RootCanvasOf(const GameObject& object) {
    Canvas* found = nullptr;
    // Keeps climbing after a match, so the last one found is the outermost; enabled state is not
    // checked.
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* canvas = o->GetComponent<Canvas>()) found = canvas;
    return found;
}

std::vector<Canvas*> Canvas::RootCanvases(SceneManager& scenes) {
    std::vector<Canvas*> out;
    for (Scene* scene : scenes.Scenes())
        for (auto& root : scene->roots()) CollectRoots(*root, out);
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

}  // namespace engine
