/*
 * Stores local position, rotation and scale, and derives world values by walking up the parents.
 * Setters for world values convert to local space and go through the local setters, which mark the
 * cached matrices of the subtree dirty; localToWorldMatrix rebuilds them on demand. SetParent
 * moves ownership between parent objects and scene roots, and can recompute the local values so
 * that the object stays put in the world.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void Transform::MarkDirty() const {
    if (dirty_) return;  // children of a dirty transform are dirty already
    dirty_ = true;
    if (auto* go = gameObject())
        for (auto& child : go->children()) child->transform()->MarkDirty();
}

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    // MarkDirty returns early on a dirty transform, so clear the flag first.
    dirty_ = false;  // force propagation to children
    MarkDirty();
}

void Transform::SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    dirty_ = false;
    MarkDirty();
}

void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    dirty_ = false;
    MarkDirty();
}

// The recursion refreshes dirty ancestors before this transform is marked clean. That keeps the
// rule MarkDirty depends on: below a dirty transform nothing is clean.
const Mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        const Mat4 local = Trs(localPosition_, localRotation_, localScale_);
        const Transform* p = parent();
        world_ = p ? p->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

// glm matrices are column-major, so column 3 holds the translation.
Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

// Multiplies scales per axis and ignores rotation, so it is approximate. With a parent scale of
// (2, 1, 1) and a child turned 90 degrees about z, it gives x = 2 although the child's y axis is
// the one stretched.
Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vec3& p) {
    const Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quat& q) {
    const Transform* par = parent();
    // World rotation is parent * local, so local is inverse(parent) * world.
    SetLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    const Quat q = AngleAxisDegrees(degrees, axis);
    // Multiplying on the right turns about the object's own axes, on the left about the world
    // axes.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    const Quat q = EulerDegrees(eulerDegrees);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

// In Self space the delta is rotated but not scaled: one unit along x moves one world unit even
// when the object's scale is 2.
void Transform::Translate(const Vec3& delta, Space space) {
    if (space == Space::Self)
        SetPosition(position() + TransformDirection(delta));
    else
        SetPosition(position() + delta);
}

Transform* Transform::parent() const {
    auto* go = gameObject();
    return go && go->parent() ? go->parent()->transform() : nullptr;
}

int Transform::childCount() const { return gameObject() ? static_cast<int>(gameObject()->children().size()) : 0; }

Transform* Transform::GetChild(int index) const {
    auto& children = gameObject()->children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(index)]->transform();
}

// An empty path returns this transform, and empty parts are skipped, so "A//B" equals "A/B". There
// is no backtracking: if two children are named "A" and just the second holds "B", "A/B" yields
// null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (auto& child : current->gameObject()->children())
            if (child->name() == part) {
                next = child->transform();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    if (!self) return;
    if (newParent && newParent->gameObject() == self->parent()) return;
    if (!newParent && !self->parent()) return;
    // Refuse cycles: a parent may not become a child of its own descendant.
    for (Transform* t = newParent; t; t = t->parent())
        if (t == this) return;

    // Read the world values now; they depend on the old parent, which is gone after the removal
    // below.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();

    const bool wasActive = self->IsLive() && self->activeInHierarchy();
    Scene* scene = self->scene();
    std::unique_ptr<GameObject> owned;
    if (self->parent())
        owned = self->parent()->RemoveChildRaw(self);
    else if (scene)
        owned = scene->RemoveRootRaw(self);
    if (!owned) return;  // a detached object stays with whoever holds it

    // A move is not a re-creation: hooks run only if the move changes the active state.
    if (newParent) {
        newParent->gameObject()->InsertChildRaw(std::move(owned), -1);
    } else if (scene) {
        scene->InsertRootRaw(std::move(owned), -1);
    }
    // Compared after the insertion, because the new ancestors can change activeInHierarchy.
    const bool nowActive = self->IsLive() && self->activeInHierarchy();
    if (wasActive && !nowActive) self->DeactivateTree();
    if (!wasActive && nowActive) self->ActivateTree();

    if (worldPositionStays) {
        // The object already has its new parent here, so these setters convert into that parent's
        // space.
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3(1.0f);
        // Divide by the parent's magnitude, then put its sign back. World scale 6 under parent
        // scale -2 gives 6 / 2 * -1 = -3, and -3 * -2 is 6 again. The floor avoids dividing by
        // zero; for a zero parent axis, sign makes the result 0.
        SetLocalScale(worldScale / glm::max(glm::abs(parentScale), Vec3(1e-12f)) * glm::sign(parentScale));
    }
}

int Transform::GetSiblingIndex() const {
    GameObject* self = gameObject();
    if (self->parent()) return self->parent()->IndexOfChild(self);
    if (self->scene()) {
        auto& roots = self->scene()->roots();
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i].get() == self) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* self = gameObject();
    if (self->parent()) self->parent()->MoveChild(self, index);
}

// Builds the path from this object upwards, putting each ancestor in front, root name included;
// Scene::Find expects paths of this form.
std::string Transform::PathFromRoot() const {
    std::string path = gameObject()->name();
    for (const Transform* p = parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace engine
