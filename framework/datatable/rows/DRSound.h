#pragma once
// A sound effect played in the world or on the listener. Missing optional fields keep the defaults below.
#include "framework/datatable/AssetRow.h"

namespace framework {

struct DRSound : AssetRow {
    int32_t priority = 0;
    bool loop = false;
    float volume = 1.0f;
    float spatialBlend = 0.0f;
    float maxDistance = 100.0f;

    static void Describe(engine::FieldList<DRSound>& f) {
        AssetRow::Describe(f);
        f.Field("Priority", &DRSound::priority).Field("Loop", &DRSound::loop).Field("Volume", &DRSound::volume);
        f.Field("SpatialBlend", &DRSound::spatialBlend).Field("MaxDistance", &DRSound::maxDistance);
    }
};

}  // namespace framework
