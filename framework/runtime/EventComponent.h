#pragma once
#include "framework/event/EventPool.h"
#include "framework/runtime/FrameworkComponent.h"

namespace framework {

// Events by id: Fire queues (delivered at the next framework update), FireNow delivers at once.
class EventComponent : public FrameworkComponent {
public:
    EventToken Subscribe(int id, EventHandler handler) { return pool_.Subscribe(id, std::move(handler)); }
    bool Unsubscribe(int id, EventToken token) { return pool_.Unsubscribe(id, token); }
    bool Check(int id) const { return pool_.HandlerCount(id) > 0; }
    void Fire(void* sender, GameEventArgs* e) { pool_.Fire(sender, e); }
    void FireNow(void* sender, GameEventArgs* e) { pool_.FireNow(sender, e); }
    void UpdatePool() { pool_.Update(); }
    EventPool& Pool() { return pool_; }

protected:
    void OnDestroy() override {
        pool_.Shutdown();
        FrameworkComponent::OnDestroy();
    }

private:
    EventPool pool_;
};

}  // namespace framework
