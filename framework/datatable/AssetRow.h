#pragma once
// What every row of the framework's tables has: its id and the asset it names. A row type adds
// its own fields to the description; a row with nothing more is just a name for this one.
#include <cstdint>
#include <string>

#include "engine/content/FieldCodec.h"

namespace framework {

struct AssetRow {
    int32_t id = 0;
    std::string assetName;

    template <class TRow>
    static void Describe(engine::FieldList<TRow>& f) {
        f.Required("Id", &AssetRow::id).Required("AssetName", &AssetRow::assetName);
    }
};

}  // namespace framework
