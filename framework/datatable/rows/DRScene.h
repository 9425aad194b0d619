#pragma once
// A scene and the music that plays in it (0: none).
#include "framework/datatable/AssetRow.h"

namespace framework {

struct DRScene : AssetRow {
    int32_t backgroundMusicId = 0;

    static void Describe(engine::FieldList<DRScene>& f) {
        AssetRow::Describe(f);
        f.Field("BackgroundMusicId", &DRScene::backgroundMusicId);
    }
};

}  // namespace framework
