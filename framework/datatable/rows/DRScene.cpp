/*
 * Fills a scene row from JSON, where only the background music may be left out.
 */
#include "framework/datatable/rows/DRScene.h"

#include "framework/datatable/RowReader.h"

namespace framework {

bool DRScene::Parse(const nlohmann::json& row, std::string& error) {
    RowReader reader(row, error);
    reader.Required("Id", id_);
    reader.Required("AssetName", assetName_);
    // A missing field is fine, but one of the wrong kind still fails the row.
    reader.Optional("BackgroundMusicId", backgroundMusicId_);
    return reader.Ok();
}

}  // namespace framework
