/*
 * Copies one JSON row into the form's fields through a RowReader; only Id and AssetName are
 * required, and the reader's final Ok() decides the result.
 */
#include "framework/datatable/rows/DRUIForm.h"

#include "framework/datatable/RowReader.h"

namespace framework {

bool DRUIForm::Parse(const nlohmann::json& row, std::string& error) {
    RowReader reader(row, error);
    reader.Required("Id", id_);
    reader.Required("AssetName", assetName_);
    reader.Optional("UIGroupName", uiGroupName_);
    reader.Optional("AllowMultiInstance", allowMultiInstance_);
    reader.Optional("PauseCoveredUIForm", pauseCoveredUIForm_);
    return reader.Ok();
}

}  // namespace framework
