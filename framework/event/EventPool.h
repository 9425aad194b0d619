#pragma once
// Events by int id. Fire() queues an event and Update() delivers, in firing order, what was queued
// before that Update began; an event fired by a handler during Update waits for the next Update.
// FireNow() delivers at once. Each event goes to the handlers subscribed to its id when its
// delivery starts (a handler added meanwhile waits for the next event; one removed meanwhile is
// skipped), then its args are released to the ReferencePool. Fire() may be called from any thread;
// everything else belongs to the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "framework/event/GameEventArgs.h"

namespace framework {

using EventHandler = std::function<void(void* sender, GameEventArgs& e)>;
// Identifies one subscription; 0 is never handed out.
using EventToken = uint64_t;

class EventPool {
public:
    EventPool() = default;
    ~EventPool();
    EventPool(const EventPool&) = delete;
    EventPool& operator=(const EventPool&) = delete;

    // Returns 0, with an error logged, for an empty handler.
    EventToken Subscribe(int id, EventHandler handler);
    bool Unsubscribe(EventToken token);
    // Also checks that the token belongs to `id`; a mismatch is logged and nothing is removed.
    bool Unsubscribe(int id, EventToken token);
    bool IsSubscribed(EventToken token) const { return tokenIds_.contains(token); }
    int HandlerCount(int id) const;

    // Receives events that have no handler; without one they are released silently.
    void SetDefaultHandler(EventHandler handler) { defaultHandler_ = std::move(handler); }

    // Both take ownership of `e`.
    void Fire(void* sender, GameEventArgs* e);
    void FireNow(void* sender, GameEventArgs* e);

    void Update();
    int QueuedCount() const;

    // Releases queued events undelivered and forgets every subscription.
    void Shutdown();

private:
    struct Subscription {
        EventToken token;
        EventHandler handler;
        bool alive = true;
    };
    struct QueuedEvent {
        void* sender;
        GameEventArgs* args;
    };

    void Deliver(void* sender, GameEventArgs* e);
    void RemoveDeadSubscriptions();
    void ReleaseQueued();

    // Subscriptions are boxed so a handler stays put while a delivery runs it, even when handlers
    // are added; removal during a delivery only marks them, and they are dropped afterwards.
    std::unordered_map<int, std::vector<std::unique_ptr<Subscription>>> handlers_;
    std::unordered_map<EventToken, int> tokenIds_;
    EventToken nextToken_ = 1;
    EventHandler defaultHandler_;
    int deliveryDepth_ = 0;
    bool hasDeadSubscriptions_ = false;
    bool updating_ = false;

    mutable std::mutex queueMutex_;
    std::vector<QueuedEvent> queue_;
    std::vector<QueuedEvent> delivering_;
};

}  // namespace framework
