#pragma once
#include <any>
#include <type_traits>

namespace framework {

// What an opener hands to a form, an entity or a load, and gets back in its callbacks.
using UserData = std::any;

// The value inside user data when it holds a T (or a T*), else none.
template <class T>
T* UserDataAs(UserData& data) {
    if (auto* pp = std::any_cast<T*>(&data)) return *pp;
    if constexpr (std::is_copy_constructible_v<T>) {
        if (auto* p = std::any_cast<T>(&data)) return p;
    }
    return nullptr;
}

}  // namespace framework
