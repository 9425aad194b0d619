/*
 * Places UI rectangles relative to their parent's rectangle. Size is computed on demand from
 * anchors, sizeDelta and the parent's size, while the local position is stored in the base
 * Transform and must be refreshed when those inputs change. Setters that affect size or pivot
 * therefore sync the whole subtree; SyncLayout instead refreshes only the chain from the topmost
 * connected RectTransform down to this one.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {
RectTransform* AsRect(Transform* t) { return t && t->IsRect() ? static_cast<RectTransform*>(t) : nullptr; }
}  // namespace

void RectTransform::SetAnchorMin(const Vec2& value) {
    if (anchorMin_ == value) return;
    anchorMin_ = value;
    SyncSubtree();
}

void RectTransform::SetAnchorMax(const Vec2& value) {
    if (anchorMax_ == value) return;
    anchorMax_ = value;
    SyncSubtree();
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    SyncSubtree();
}

void RectTransform::SetPivot(const Vec2& value) {
    if (pivot_ == value) return;
    pivot_ = value;
    SyncSubtree();
}

void RectTransform::SetSizeDelta(const Vec2& value) {
    if (sizeDelta_ == value) return;
    sizeDelta_ = value;
    SyncSubtree();
}

void RectTransform::SetAnchoredPosition(const Vec2& value) {
    anchoredPosition_ = value;
    // Moving changes neither size nor pivot, so the children's local positions stay valid and need
    // no sync.
    ApplyLocalPosition();
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* p = AsRect(parent())) return p->rect();
    return {};
}

Vec2 RectTransform::size() const {
    const Rect parentRect = ParentRect();
    // Anchors 0 to 1 in a 1080-wide parent with sizeDelta -40 give 1040; equal anchors give
    // sizeDelta alone.
    return (anchorMax_ - anchorMin_) * Vec2(parentRect.width, parentRect.height) + sizeDelta_;
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
    const Rect parentRect = ParentRect();
    // The pivot picks a point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4 of the
    // parent's size.
    const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return Vec2(parentRect.x, parentRect.y) + anchor * Vec2(parentRect.width, parentRect.height);
}

void RectTransform::SetLocalPosition(const Vec3& p) {
    // Solves for the anchored position that yields this point, so a later sync does not move the
    // element back.
    anchoredPosition_ = Vec2(p) - AnchorReference();
    Transform::SetLocalPosition(p);
}

bool RectTransform::ApplyLocalPosition() {
    // Layout owns x and y only; z keeps whatever was set.
    const Vec3 wanted(AnchorReference() + anchoredPosition_, localPosition().z);
    if (wanted == localPosition()) return false;
    Transform::SetLocalPosition(wanted);
    return true;
}

void RectTransform::SyncSubtree() {
    ApplyLocalPosition();
    if (!gameObject()) return;
    // A child with a plain transform ends the walk, and rectangles below it are not visited.
    for (auto& child : gameObject()->children())
        if (RectTransform* r = AsRect(child->transform())) r->SyncSubtree();
}

void RectTransform::SyncLayout() {
    std::vector<RectTransform*> chain;
    for (RectTransform* r = this; r; r = AsRect(r->parent())) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->ApplyLocalPosition();
}

void RectTransform::GetLocalCorners(Vec3 out[4]) const {
    const Rect r = rect();
    out[0] = {r.x, r.y, 0.0f};
    out[1] = {r.x, r.yMax(), 0.0f};
    out[2] = {r.xMax(), r.yMax(), 0.0f};
    out[3] = {r.xMax(), r.y, 0.0f};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    // Logically const: it only brings cached positions up to date before reading them.
    const_cast<RectTransform*>(this)->SyncLayout();
    GetLocalCorners(out);
    const Mat4& m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = engine::TransformPoint(m, out[i]);
}

std::unique_ptr<GameObject> CreateUiObject(std::string name) {
    return std::make_unique<GameObject>(std::move(name), std::make_unique<RectTransform>());
}

}  // namespace engine
