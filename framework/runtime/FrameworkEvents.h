/*
 * Defines the payloads that report how loading a scene, an entity or a form ended. A sender takes
 * one from the reference pool, fills its fields and fires it. Clear assigns a default-built object
 * over the old one, so a newly added field is reset without further code.
 */
#pragma once
// The framework's own events, each with its id from EventIdOf.
#include <string>
#include <typeindex>

#include "framework/event/EventIdOf.h"
#include "framework/event/GameEventArgs.h"
#include "framework/runtime/UserData.h"

namespace framework {

class EntityLogic;
class UIFormLogic;

// Self is the deriving class, so the static EventId and the virtual Id of an instance give the
// same number.
template <class Self>
class FrameworkEvent : public GameEventArgs {
public:
    static int EventId() { return EventIdOf<Self>(); }
    int Id() const override { return EventId(); }
};

class LoadSceneSuccessEventArgs : public FrameworkEvent<LoadSceneSuccessEventArgs> {
public:
    std::string sceneAssetName;
    UserData userData;
    void Clear() override { *this = LoadSceneSuccessEventArgs(); }
};

class LoadSceneFailureEventArgs : public FrameworkEvent<LoadSceneFailureEventArgs> {
public:
    std::string sceneAssetName;
    std::string errorMessage;
    UserData userData;
    void Clear() override { *this = LoadSceneFailureEventArgs(); }
};

class ShowEntitySuccessEventArgs : public FrameworkEvent<ShowEntitySuccessEventArgs> {
public:
    EntityLogic* entity = nullptr;  // the shown entity's logic
    // type_index has no default constructor, so void marks that no type has been set.
    std::type_index entityLogicType = typeid(void);
    UserData userData;
    void Clear() override { *this = ShowEntitySuccessEventArgs(); }
};

class ShowEntityFailureEventArgs : public FrameworkEvent<ShowEntityFailureEventArgs> {
public:
    int entityId = 0;
    std::string entityAssetName;
    std::string entityGroupName;
    std::string errorMessage;
    UserData userData;
    void Clear() override { *this = ShowEntityFailureEventArgs(); }
};

class OpenUIFormSuccessEventArgs : public FrameworkEvent<OpenUIFormSuccessEventArgs> {
public:
    // Not owned, and it does not follow the form's lifetime.
    UIFormLogic* uiForm = nullptr;
    UserData userData;
    void Clear() override { *this = OpenUIFormSuccessEventArgs(); }
};

class OpenUIFormFailureEventArgs : public FrameworkEvent<OpenUIFormFailureEventArgs> {
public:
    // The id OpenUIForm returned for this request; there is no form to point to.
    int serialId = 0;
    std::string uiFormAssetName;
    std::string errorMessage;
    UserData userData;
    void Clear() override { *this = OpenUIFormFailureEventArgs(); }
};

}  // namespace framework
