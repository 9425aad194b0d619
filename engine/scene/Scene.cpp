/*
 * Keeps the loaded scenes and the root objects they own, and moves roots in, out and between them.
 * The raw insert and remove change only ownership and the scene link; AddRoot and DetachRoot wrap
 * them with the activation hooks. The manager's list starts with the persistent scene, and several
 * methods rely on that position. Tearing a scene down runs the hooks over all its roots before any
 * of their memory is freed.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() { DestroyAll(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

void Scene::InsertRootRaw(std::unique_ptr<GameObject> root, int index) {
    root->parent_ = nullptr;
    root->SetSceneRecursive(this);
    // With 3 roots, index 3 inserts at the end, while 4 or -1 appends, so an out-of-range index is
    // never an error.
    if (index < 0 || index > static_cast<int>(roots_.size()))
        roots_.push_back(std::move(root));
    else
        roots_.insert(roots_.begin() + index, std::move(root));
}

std::unique_ptr<GameObject> Scene::RemoveRootRaw(GameObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == root; });
    if (it == roots_.end()) return nullptr;
    // Ownership leaves the slot first, so the erase removes an empty pointer and not the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    owned->SetSceneRecursive(nullptr);
    return owned;
}

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> root, int index) {
    GameObject* raw = root.get();
    InsertRootRaw(std::move(root), index);
    // Activation waits until the root is in the list and knows its scene, because hooks run only
    // for live objects.
    if (raw->activeInHierarchy()) raw->ActivateTree();
    return raw;
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* root) {
    // Deactivation comes first, while the tree still has its scene. A null root falls through to
    // the search, which finds nothing and returns null.
    if (root && root->activeInHierarchy()) root->DeactivateTree();
    return RemoveRootRaw(root);
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name() == name) return r.get();
    return nullptr;
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    // Without a slash the whole path is the root's name. "Steps/StepFlat" finds root "Steps", then
    // looks up "StepFlat" below it.
    GameObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    Transform* t = root->transform()->Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
}

void Scene::DestroyAll() {
    // Hooks first, over everything, then the memory: OnDestroy may still look at siblings.
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->MarkDestroyedTree();
    // Indexing with a fresh size each round copes with a hook that adds a root and makes the
    // vector grow.
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->DestroyComponentsTree();
    // Emptying the list before freeing the objects means destructors see a scene without roots. A
    // second call, as from ~Scene after an unload, finds nothing to do.
    auto doomed = std::move(roots_);
    roots_.clear();
    doomed.clear();
}

// Must stay at index 0: Persistent, UnloadScene and ActiveScene depend on it.
SceneManager::SceneManager() { scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", 0)); }

SceneManager::~SceneManager() {
    // Unload in reverse load order; the persistent scene last.
    while (!scenes_.empty()) scenes_.pop_back();
}

Scene* SceneManager::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name, nextLoadOrder_++));
    ++changes_;
    return scenes_.back().get();
}

void SceneManager::UnloadScene(Scene* scene) {
    // Null and the persistent scene are ignored, and the change count stays as it was.
    if (!scene || scene == scenes_.front().get()) return;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) return;
    std::unique_ptr<Scene> owned = std::move(*it);
    // The scene leaves the list before its hooks run, so a lookup made from OnDestroy no longer
    // finds it.
    scenes_.erase(it);
    ++changes_;
    owned->DestroyAll();
}

Scene* SceneManager::FindScene(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::Scenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

// The oldest scene still loaded after the persistent one: once A is unloaded from persistent, A,
// B, the active scene is B.
Scene* SceneManager::ActiveScene() const { return scenes_.size() > 1 ? scenes_[1].get() : nullptr; }

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only roots move; a child goes with its root, as it would anyway.
    while (object->parent()) object = object->parent();
    Scene* from = object->scene();
    if (!from || from == &Persistent()) return;
    // The raw calls run no hooks, so the object moves without being disabled or woken again.
    // Detached objects and those already persistent were turned away above.
    auto owned = from->RemoveRootRaw(object);
    if (owned) Persistent().InsertRootRaw(std::move(owned), -1);
}

GameObject* SceneManager::CreateObject(const std::string& name, Scene* scene) {
    if (!scene) scene = ActiveScene() ? ActiveScene() : &Persistent();
    return scene->AddRoot(std::make_unique<GameObject>(name));
}

static GameObject* FindInTree(GameObject* o, std::string_view name, bool includeInactive) {
    // activeSelf is enough because the walk starts at a root and stops at the first inactive
    // ancestor.
    if (!includeInactive && !o->activeSelf()) return nullptr;
    if (o->name() == name) return o;
    for (auto& c : o->children())
        if (auto* f = FindInTree(c.get(), name, includeInactive)) return f;
    return nullptr;
}

GameObject* SceneManager::FindObject(std::string_view name, bool includeInactive) const {
    // The persistent scene is searched first, so its object wins when a name occurs in several
    // scenes.
    for (auto& s : scenes_)
        for (auto& r : s->roots())
            if (auto* f = FindInTree(r.get(), name, includeInactive)) return f;
    return nullptr;
}

}  // namespace engine
