/*
 * Fills a music row from JSON; both fields are required, and AssetName must not be empty.
 */
#include "framework/datatable/rows/DRMusic.h"

#include "framework/datatable/RowReader.h"

namespace framework {

bool DRMusic::Parse(const nlohmann::json& row, std::string& error) {
    RowReader reader(row, error);
    reader.Required("Id", id_);
    reader.Required("AssetName", assetName_);
    return reader.Ok();
}

}  // namespace framework
