#pragma once
// Reads the fields of one data row. The first problem is kept in `error` and later reads are
// skipped, so a row's Parse is a list of Required/Optional calls followed by `return reader.Ok();`.
// Required strings must also be non-empty.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/JsonScalar.h"

namespace framework {

class RowReader {
public:
    RowReader(const nlohmann::json& row, std::string& error);

    template <class T>
    void Required(std::string_view field, T& out) {
        if (!error_.empty()) return;
        const nlohmann::json* value = Field(field);
        if (value == nullptr) return Fail(field, "is missing");
        Read(field, *value, out);
        if constexpr (std::is_same_v<T, std::string>) {
            if (error_.empty() && out.empty()) Fail(field, "is empty");
        }
    }

    // Leaves `out` as it is when the field is missing: a row's member initialisers are its defaults.
    template <class T>
    void Optional(std::string_view field, T& out) {
        if (!error_.empty()) return;
        if (const nlohmann::json* value = Field(field)) Read(field, *value, out);
    }

    bool Ok() const { return error_.empty(); }

private:
    template <class T>
    void Read(std::string_view field, const nlohmann::json& value, T& out) {
        if (!ReadJsonScalar(value, out)) FailKind(field, JsonScalarKindName<T>(), value);
    }

    const nlohmann::json* Field(std::string_view field) const;
    void Fail(std::string_view field, std::string_view problem);
    void FailKind(std::string_view field, const char* wanted, const nlohmann::json& value);

    const nlohmann::json& row_;
    std::string& error_;
};

}  // namespace framework
