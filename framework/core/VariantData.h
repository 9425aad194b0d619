#pragma once
// Typed values by key: the data an fsm (and so the procedures) carries between states, e.g.
// "NextSceneId" (int32) or "GameMode" (uint8).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/Variant.h"

namespace framework {

class VariantData {
public:
    template <VariantStorable T>
    void SetData(std::string_view key, const T& value) {
        auto it = data_.find(key);
        if (it == data_.end())
            data_.emplace(std::string(key), Variant::From(value));
        else
            it->second = Variant::From(value);
    }

    // Empty when the key is missing; also empty, with an error logged, when the key holds another
    // type than T (a programming error, not a missing value).
    template <VariantReadable T>
    std::optional<T> GetData(std::string_view key) const {
        const Variant* variant = Find(key);
        if (variant == nullptr) return std::nullopt;
        std::optional<T> value = variant->As<T>();
        if (!value) ReportKindMismatch(key, *variant, Variant::KindNameOf<T>());
        return value;
    }

    template <VariantReadable T>
    T GetDataOr(std::string_view key, T fallback) const {
        return GetData<T>(key).value_or(std::move(fallback));
    }

    const Variant* Find(std::string_view key) const;
    bool HasData(std::string_view key) const { return Find(key) != nullptr; }
    bool RemoveData(std::string_view key);
    void Clear() { data_.clear(); }
    int Count() const { return static_cast<int>(data_.size()); }

private:
    static void ReportKindMismatch(std::string_view key, const Variant& stored, const std::string& wanted);

    std::map<std::string, Variant, std::less<>> data_;
};

}  // namespace framework
