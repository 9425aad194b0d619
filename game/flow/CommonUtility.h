#pragma once
// Lookups of components on a parent's direct children (only GetChildByPath goes deeper).
// T may be engine::Transform to find the child objects themselves.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Kilnvale {

class CommonUtility {
public:
    // T of the first direct child with that exact name; the walk stops there even if it lacks T.
    template <class T>
    static T* FindChild(engine::Transform* parent, std::string_view name) {
        for (auto& child : parent->gameObject()->children())
            if (child->name() == name) return child->template GetComponent<T>();
        return nullptr;
    }

    template <class T>
    static T* GetChild(engine::Transform* parent) {
        for (auto& child : parent->gameObject()->children())
            if (T* t = child->template GetComponent<T>()) return t;
        return nullptr;
    }

    template <class T>
    static T* GetChildByPath(engine::Transform* parent, std::string_view path) {
        engine::Transform* found = parent->Find(path);
        return found ? found->gameObject()->template GetComponent<T>() : nullptr;
    }

    template <class T>
    static std::vector<T*> GetChilds(engine::Transform* parent) {
        std::vector<T*> out;
        for (auto& child : parent->gameObject()->children())
            if (T* t = child->template GetComponent<T>()) out.push_back(t);
        return out;
    }

    // Every direct child with a T, by name; those children are deactivated. Names must be unique:
    // a second child of a name already entered is reported as a content error and left out.
    template <class T>
    static std::map<std::string, T*> GetChildsDictDeactive(engine::Transform* parent) {
        std::map<std::string, T*> out;
        for (auto& child : parent->gameObject()->children()) {
            T* t = child->template GetComponent<T>();
            if (!t) continue;
            if (out.count(child->name())) {
                engine::Log::Error("content error: '" + parent->PathFromRoot() + "' has two children named '" +
                                   child->name() + "'; the second is ignored");
                continue;
            }
            child->SetActive(false);
            out[child->name()] = t;
        }
        return out;
    }
};

}  // namespace Kilnvale
