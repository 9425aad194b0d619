/*
 * Keeps a flat list of one-shot countdowns and fires the due ones from Update. Cancelling or
 * firing only marks an entry, and the sweep at the end of Update is what removes it, so the list
 * never shrinks while callbacks run. The order number given at scheduling is both the tie-breaker
 * and the stable identity of a timer.
 */
#include "engine/anim/TimerService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void TimerService::Invoke(Component* owner, const std::string& method, float delay) {
    timers_.push_back({Ref<Component>(owner), method, delay, nullptr, nextOrder_++});
}

void TimerService::Schedule(Component* owner, float delay, std::function<void()> action, const std::string& name) {
    timers_.push_back({Ref<Component>(owner), name, delay, std::move(action), nextOrder_++});
}

void TimerService::CancelInvoke(Component* owner) {
    for (auto& t : timers_)
        if (t.owner.Get() == owner) t.cancelled = true;
}

void TimerService::CancelInvoke(Component* owner, const std::string& name) {
    for (auto& t : timers_)
        if (t.owner.Get() == owner && t.name == name) t.cancelled = true;
}

bool TimerService::IsInvoking(Component* owner, const std::string& name) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return !t.cancelled && t.owner.Get() == owner && t.name == name; });
}

void TimerService::Update(float deltaSeconds) {
    // Timers added while we run wait for the next frame, even with a zero delay.
    const std::size_t count = timers_.size();
    // Holds keys rather than iterators, because a callback may schedule timers and make the vector
    // reallocate.
    std::vector<std::pair<float, std::uint64_t>> due;
    for (std::size_t i = 0; i < count; ++i) {
        auto& t = timers_[i];
        t.remaining -= deltaSeconds;
        // The overshoot is the sort key: with a step of 0.5, delays of 0.2 and 0.3 end at -0.3 and
        // -0.2, so the 0.2 timer runs first.
        if (!t.cancelled && t.remaining <= 0.0f) due.push_back({t.remaining, t.order});
    }
    // Earliest due first; equal times keep their scheduling order.
    std::sort(due.begin(), due.end(),
              [](auto& a, auto& b) { return a.first != b.first ? a.first < b.first : a.second < b.second; });
    for (auto& [when, order] : due) {
        auto it = std::find_if(timers_.begin(), timers_.end(), [o = order](const Timer& t) { return t.order == o; });
        // An earlier callback in this same pass may have cancelled this timer.
        if (it == timers_.end() || it->cancelled) continue;
        // Marked before the call, so IsInvoking is already false inside the callback unless
        // another timer matches.
        it->cancelled = true;  // one-shot
        Component* owner = it->owner.Get();
        if (!owner) continue;
        // Action and name are copied out because the callback can move the list's storage.
        auto action = it->action;
        const std::string name = it->name;
        if (action) {
            action();
        } else {
            std::string error;
            if (!TypeRegistry::Instance().Invoke(*owner, name, MethodArg{}, error)) Log::Warning(error);
        }
    }
    std::erase_if(timers_, [](const Timer& t) { return t.cancelled || !t.owner; });
}

}  // namespace engine
