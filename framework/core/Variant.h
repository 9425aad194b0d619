#pragma once
// One typed value: int32, uint8, float, bool, string or an object pointer. A value reads back only
// as the type it was stored as (no silent int/float/uint8 conversions); a pointer reads back only
// as the exact pointer type it was stored with.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <variant>

namespace framework {

struct VariantObject {
    void* pointer = nullptr;
    std::type_index type = typeid(void);
};

template <class T>
inline constexpr bool kIsVariantScalar =
    std::is_same_v<T, int32_t> || std::is_same_v<T, uint8_t> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
    std::is_same_v<T, std::string>;

// Character pointers are text, not objects.
template <class T>
concept VariantObjectPointer = std::is_pointer_v<T> && !std::is_convertible_v<T, std::string_view>;

template <class T>
concept VariantStorable =
    kIsVariantScalar<T> || VariantObjectPointer<T> || std::is_convertible_v<const T&, std::string_view>;

template <class T>
concept VariantReadable = kIsVariantScalar<T> || VariantObjectPointer<T>;

class Variant {
public:
    Variant() = default;

    template <VariantStorable T>
    static Variant From(const T& value) {
        Variant variant;
        if constexpr (kIsVariantScalar<T>) {
            variant.storage_ = value;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            variant.storage_ = std::string(std::string_view(value));
        } else {
            variant.storage_ = VariantObject{const_cast<void*>(static_cast<const void*>(value)), typeid(T)};
        }
        return variant;
    }

    // Empty when the value holds another type.
    template <VariantReadable T>
    std::optional<T> As() const {
        if constexpr (VariantObjectPointer<T>) {
            const auto* object = std::get_if<VariantObject>(&storage_);
            if (object == nullptr || object->type != typeid(T)) return std::nullopt;
            return static_cast<T>(object->pointer);
        } else {
            const auto* value = std::get_if<T>(&storage_);
            if (value == nullptr) return std::nullopt;
            return *value;
        }
    }

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(storage_); }
    // "int32", "uint8", "float", "bool", "string", "object <type>" or "empty".
    std::string KindName() const;

    // The KindName a value of T would have.
    template <VariantReadable T>
    static std::string KindNameOf() {
        return Variant::From<T>(T{}).KindName();
    }

private:
    std::variant<std::monostate, int32_t, uint8_t, float, bool, std::string, VariantObject> storage_;
};

}  // namespace framework
