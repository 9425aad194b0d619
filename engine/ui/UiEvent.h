#pragma once
// A UI callback list (a button's onClick): persistent calls set up in content, which call a
// method by name on a target object, then listeners added by code at run time.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

// {"target": {"ref": "path/in/document"}, "method": "Submit", "arg": 3}; "arg" may be left out.
struct PersistentCall {
    Ref<GameObject> target;
    std::string method;
    MethodArg arg;
};

class UiEvent {
public:
    UiEvent() = default;
    // Content calls hold handles into this event's storage while references resolve; an event
    // is never copied.
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    // Returns an id for RemoveListener.
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    // Runtime listeners only; persistent calls stay, as they belong to the content.
    void RemoveAllListeners();
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    void AddPersistentCall(Ref<GameObject> target, std::string method, MethodArg arg = {});
    const std::vector<PersistentCall>& PersistentCalls() const { return persistent_; }

    // Persistent calls in order, then listeners in the order they were added. A failed call is
    // logged and the rest still run. Listeners added or removed while invoking take effect next
    // time.
    void Invoke() const;

    // Reads the content form: an array of persistent calls.
    static void ReadPersistentCalls(UiEvent& event, const Json& j, LoadContext& ctx);

private:
    std::vector<PersistentCall> persistent_;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
