/*
 * Keeps released objects in one list per concrete type and hands them out again, with counts of
 * the traffic. The lists share one mutex, while a flag in each object tells whether the pool holds
 * it. Clear and the deletions in ClearAll run outside the lock, since they execute the objects'
 * own code, which may call back into the pool.
 */
#include "framework/core/ReferencePool.h"

#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "framework/core/TypeName.h"

namespace framework {

namespace {

struct Collection {
    std::vector<IReference*> unused;  // the last released is handed out first
    int32_t usingCount = 0;
    int32_t acquireCount = 0;
    int32_t releaseCount = 0;
    int32_t createCount = 0;
};

using Collections = std::unordered_map<std::type_index, Collection>;

void DeleteUnused(Collections& collections) {
    for (auto& [type, collection] : collections) {
        for (IReference* reference : collection.unused) delete reference;
    }
}

struct PoolState {
    std::mutex mutex;
    Collections collections;
    ~PoolState() { DeleteUnused(collections); }
};

PoolState& State() {
    // Built on first use; its destructor deletes the unused objects at program exit.
    static PoolState state;
    return state;
}

ReferencePoolInfo MakeInfo(std::type_index type, const Collection& collection) {
    return ReferencePoolInfo{TypeName(type),          static_cast<int32_t>(collection.unused.size()),
                             collection.usingCount,   collection.acquireCount,
                             collection.releaseCount, collection.createCount};
}

}  // namespace

// Null means that nothing was unused and the caller has to create the object; that creation is
// already counted here.
IReference* ReferencePool::TakeUnused(std::type_index type) {
    IReference* reference = nullptr;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        Collection& collection = state.collections[type];
        ++collection.acquireCount;
        ++collection.usingCount;
        if (collection.unused.empty()) {
            ++collection.createCount;
            return nullptr;
        }
        reference = collection.unused.back();
        collection.unused.pop_back();
    }
    // Needs no lock: the object has left the list, so no other Acquire can get it.
    reference->inPool_ = false;
    return reference;
}

void ReferencePool::Release(IReference* reference) {
    if (reference == nullptr) {
        engine::Log::Error("ReferencePool: cannot release a null reference.");
        return;
    }
    // Gives the object's concrete type, not IReference, so it lands in the list for that type.
    const std::type_index type(typeid(*reference));
    if (reference->inPool_) {
        engine::Log::Error(fmt::format("ReferencePool: a '{}' was released twice.", TypeName(type)));
        return;
    }
    // Set before Clear, so that if Clear leads back to releasing this same object, the check above
    // stops it.
    reference->inPool_ = true;
    // Clear outside the lock: it may release references the object holds.
    reference->Clear();
    auto& state = State();
    std::lock_guard lock(state.mutex);
    Collection& collection = state.collections[type];
    // Listed only after Clear has finished, so another thread can't acquire a half-cleared object.
    collection.unused.push_back(reference);
    ++collection.releaseCount;
    --collection.usingCount;
}

void ReferencePool::ClearAll() {
    Collections taken;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // The swap takes the counts along with the lists, so both start again from nothing.
        taken.swap(state.collections);
    }
    // Destructors may reach the pool again, so they run without the lock.
    DeleteUnused(taken);
}

ReferencePoolInfo ReferencePool::GetInfo(std::type_index type) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto it = state.collections.find(type);
    // Uses find, so asking about an unknown type doesn't create a collection for it.
    return it == state.collections.end() ? ReferencePoolInfo{TypeName(type)} : MakeInfo(type, it->second);
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllInfos() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::vector<ReferencePoolInfo> infos;
    infos.reserve(state.collections.size());
    for (const auto& [type, collection] : state.collections) infos.push_back(MakeInfo(type, collection));
    return infos;
}

}  // namespace framework
