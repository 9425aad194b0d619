/*
 * Keeps the object tree, in which a parent owns its children and each child points back without
 * owning. Structural edits are split from hooks: the Raw methods move ownership and scene
 * pointers, while AddChild and DetachChild wrap them with activation and deactivation. Activation
 * needs a scene and an active parent chain, so the order of the scene change and the hook walk
 * matters.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : name_(std::move(name)) {
    if (!transform) transform = std::make_unique<Transform>();
    // The raw pointer is taken before ownership moves into components_, where the transform
    // becomes the first entry.
    transform_ = transform.get();
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children go first so that no child outlives the parent it points to.
    children_.clear();
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Under an inactive parent the object stays inactive in the hierarchy either way, so no hooks
    // run; the new flag counts once the parent is activated.
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = value;
    if (!IsLive() || !parentActive) return;
    if (value)
        ActivateTree();
    else
        DeactivateTree();
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (IsLive() && activeInHierarchy()) ComponentLifecycle::Activate(*raw);
    return raw;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::ActivateTree() {
    // Stops at an inactive child, leaving its subtree dormant until that child is itself set
    // active.
    if (!activeSelf_ || destroyed_) return;
    // Index loops: a hook may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) ComponentLifecycle::Activate(*components_[i]);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ActivateTree();
}

void GameObject::DeactivateTree() {
    // No active check is needed, because Deactivate skips components whose OnEnable has not run.
    for (std::size_t i = 0; i < components_.size(); ++i) ComponentLifecycle::Deactivate(*components_[i]);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->DeactivateTree();
}

void GameObject::DestroyComponentsTree() {
    // Children go before their parent and components in reverse, so the transform, added first,
    // comes last.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->DestroyComponentsTree();
    for (std::size_t i = components_.size(); i-- > 0;)
        if (!ComponentLifecycle::IsDestroyed(*components_[i])) ComponentLifecycle::Destroy(*components_[i]);
}

void GameObject::MarkDestroyedTree() {
    destroyed_ = true;
    for (auto& child : children_) child->MarkDestroyedTree();
}

void GameObject::InsertChildRaw(std::unique_ptr<GameObject> child, int index) {
    child->parent_ = this;
    child->SetSceneRecursive(scene_);
    child->transform_->dirty_ = false;
    child->transform_->MarkDirty();
    // An index out of range appends, including AddChild's default of -1.
    if (index < 0 || index > static_cast<int>(children_.size()))
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
}

std::unique_ptr<GameObject> GameObject::RemoveChildRaw(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    owned->SetSceneRecursive(nullptr);
    owned->transform_->dirty_ = false;
    owned->transform_->MarkDirty();
    return owned;
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child, int index) {
    GameObject* raw = child.get();
    InsertChildRaw(std::move(child), index);
    // Insertion has set the scene and parent by now, which these tests read.
    if (raw->IsLive() && raw->activeInHierarchy()) raw->ActivateTree();
    return raw;
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    // Must come before the removal: RemoveChildRaw clears the scene, after which the child no
    // longer counts as live.
    if (child && child->IsLive() && child->activeInHierarchy()) child->DeactivateTree();
    return RemoveChildRaw(child);
}

int GameObject::IndexOfChild(const GameObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void GameObject::MoveChild(GameObject* child, int index) {
    const int from = IndexOfChild(child);
    if (from < 0) return;
    auto owned = std::move(children_[static_cast<std::size_t>(from)]);
    children_.erase(children_.begin() + from);
    // The range is taken after the removal, so index is the final position: moving A in A, B, C to
    // 2 gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(children_.size()));
    children_.insert(children_.begin() + index, std::move(owned));
}

}  // namespace engine
