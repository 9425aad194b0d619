/*
 * Fills a sound row from JSON: Id and AssetName are required, the playback settings optional.
 */
#include "framework/datatable/rows/DRSound.h"

#include "framework/datatable/RowReader.h"

namespace framework {

bool DRSound::Parse(const nlohmann::json& row, std::string& error) {
    RowReader reader(row, error);
    reader.Required("Id", id_);
    reader.Required("AssetName", assetName_);
    // Values are checked for kind only, not range, so a negative Volume is accepted here.
    reader.Optional("Priority", priority_);
    reader.Optional("Loop", loop_);
    reader.Optional("Volume", volume_);
    reader.Optional("SpatialBlend", spatialBlend_);
    reader.Optional("MaxDistance", maxDistance_);
    return reader.Ok();
}

}  // namespace framework
