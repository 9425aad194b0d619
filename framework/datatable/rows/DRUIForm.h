#pragma once
// A form template, the group it opens in, and whether several may be open at once.
#include "framework/datatable/AssetRow.h"

namespace framework {

struct DRUIForm : AssetRow {
    std::string uiGroupName = "Default";
    bool allowMultiInstance = false;
    bool pauseCoveredUIForm = false;

    static void Describe(engine::FieldList<DRUIForm>& f) {
        AssetRow::Describe(f);
        f.Field("UIGroupName", &DRUIForm::uiGroupName).Field("AllowMultiInstance", &DRUIForm::allowMultiInstance);
        f.Field("PauseCoveredUIForm", &DRUIForm::pauseCoveredUIForm);
    }
};

}  // namespace framework
