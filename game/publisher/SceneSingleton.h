#pragma once
// Base of the game's single-instance scene components. Instance() returns the one instance,
// finding it among the loaded scenes or making it; the instance survives scene changes. A copy
// that is part of scene content records itself when its scene loads, if none is recorded yet.
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/TypeName.h"

namespace Kilnvale {

template <class T>
class SceneSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* recorded = mInstance.Get()) return recorded;
        engine::SceneManager& scenes = engine::Engine::Current().Scenes();
        if (T* found = FindLoaded(scenes)) {
            mInstance = engine::Ref<T>(found);
            return found;
        }
        engine::GameObject* object = scenes.CreateObject(ObjectName());
        T* created = object->template AddComponent<T>();  // its Awake records it and runs Init
        mInstance = engine::Ref<T>(created);
        engine::GameObject* boot = scenes.FindObject("Boot");
        if (!boot) boot = scenes.CreateObject("Boot", &scenes.Persistent());
        // A "Boot" found in a scene would take the helper down with that scene.
        scenes.DontDestroyOnLoad(boot);
        object->transform()->SetParent(boot->transform());
        return mInstance.Get();
    }

    // Calling Instance()->Startup() only forces creation.
    void Startup() {}
    // Runs once, when the instance is created.
    virtual void Init() {}
    // Disposes, forgets the instance and destroys its object (at the end of the frame).
    void DestroySelf() {
        Dispose();
        if (mInstance.Get() == this) mInstance.Reset();
        engine::Engine::Current().Destroy(gameObject());
    }
    virtual void Dispose() {}

protected:
    void Awake() override {
        if (mInstance) return;
        mInstance = engine::Ref<T>(static_cast<T*>(this));
        engine::Engine::Current().Scenes().DontDestroyOnLoad(gameObject());
        Init();
    }

    // Empty at start; a weak handle, so a destroyed instance reads as absent.
    inline static engine::Ref<T> mInstance;

private:
    static T* FindLoaded(engine::SceneManager& scenes) {
        for (engine::Scene* scene : scenes.Scenes())
            for (engine::GameObject* root : scene->GetRootGameObjects())
                if (T* found = root->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    // The registered type name ("QuilletSDKHelper"), else the class name without namespaces.
    static std::string ObjectName() {
        if (const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(typeid(T))) return info->name;
        return framework::UnqualifiedTypeName(typeid(T));
    }
};

}  // namespace Kilnvale
