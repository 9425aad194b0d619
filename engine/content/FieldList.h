#pragma once
// The one way a type says which JSON members fill which of its fields: components (through
// TypeBuilder), records inside documents, whole documents and data-table rows all describe
// themselves with a FieldList and are read by ReadFields, which keeps every problem it meets.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/LoadContext.h"

namespace engine {

using Json = nlohmann::json;

template <class T, class = void>
struct FieldCodec;  // the value readers, in FieldCodec.h

std::string JsonTypeName(const Json& j);

template <class T>
class FieldList {
public:
    using Reader = std::function<void(T&, const Json&, LoadContext&)>;
    struct Entry {
        std::string name;
        Reader read;
        bool required = false;
    };

    // `member` may belong to a base of T.
    template <class V, class C>
    requires std::is_base_of_v<C, T> FieldList& Field(const std::string& name, V C::*member) {
        return Custom(name,
                      [member](T& obj, const Json& j, LoadContext& ctx) { FieldCodec<V>::Read(j, obj.*member, ctx); });
    }
    // A field the document must give; a required string must not be empty either.
    template <class V, class C>
    requires std::is_base_of_v<C, T> FieldList& Required(const std::string& name, V C::*member) {
        Custom(name, [member](T& obj, const Json& j, LoadContext& ctx) {
            const std::size_t errorsBefore = ctx.errors.size();
            FieldCodec<V>::Read(j, obj.*member, ctx);
            if constexpr (std::is_same_v<V, std::string>)
                if (ctx.errors.size() == errorsBefore && (obj.*member).empty()) ctx.Error("must not be empty");
        });
        entries_.back().required = true;
        return *this;
    }
    // A field whose value needs custom handling (e.g. a setter).
    FieldList& Custom(const std::string& name, Reader read) {
        entries_.push_back({name, std::move(read)});
        return *this;
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    const Entry* Find(const std::string& name) const {
        for (auto& e : entries_)
            if (e.name == name) return &e;
        return nullptr;
    }

private:
    std::vector<Entry> entries_;
};

// Reads each member of `j` into the matching field; unknown members and missing required fields
// are errors, every one of them reported.
template <class T>
void ReadFields(const FieldList<T>& fields, const Json& j, T& obj, LoadContext& ctx, const std::string& typeName) {
    if (!j.is_object()) {
        ctx.Error("expected an object for " + typeName + ", found " + JsonTypeName(j));
        return;
    }
    const std::string outerField = ctx.field;
    auto enter = [&](const std::string& key) { ctx.field = outerField.empty() ? key : outerField + "." + key; };
    for (auto it = j.begin(); it != j.end(); ++it) {
        enter(it.key());
        if (const auto* entry = fields.Find(it.key()))
            entry->read(obj, it.value(), ctx);
        else
            ctx.Error("unknown field of " + typeName);
    }
    for (const auto& entry : fields.Entries()) {
        if (!entry.required || j.contains(entry.name)) continue;
        enter(entry.name);
        ctx.Error("is missing");
    }
    ctx.field = outerField;
}

// A record type describes itself with `static void Describe(FieldList<T>&)`.
template <class T>
concept DescribedRecord = requires(FieldList<T>& f) {
    T::Describe(f);
};

// The fields a record describes, built once.
template <DescribedRecord T>
const FieldList<T>& DescribedFields() {
    static const FieldList<T> fields = [] {
        FieldList<T> f;
        T::Describe(f);
        return f;
    }();
    return fields;
}

}  // namespace engine
