#pragma once
// Base of every entity's logic. The entity component adds it to the loaded template's root
// (or finds it there) and calls the hooks:
//   OnInit   once, after the template is built
//   OnShow   when shown, with the shower's user data
//   OnUpdate every framework update while shown
//   OnHide   when hidden
//   OnAttached / OnDetached when another entity is attached to or detached from this one
#include <string>

#include "engine/scene/Component.h"
#include "framework/runtime/UserData.h"

namespace framework {

class EntityLogic : public engine::Component {
public:
    int Id() const { return id_; }
    const std::string& EntityAssetName() const { return assetName_; }
    const std::string& EntityGroupName() const { return groupName_; }
    bool Available() const { return available_; }

    virtual void OnInit(UserData& userData);
    virtual void OnShow(UserData& userData);
    virtual void OnHide(bool isShutdown, UserData& userData);
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);
    virtual void OnAttached(EntityLogic& child, engine::Transform& parentTransform, UserData& userData);
    virtual void OnDetached(EntityLogic& child, UserData& userData);
    virtual void OnAttachTo(EntityLogic& parent, engine::Transform& parentTransform, UserData& userData);

private:
    friend class EntityComponent;
    int id_ = 0;
    std::string assetName_;
    std::string groupName_;
    bool available_ = false;
};

}  // namespace framework
