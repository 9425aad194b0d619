/*
 * Routes events to handlers by id and gives their args back to the ReferencePool. Fire stores
 * events in a mutex-guarded queue that Update swaps out and passes one by one to Deliver, while
 * FireNow goes to Deliver directly. Deliveries can nest, so deliveryDepth_ counts them: while it
 * is above 0 subscriptions are only marked dead, and the outermost Deliver removes them at its
 * end.
 */
#include "framework/event/EventPool.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/ReferencePool.h"

namespace framework {

EventPool::~EventPool() { ReleaseQueued(); }

EventToken EventPool::Subscribe(int id, EventHandler handler) {
    if (!handler) {
        engine::Log::Error(fmt::format("EventPool: cannot subscribe an empty handler to event {}.", id));
        return 0;
    }
    EventToken token = nextToken_++;
    handlers_[id].push_back(std::make_unique<Subscription>(Subscription{token, std::move(handler)}));
    tokenIds_.emplace(token, id);
    return token;
}

// The token leaves tokenIds_ at once, even when the subscription is only marked, so IsSubscribed
// turns false immediately and a second call with the same token returns false.
bool EventPool::Unsubscribe(EventToken token) {
    auto found = tokenIds_.find(token);
    if (found == tokenIds_.end()) return false;
    const int id = found->second;
    tokenIds_.erase(found);
    auto& list = handlers_[id];
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s->token == token; });
    if (it == list.end()) return false;
    // Erasing here would shift the list that Deliver is indexing and could destroy the
    // std::function now running.
    if (deliveryDepth_ > 0) {
        (*it)->alive = false;
        hasDeadSubscriptions_ = true;
    } else {
        list.erase(it);
        if (list.empty()) handlers_.erase(id);
    }
    return true;
}

bool EventPool::Unsubscribe(int id, EventToken token) {
    auto found = tokenIds_.find(token);
    if (found == tokenIds_.end()) return false;
    if (found->second != id) {
        engine::Log::Error(
            fmt::format("EventPool: subscription {} belongs to event {}, not {}.", token, found->second, id));
        return false;
    }
    return Unsubscribe(token);
}

int EventPool::HandlerCount(int id) const {
    auto it = handlers_.find(id);
    if (it == handlers_.end()) return 0;
    return static_cast<int>(
        std::count_if(it->second.begin(), it->second.end(), [](const auto& s) { return s->alive; }));
}

void EventPool::Fire(void* sender, GameEventArgs* e) {
    if (e == nullptr) {
        engine::Log::Error("EventPool: cannot fire null event args.");
        return;
    }
    std::lock_guard lock(queueMutex_);
    queue_.push_back({sender, e});
}

void EventPool::FireNow(void* sender, GameEventArgs* e) {
    if (e == nullptr) {
        engine::Log::Error("EventPool: cannot fire null event args.");
        return;
    }
    Deliver(sender, e);
}

void EventPool::Update() {
    if (updating_) {
        engine::Log::Error("EventPool: Update called from inside an event handler; ignored.");
        return;
    }
    updating_ = true;
    {
        // The lock covers only the swap, so handlers can call Fire, which takes the same
        // non-recursive mutex, without deadlock; what they fire lands in the now empty queue_.
        std::lock_guard lock(queueMutex_);
        delivering_.swap(queue_);
    }
    for (const QueuedEvent& event : delivering_) Deliver(event.sender, event.args);
    delivering_.clear();
    updating_ = false;
}

int EventPool::QueuedCount() const {
    std::lock_guard lock(queueMutex_);
    return static_cast<int>(queue_.size());
}

void EventPool::Shutdown() {
    ReleaseQueued();
    if (deliveryDepth_ > 0) {
        // Reached from inside a handler: the lists must stay for the Deliver still on the stack.
        // Events left in the running Update batch then find no live handler and are just released.
        for (auto& [id, list] : handlers_) {
            for (auto& subscription : list) subscription->alive = false;
        }
        hasDeadSubscriptions_ = true;
    } else {
        handlers_.clear();
    }
    tokenIds_.clear();
    defaultHandler_ = nullptr;
}

void EventPool::Deliver(void* sender, GameEventArgs* e) {
    bool handled = false;
    ++deliveryDepth_;
    if (auto it = handlers_.find(e->Id()); it != handlers_.end()) {
        // Entries pushed during the loop are past `count`; the vector may move, the boxes do not.
        auto& list = it->second;
        // With 2 subscriptions, a handler that adds a third makes the size 3, but the loop still
        // stops after index 1.
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            Subscription* subscription = list[i].get();
            if (!subscription->alive) continue;
            handled = true;
            subscription->handler(sender, *e);
        }
    }
    if (!handled && defaultHandler_) {
        EventHandler fallback = defaultHandler_;  // the handler may replace itself
        fallback(sender, *e);
    }
    --deliveryDepth_;
    // Only the outermost delivery may compact the lists, since a nested FireNow returns into an
    // outer loop that still indexes them.
    if (deliveryDepth_ == 0 && hasDeadSubscriptions_) RemoveDeadSubscriptions();
    ReferencePool::Release(e);
}

void EventPool::RemoveDeadSubscriptions() {
    for (auto it = handlers_.begin(); it != handlers_.end();) {
        std::erase_if(it->second, [](const auto& s) { return !s->alive; });
        it = it->second.empty() ? handlers_.erase(it) : std::next(it);
    }
    hasDeadSubscriptions_ = false;
}

void EventPool::ReleaseQueued() {
    std::vector<QueuedEvent> dropped;
    {
        std::lock_guard lock(queueMutex_);
        // The queue is emptied under the lock and the args released after it, so the mutex is not
        // held during calls into the ReferencePool.
        dropped.swap(queue_);
    }
    for (const QueuedEvent& event : dropped) ReferencePool::Release(event.args);
}

}  // namespace framework
