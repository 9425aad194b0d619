#pragma once
// Pooled reference objects. Acquire<T>() hands out a released T when there is one, else a new T;
// the acquirer owns it until Release(), which calls Clear() and gives it back to the pool. The pool
// owns only the released objects. Pools are kept per concrete type.
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "framework/core/IReference.h"

namespace framework {

struct ReferencePoolInfo {
    std::string typeName;
    int32_t unusedCount = 0;  // released objects waiting in the pool
    int32_t usingCount = 0;   // acquired and not yet released
    int32_t acquireCount = 0;
    int32_t releaseCount = 0;
    int32_t createCount = 0;  // acquires that had to allocate a new object
};

class ReferencePool {
public:
    template <class T>
    static T* Acquire() {
        static_assert(std::is_base_of_v<IReference, T>, "pooled types derive from IReference");
        static_assert(std::is_default_constructible_v<T>, "pooled types are default constructible");
        if (IReference* reused = TakeUnused(typeid(T))) return static_cast<T*>(reused);
        return new T();
    }

    // Clears the object and keeps it for reuse. Null and a second release are logged and ignored.
    static void Release(IReference* reference);

    // Frees every released object and forgets the counters. Acquired objects stay with their owners.
    static void ClearAll();

    template <class T>
    static ReferencePoolInfo GetInfo() {
        return GetInfo(typeid(T));
    }
    static ReferencePoolInfo GetInfo(std::type_index type);
    static std::vector<ReferencePoolInfo> GetAllInfos();

private:
    // Counts an acquire of `type`; returns a released object or null when a new one must be made.
    static IReference* TakeUnused(std::type_index type);
};

}  // namespace framework
