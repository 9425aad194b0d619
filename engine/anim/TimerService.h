#pragma once
// Timers by method name, owned by a component: a timer whose owner is gone never fires.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class TimerService {
public:
    // Calls the registered method `method` on the owner's object after `delay` seconds of game time.
    void Invoke(Component* owner, const std::string& method, float delay);
    // Calls `action` after `delay` seconds; `name` lets CancelInvoke find it.
    void Schedule(Component* owner, float delay, std::function<void()> action, const std::string& name = "");
    void CancelInvoke(Component* owner);
    void CancelInvoke(Component* owner, const std::string& name);
    bool IsInvoking(Component* owner, const std::string& name) const;
    std::size_t PendingCount() const { return timers_.size(); }

    // Frame step 5: runs every timer that is due, in the order they fall due.
    void Update(float deltaSeconds);

private:
    struct Timer {
        Ref<Component> owner;
        std::string name;
        float remaining;
        std::function<void()> action;  // none: call `name` by the registry
        std::uint64_t order;
        bool cancelled = false;
    };
    std::vector<Timer> timers_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
