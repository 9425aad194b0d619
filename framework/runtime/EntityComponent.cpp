/*
 * Shows, hides, attaches and updates entities by integer id. ShowEntity records a request in
 * loading_ and starts an asset load; its callback moves the id to shown_, builds the object under
 * its group root and fires a success or failure event. HideEntity cancels an id that is still
 * loading or tears down one that is shown. User hooks run in the middle of these steps and may
 * call back in, so the maps are updated in a deliberate order around them.
 */
#include "framework/runtime/EntityComponent.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/core/ReferencePool.h"
#include "framework/runtime/EventComponent.h"
#include "framework/runtime/FrameworkEvents.h"
#include "framework/runtime/ResourceComponent.h"

namespace framework {

namespace {
// Takes ownership of the args: the event component receives them, or they go back to the pool here
// when there is none.
void FireEvent(void* sender, GameEventArgs* e) {
    if (auto* events = GameFrameworkEntry::GetComponent<EventComponent>())
        events->Fire(sender, e);
    else
        ReferencePool::Release(e);
}
}  // namespace

void EntityComponent::AddEntityGroup(const std::string& name) { GroupRoot(name); }

// Creates the root on first use, and again if the stored reference has become empty.
engine::GameObject* EntityComponent::GroupRoot(const std::string& name) {
    auto& ref = groups_[name];
    if (!ref)
        ref = engine::Ref<engine::GameObject>(engine::Engine::Current().Scenes().CreateObject(
            "Entity Group - " + name, &engine::Engine::Current().Scenes().Persistent()));
    return ref.Get();
}

void EntityComponent::ShowEntity(int entityId, std::type_index logicType, EntityLogicFactory factory,
                                 const std::string& assetName, const std::string& groupName, int priority,
                                 UserData userData) {
    auto* resources = GameFrameworkEntry::GetComponent<ResourceComponent>();
    if (HasEntity(entityId) || IsLoadingEntity(entityId)) {
        engine::Log::Error(fmt::format("Entity id '{}' is already shown or loading.", entityId));
        return;
    }
    // Registered before the load starts, because the callbacks look the id up and do nothing when
    // it is missing.
    loading_.emplace(entityId,
                     Loading{logicType, std::move(factory), assetName, groupName, std::move(userData), false});
    LoadAssetCallbacks callbacks;
    callbacks.success = [this, entityId, resources](const std::string& name, std::any asset, float, UserData&) {
        auto l = loading_.find(entityId);
        if (l == loading_.end()) return;
        // The request is moved out and its entry erased before any hook runs, so a HideEntity call
        // from OnShow reaches the shown entity, not a finished load.
        Loading request = std::move(l->second);
        loading_.erase(l);
        // A cancelled request ends here without building anything or firing an event.
        if (request.cancelled) return;
        // The pointer form of any_cast yields null for an asset of another type instead of
        // throwing, which leads to the failure event below.
        auto* doc = std::any_cast<std::shared_ptr<TemplateAsset>>(&asset);
        std::unique_ptr<engine::GameObject> tree = doc ? resources->Instantiate(**doc) : nullptr;
        if (!tree) {
            auto* e = ReferencePool::Acquire<ShowEntityFailureEventArgs>();
            e->entityId = entityId;
            e->entityAssetName = name;
            e->entityGroupName = request.groupName;
            e->errorMessage = "not an entity template";
            e->userData = request.userData;
            FireEvent(this, e);
            return;
        }
        EntityLogic* logic = nullptr;
        for (auto& c : tree->Components()) {
            const engine::Component& component = *c;
            // The type must match exactly; a component of a class derived from logicType does not
            // count. If none matches, the factory's component is attached instead.
            if (std::type_index(typeid(component)) == request.logicType) logic = static_cast<EntityLogic*>(c.get());
        }
        if (!logic) logic = static_cast<EntityLogic*>(tree->AttachComponent(request.factory()));
        logic->id_ = entityId;
        logic->assetName_ = request.assetName;
        logic->groupName_ = request.groupName;
        // The group takes ownership of the tree, and logic remains a plain pointer into it. OnInit
        // therefore runs with the object already in its group but not yet in shown_, so GetEntity
        // returns null for this id there; OnShow can find it.
        GroupRoot(request.groupName)->AddChild(std::move(tree));
        logic->OnInit(request.userData);
        logic->available_ = true;
        shown_[entityId] = Shown{engine::Ref<EntityLogic>(logic), 0};
        logic->OnShow(request.userData);
        auto* e = ReferencePool::Acquire<ShowEntitySuccessEventArgs>();
        e->entity = logic;
        e->entityLogicType = request.logicType;
        e->userData = request.userData;
        FireEvent(this, e);
    };
    callbacks.failure = [this, entityId](const std::string& name, const std::string& error, UserData&) {
        auto l = loading_.find(entityId);
        if (l == loading_.end()) return;
        // The event is filled before the erase because l refers to the entry being removed.
        auto* e = ReferencePool::Acquire<ShowEntityFailureEventArgs>();
        e->entityId = entityId;
        e->entityAssetName = name;
        e->entityGroupName = l->second.groupName;
        e->errorMessage = error;
        e->userData = l->second.userData;
        loading_.erase(l);
        engine::Log::Error("Show entity '" + name + "' failed: " + error);
        FireEvent(this, e);
    };
    if (resources) resources->LoadAsset(assetName, engine::ContentKind::Template, priority, std::move(callbacks));
}

EntityLogic* EntityComponent::GetEntity(int entityId) const {
    auto it = shown_.find(entityId);
    return it == shown_.end() ? nullptr : it->second.logic.Get();
}

std::vector<EntityLogic*> EntityComponent::GetAllLoadedEntities() const {
    std::vector<EntityLogic*> out;
    for (auto& [id, s] : shown_)
        if (s.logic) out.push_back(s.logic.Get());
    return out;
}

void EntityComponent::HideEntity(int entityId, UserData userData) {
    if (auto l = loading_.find(entityId); l != loading_.end()) {
        // Only marked: the load goes on, and the entry stays until the success callback sees the
        // flag and drops it. The userData of this call is not used.
        l->second.cancelled = true;
        return;
    }
    auto it = shown_.find(entityId);
    if (it == shown_.end()) return;
    // Children go first.
    std::vector<int> children;
    // Ids are collected first because the recursion erases from shown_. If 7 carries 8 and 8
    // carries 9, HideEntity(7) calls OnHide on 9, then 8, then 7.
    for (auto& [id, s] : shown_)
        if (s.parentId == entityId) children.push_back(id);
    for (int c : children) HideEntity(c, userData);
    it = shown_.find(entityId);
    EntityLogic* logic = it->second.logic.Get();
    // Erased before OnHide, so inside the hook GetEntity no longer finds this id and hiding it
    // again does nothing.
    shown_.erase(it);
    if (!logic) return;
    logic->available_ = false;
    logic->OnHide(false, userData);
    engine::Engine::Current().Destroy(logic->gameObject());
}

void EntityComponent::HideEntity(EntityLogic* entity, UserData userData) {
    if (entity) HideEntity(entity->Id(), std::move(userData));
}

void EntityComponent::HideAllLoadingEntities() {
    for (auto& [id, l] : loading_) l.cancelled = true;
}

void EntityComponent::HideAllLoadedEntities() {
    std::vector<int> ids;
    for (auto& [id, s] : shown_) ids.push_back(id);
    // An id already hidden along with its parent is no longer in shown_, and HideEntity ignores
    // it.
    for (int id : ids) HideEntity(id);
}

void EntityComponent::AttachEntity(int childId, int parentId, const std::string& parentTransformPath,
                                   UserData userData) {
    EntityLogic* child = GetEntity(childId);
    EntityLogic* parent = GetEntity(parentId);
    if (!child || !parent || child == parent) {
        engine::Log::Error(fmt::format("Can not attach entity '{}' to entity '{}'.", childId, parentId));
        return;
    }
    engine::Transform* where =
        parentTransformPath.empty() ? parent->transform() : parent->transform()->Find(parentTransformPath);
    // Everything is checked before the first change, so a wrong path leaves the child where it
    // was.
    if (!where) {
        engine::Log::Error("Can not find '" + parentTransformPath + "' on entity " + std::to_string(parentId));
        return;
    }
    child->transform()->SetParent(where, false);
    shown_[childId].parentId = parentId;
    child->OnAttachTo(*parent, *where, userData);
    parent->OnAttached(*child, *where, userData);
}

void EntityComponent::DetachEntity(int childId, UserData userData) {
    auto it = shown_.find(childId);
    if (it == shown_.end() || it->second.parentId == 0) return;
    EntityLogic* parent = GetEntity(it->second.parentId);
    EntityLogic* child = it->second.logic.Get();
    // 0 marks an entity as unattached.
    it->second.parentId = 0;
    if (!child) return;
    // The child returns to its group root even if the parent no longer exists; only the OnDetached
    // call depends on the parent.
    child->transform()->SetParent(GroupRoot(child->EntityGroupName())->transform(), true);
    if (parent) parent->OnDetached(*child, userData);
}

void EntityComponent::UpdateEntities(float elapseSeconds, float realElapseSeconds) {
    // Works on a copy, since OnUpdate may show or hide entities and so change shown_. One shown
    // during this pass gets its first update in the next, and one hidden meanwhile fails the
    // available_ test.
    std::vector<engine::Ref<EntityLogic>> live;
    for (auto& [id, s] : shown_) live.push_back(s.logic);
    for (auto& ref : live)
        if (EntityLogic* e = ref.Get(); e && e->available_) e->OnUpdate(elapseSeconds, realElapseSeconds);
}

void EntityComponent::OnDestroy() {
    for (auto& [id, s] : shown_)
        if (EntityLogic* e = s.logic.Get()) {
            UserData none;
            e->available_ = false;
            // Passes true where HideEntity passes false, and visits the entities in map order, not
            // children first.
            e->OnHide(true, none);
        }
    shown_.clear();
    FrameworkComponent::OnDestroy();
}

}  // namespace framework
