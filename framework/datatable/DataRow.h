#pragma once
#include <concepts>

#include "engine/content/FieldCodec.h"

namespace framework {

// A row type of a DataTable: default constructible, filled from one JSON object through the fields
// it describes, and known by its `id`.
template <class TRow>
concept DataRow = std::default_initializable<TRow> && engine::DescribedRecord<TRow> && requires(const TRow& row) {
    { row.id } -> std::convertible_to<int>;
};

}  // namespace framework
