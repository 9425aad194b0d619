#pragma once
// A sound of the interface, played without a place.
#include "framework/datatable/AssetRow.h"

namespace framework {

struct DRUISound : AssetRow {
    int32_t priority = 0;
    float volume = 1.0f;

    static void Describe(engine::FieldList<DRUISound>& f) {
        AssetRow::Describe(f);
        f.Field("Priority", &DRUISound::priority).Field("Volume", &DRUISound::volume);
    }
};

}  // namespace framework
