#pragma once
// Base of the framework's components. Each lives on an object under the persistent
// "GameFramework" root and registers itself, so game code can reach it by type.
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"

namespace framework {

class FrameworkComponent : public engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;
};

class GameFrameworkEntry {
public:
    template <class T>
    static T* GetComponent() {
        for (FrameworkComponent* c : Components())
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    static const std::vector<FrameworkComponent*>& Components();

private:
    friend class FrameworkComponent;
    static std::vector<FrameworkComponent*>& Mutable();
};

}  // namespace framework
