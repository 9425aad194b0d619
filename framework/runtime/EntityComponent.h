/*
 * Tracks entities in three maps: group objects by name, requests still loading by entity id, and
 * shown entities by entity id. The typed ShowEntity reduces its logic type to a type index and a
 * factory, so everything behind the second overload works without knowing the concrete class. The
 * state queries read these maps, and the map an id sits in tells how far its entity has come.
 */
#pragma once
// Entities by id: shown from a template with a logic type, a group and a priority. Showing is
// asynchronous and ends in a show-success or show-failure event; hiding is at once.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Object.h"
#include "framework/runtime/EntityLogic.h"
#include "framework/runtime/FrameworkComponent.h"

namespace framework {

using EntityLogicFactory = std::function<std::unique_ptr<EntityLogic>()>;

class EntityComponent : public FrameworkComponent {
public:
    void AddEntityGroup(const std::string& name);
    bool HasEntityGroup(const std::string& name) const { return groups_.count(name) != 0; }

    // TLogic must derive from EntityLogic and be default-constructible, because the factory builds
    // it without arguments.
    template <class TLogic>
    void ShowEntity(int entityId, const std::string& assetName, const std::string& groupName, int priority,
                    UserData userData = {}) {
        // This resolves to the overload below and cannot recurse: TLogic appears in no parameter,
        // so the template is never chosen without an explicit type argument.
        ShowEntity(
            entityId, typeid(TLogic), [] { return std::make_unique<TLogic>(); }, assetName, groupName, priority,
            std::move(userData));
    }
    void ShowEntity(int entityId, std::type_index logicType, EntityLogicFactory factory, const std::string& assetName,
                    const std::string& groupName, int priority, UserData userData);

    void HideEntity(int entityId, UserData userData = {});
    void HideEntity(EntityLogic* entity, UserData userData = {});
    void HideAllLoadingEntities();
    void HideAllLoadedEntities();

    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    bool IsLoadingEntity(int entityId) const { return loading_.count(entityId) != 0; }
    EntityLogic* GetEntity(int entityId) const;
    std::vector<EntityLogic*> GetAllLoadedEntities() const;

    // Puts the child entity under the parent entity's object at `parentTransformPath` ("" = its root).
    void AttachEntity(int childId, int parentId, const std::string& parentTransformPath = "", UserData userData = {});
    void DetachEntity(int childId, UserData userData = {});

    // Framework update.
    void UpdateEntities(float elapseSeconds, float realElapseSeconds);

protected:
    void OnDestroy() override;

private:
    struct Loading {
        // std::type_index has no default constructor, so neither has Loading; loading_[id] would
        // not compile, and entries must be inserted whole and read with find or at.
        std::type_index logicType;
        EntityLogicFactory factory;
        std::string assetName;
        std::string groupName;
        UserData userData;
        bool cancelled = false;
    };
    struct Shown {
        // A weak reference: it reads as null once the logic's object is destroyed elsewhere, so
        // test it before use.
        engine::Ref<EntityLogic> logic;
        int parentId = 0;
    };
    engine::GameObject* GroupRoot(const std::string& name);

    // These references do not own the group objects. HasEntityGroup tests for the name only, not
    // whether the object still lives.
    std::map<std::string, engine::Ref<engine::GameObject>> groups_;
    std::map<int, Loading> loading_;
    std::map<int, Shown> shown_;
};

}  // namespace framework
