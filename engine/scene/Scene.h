#pragma once
// A loaded scene owns its root objects. The persistent scene holds objects that survive scene
// changes; it is always first in update order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class Scene {
public:
    Scene(std::string name, int loadOrder) : name_(std::move(name)), loadOrder_(loadOrder) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int loadOrder() const { return loadOrder_; }

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    // Takes ownership; the tree becomes live and its active objects wake.
    GameObject* AddRoot(std::unique_ptr<GameObject> root, int index = -1);
    std::unique_ptr<GameObject> DetachRoot(GameObject* root);
    GameObject* FindRoot(std::string_view name) const;
    // Path from a root: "Steps/StepFlat/Objects".
    GameObject* Find(std::string_view path) const;

    // Deactivates and destroys every root now (used when the scene unloads).
    void DestroyAll();

private:
    friend class SceneManager;
    friend class Transform;
    friend class Engine;
    void InsertRootRaw(std::unique_ptr<GameObject> root, int index);
    std::unique_ptr<GameObject> RemoveRootRaw(GameObject* root);
    std::string name_;
    int loadOrder_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    Scene& Persistent() { return *scenes_.front(); }
    Scene* CreateScene(const std::string& name);
    void UnloadScene(Scene* scene);
    Scene* FindScene(std::string_view name) const;
    // Loaded scenes in update order: the persistent one, then the rest in load order.
    std::vector<Scene*> Scenes() const;
    // The first scene that is not the persistent one, if any.
    Scene* ActiveScene() const;
    // Counts every scene made or unloaded, so that a frame can tell whether its scenes changed.
    std::uint64_t Changes() const { return changes_; }

    // Moves a root object into the persistent scene so that it survives scene changes.
    void DontDestroyOnLoad(GameObject* object);

    // A new live root object in the given scene (default: the active scene, else persistent).
    GameObject* CreateObject(const std::string& name, Scene* scene = nullptr);
    // First object with this name among every live object, active ones only unless asked.
    GameObject* FindObject(std::string_view name, bool includeInactive = false) const;

private:
    std::vector<std::unique_ptr<Scene>> scenes_;
    int nextLoadOrder_ = 1;
    std::uint64_t changes_ = 0;
};

}  // namespace engine
