/*
 * Finds registered types by name or C++ type, finds their fields and methods by name, and calls a
 * method on a component through the entry found. A failed lookup gives null, while Invoke gives
 * false and an error text.
 */
#include "engine/scene/TypeRegistry.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
    // The type's own fields come before those of its bases, so a derived entry hides a base entry
    // of the same name.
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& methodName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& m : t->methods)
            if (m.name == methodName) return &m;
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    // Built on first use, so code running during static initialisation can already reach it.
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& [name, info] : byName_) out.push_back(name);
    return out;
}

bool TypeRegistry::Invoke(GameObject& object, const std::string& method, const MethodArg& arg,
                          std::string& error) const {
    for (auto& c : object.Components()) {
        Component& component = *c;
        // typeid on the reference gives the component's dynamic type. An unregistered subclass is
        // skipped even if its base is registered.
        const TypeInfo* info = Find(typeid(component));
        if (!info) continue;
        // The first component with the method takes the call; if it fails, later components are
        // not tried.
        if (const MethodInfo* m = info->FindMethod(method)) return m->invoke(*c, arg, error);
    }
    error = "no component of '" + object.name() + "' has a method '" + method + "'";
    return false;
}

bool TypeRegistry::Invoke(Component& component, const std::string& method, const MethodArg& arg,
                          std::string& error) const {
    const TypeInfo* info = Find(typeid(component));
    // An unregistered type ends in the same error as a missing method.
    if (const MethodInfo* m = info ? info->FindMethod(method) : nullptr) return m->invoke(component, arg, error);
    error = "component of '" + component.name() + "' has no method '" + method + "'";
    return false;
}

}  // namespace engine
