#pragma once
#include <nlohmann/json.hpp>

#include <concepts>
#include <string>

namespace framework {

// A row type of a DataTable: default constructible, filled from one JSON object by Parse, which
// returns false and says what is wrong in `error` (e.g. "field 'AssetName' is missing").
template <class TRow>
concept DataRow = std::default_initializable<TRow> &&
    requires(TRow& row, const TRow& constRow, const nlohmann::json& json, std::string& error) {
    { row.Parse(json, error) } -> std::same_as<bool>;
    { constRow.Id() } -> std::convertible_to<int>;
};

}  // namespace framework
