/*
 * Keeps a per-thread list of awake components: Awake appends, OnDestroy removes. A subclass
 * overriding either must call the base version, or lookups miss it or meet a dangling pointer.
 */
#include "framework/runtime/FrameworkComponent.h"

#include <algorithm>

namespace framework {

std::vector<FrameworkComponent*>& GameFrameworkEntry::Mutable() {
    static thread_local std::vector<FrameworkComponent*> components;
    return components;
}

const std::vector<FrameworkComponent*>& GameFrameworkEntry::Components() { return Mutable(); }

void FrameworkComponent::Awake() { GameFrameworkEntry::Mutable().push_back(this); }

void FrameworkComponent::OnDestroy() { std::erase(GameFrameworkEntry::Mutable(), this); }

}  // namespace framework
