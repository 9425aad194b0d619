#pragma once
// Every component type the content may name: its type name, how to make one, its content fields,
// and the methods that animation events and buttons call by name.
//
// Each layer registers its types explicitly (static initialisers are dropped from static
// libraries), e.g. RegisterEngineTypes(registry) calls registry.Add<Camera>("Camera").
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/content/FieldCodec.h"
#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"

namespace engine {

// The argument a content-bound call passes: none, an int, a float, a string or a bool.
using MethodArg = std::variant<std::monostate, int, float, std::string, bool>;

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const Json&, LoadContext&)> read;
    bool required = false;
};

struct MethodInfo {
    std::string name;
    std::function<bool(Component&, const MethodArg&, std::string& error)> invoke;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  // none for abstract bases
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(const std::string& fieldName) const;
    const MethodInfo* FindMethod(const std::string& methodName) const;
};

namespace detail {
template <class A>
bool ConvertArg(const MethodArg& in, A& out) {
    if constexpr (std::is_same_v<A, int>) {
        if (auto* i = std::get_if<int>(&in)) return out = *i, true;
        // Only a float an int can hold converts; any other cast is undefined.
        if (auto* f = std::get_if<float>(&in))
            return *f >= -2147483648.0f && *f < 2147483648.0f ? (out = static_cast<int>(*f), true) : false;
    } else if constexpr (std::is_same_v<A, float>) {
        if (auto* f = std::get_if<float>(&in)) return out = *f, true;
        if (auto* i = std::get_if<int>(&in)) return out = static_cast<float>(*i), true;
    } else if constexpr (std::is_same_v<A, std::string>) {
        if (auto* s = std::get_if<std::string>(&in)) return out = *s, true;
    } else if constexpr (std::is_same_v<A, bool>) {
        if (auto* b = std::get_if<bool>(&in)) return out = *b, true;
        if (auto* i = std::get_if<int>(&in)) return out = *i != 0, true;
    }
    return false;
}
}  // namespace detail

// A component type's description: its content fields (described as every record's are) and the
// methods content may call by name.
template <class T>
class TypeBuilder : public FieldList<T> {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class C>
    TypeBuilder& Method(const std::string& name, void (C::*method)()) {
        info_.methods.push_back({name, [method](Component& c, const MethodArg&, std::string&) {
                                     (static_cast<T&>(c).*method)();
                                     return true;
                                 }});
        return *this;
    }
    template <class C, class A>
    TypeBuilder& Method(const std::string& name, void (C::*method)(A)) {
        using Arg = std::decay_t<A>;
        info_.methods.push_back({name, [method, name](Component& c, const MethodArg& arg, std::string& error) {
                                     Arg value{};
                                     if (!detail::ConvertArg(arg, value)) {
                                         error = "method '" + name + "' needs an argument of another type";
                                         return false;
                                     }
                                     (static_cast<T&>(c).*method)(value);
                                     return true;
                                 }});
        return *this;
    }

private:
    TypeInfo& info_;
};

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // Registers T under `name`, with its fields and methods from `T::Describe(TypeBuilder<T>&)`
    // when it has one. Base types must be registered first; pass the base to inherit from it.
    template <class T, class Base = void>
    TypeInfo& Add(const std::string& name) {
        if (auto it = byType_.find(typeid(T)); it != byType_.end()) return const_cast<TypeInfo&>(*it->second);
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->type = typeid(T);
        if constexpr (!std::is_abstract_v<T>) info->create = [] { return std::make_unique<T>(); };
        if constexpr (!std::is_void_v<Base>) info->base = Find(typeid(Base));
        TypeBuilder<T> builder(*info);
        if constexpr (requires(TypeBuilder<T> & b) { T::Describe(b); }) T::Describe(builder);
        for (const auto& entry : builder.Entries())
            info->fields.push_back({entry.name,
                                    [read = entry.read](Component& c, const Json& j, LoadContext& ctx) {
                                        read(static_cast<T&>(c), j, ctx);
                                    },
                                    entry.required});
        TypeInfo& ref = *info;
        byName_[name] = info.get();
        byType_[typeid(T)] = info.get();
        owned_.push_back(std::move(info));
        return ref;
    }

    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(std::type_index type) const;
    std::vector<std::string> Names() const;

    // Calls a method by name on the first component of `object` that has it. False with an error
    // when no component has it or the argument does not fit.
    bool Invoke(GameObject& object, const std::string& method, const MethodArg& arg, std::string& error) const;
    // Calls a method by name on this very component.
    bool Invoke(Component& component, const std::string& method, const MethodArg& arg, std::string& error) const;

private:
    std::map<std::string, const TypeInfo*> byName_;
    std::map<std::type_index, const TypeInfo*> byType_;
    std::vector<std::unique_ptr<TypeInfo>> owned_;
};

}  // namespace engine
