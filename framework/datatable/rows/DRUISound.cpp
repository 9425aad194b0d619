/*
 * Fills a sound's fields from one JSON row; Id and AssetName are required, and Ok() is checked
 * once, after all the reads.
 */
#include "framework/datatable/rows/DRUISound.h"

#include "framework/datatable/RowReader.h"

namespace framework {

bool DRUISound::Parse(const nlohmann::json& row, std::string& error) {
    RowReader reader(row, error);
    reader.Required("Id", id_);
    reader.Required("AssetName", assetName_);
    reader.Optional("Priority", priority_);
    reader.Optional("Volume", volume_);
    return reader.Ok();
}

}  // namespace framework
