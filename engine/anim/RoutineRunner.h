#pragma once
// Delayed routines owned by a component; they end with it. A routine whose owner is destroyed is
// never resumed again: its coroutine is destroyed (locals and all) on the next Update.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/anim/Routine.h"
#include "engine/scene/Component.h"

namespace engine {

using RoutineId = std::uint64_t;

class RoutineRunner {
public:
    RoutineRunner() = default;
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine now up to its first co_await, then from Update. `owner` may be none for a
    // routine that belongs to nobody. Returns 0 when the routine already finished (or was empty).
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    // Every routine of this owner.
    void StopAll(Component* owner);
    bool IsRunning(RoutineId id) const;
    // Routines still running.
    std::size_t Count() const;

    // Frame step 5: resumes, in start order, each routine that is due.
    void Update(float deltaSeconds);

private:
    struct Entry {
        RoutineId id;
        Ref<Component> owner;
        bool hasOwner;
        Routine::Handle handle;
        std::uint64_t suspendedAt;  // the frame it last suspended in
        bool running = false;       // inside resume(): ending it must wait
        bool stopped = false;
    };
    // Resumes entries_[index]; ends it when it finished or was stopped meanwhile.
    void Resume(std::size_t index);
    void End(Entry& entry);
    bool OwnerGone(const Entry& entry) const { return entry.hasOwner && !entry.owner; }
    // The engine's frame number when we are its runner (a routine started in frame n, in any
    // step, waits for frame n + 1); otherwise our own count of updates.
    std::uint64_t Frame() const;

    std::vector<Entry> entries_;
    std::uint64_t updates_ = 0;
    RoutineId nextId_ = 1;
};

}  // namespace engine
