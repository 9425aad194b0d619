#include "engine/anim/RoutineRunner.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    // Game paths do not throw; if one does, the routine ends here and the game goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("a routine ended with an exception: ") + e.what());
    } catch (...) {
        Log::Error("a routine ended with an exception");
    }
}

RoutineRunner::~RoutineRunner() {
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& e : entries)
        if (e.handle) e.handle.destroy();
}

RoutineId RoutineRunner::Start(Component* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    const RoutineId id = nextId_++;
    entries_.push_back({id, Ref<Component>(owner), owner != nullptr, handle, Frame()});
    Resume(entries_.size() - 1);
    return IsRunning(id) ? id : 0;
}

void RoutineRunner::Resume(std::size_t index) {
    Routine::Handle handle = entries_[index].handle;
    handle.promise().wait = Routine::promise_type::Wait::None;
    entries_[index].running = true;
    handle.resume();
    // The body may have started routines: entries_ may have moved, index still holds.
    Entry& e = entries_[index];
    e.running = false;
    e.suspendedAt = Frame();
    if (handle.done() || e.stopped || OwnerGone(e)) End(e);
}

void RoutineRunner::End(Entry& entry) {
    entry.stopped = true;
    if (entry.running || !entry.handle) return;  // the running one ends when it suspends
    // Take the handle first: destructors of the routine's locals may start or stop routines.
    std::exchange(entry.handle, {}).destroy();
}

void RoutineRunner::Stop(RoutineId id) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == id) End(entries_[i]);
}

void RoutineRunner::StopAll(Component* owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].hasOwner && entries_[i].owner.Get() == owner) End(entries_[i]);
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == id && !e.stopped && !OwnerGone(e); });
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return !e.stopped && !OwnerGone(e); }));
}

std::uint64_t RoutineRunner::Frame() const {
    if (Engine* engine = Engine::TryCurrent(); engine && &engine->Routines() == this)
        return static_cast<std::uint64_t>(engine->GetTime().frameCount);
    return updates_;
}

void RoutineRunner::Update(float deltaSeconds) {
    using Wait = Routine::promise_type::Wait;
    ++updates_;
    const std::uint64_t frame = Frame();
    // Routines started or suspended in this frame (this update included) wait for the next.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.stopped) continue;
        if (OwnerGone(e)) {
            End(e);
            continue;
        }
        if (e.suspendedAt >= frame) continue;
        auto& promise = e.handle.promise();
        if (promise.wait == Wait::Seconds) {
            promise.remaining -= deltaSeconds;
            if (promise.remaining > 0.0f) continue;
        }
        Resume(i);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.stopped && !e.handle; });
}

}  // namespace engine
