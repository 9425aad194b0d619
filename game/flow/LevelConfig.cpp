/*
 * Registers the fields of a level and its result bands under string names, and looks bands up by
 * grade or by percent. Both lookups walk results in order and return a pointer into that vector,
 * so it dangles once the vector is reallocated or the config destroyed.
 */
#include "game/flow/LevelConfig.h"

namespace Kilnvale {

void LevelResultConfig::Describe(engine::FieldList<LevelResultConfig>& f) {
    // The strings are independent of the members: renaming a member leaves its key unchanged, and
    // the spelling "evualuate" is part of the key.
    f.Field("result", &LevelResultConfig::result)
        .Field("evualuate", &LevelResultConfig::evualuate)
        .Field("percentStart", &LevelResultConfig::percentStart)
        .Field("percentEnd", &LevelResultConfig::percentEnd)
        .Field("mSettlement", &LevelResultConfig::mSettlement)
        .Field("mHuhenSettlement", &LevelResultConfig::mHuhenSettlement)
        .Field("showTeapotName", &LevelResultConfig::showTeapotName)
        .Field("showTeapotNameIn", &LevelResultConfig::showTeapotNameIn)
        .Field("showTeapotPrefab", &LevelResultConfig::showTeapotPrefab)
        .Field("showCost", &LevelResultConfig::showCost)
        .Field("showPrice", &LevelResultConfig::showPrice);
}

void LevelConfig::Describe(engine::FieldList<LevelConfig>& f) {
    f.Required("teapotType", &LevelConfig::teapotType)
        .Field("mFiring", &LevelConfig::mFiring)
        .Field("deformTexture", &LevelConfig::deformTexture)
        .Required("menuName", &LevelConfig::menuName)
        .Field("menuPicture", &LevelConfig::menuPicture)
        .Field("results", &LevelConfig::results)
        .Field("mPartSettlement", &LevelConfig::mPartSettlement);
}

const LevelResultConfig* LevelConfig::GetResult(TeapotResult resultEnum) const {
    for (const auto& band : results)
        if (band.result == resultEnum) return &band;
    return nullptr;
}

const LevelResultConfig* LevelConfig::GetResultByPercent(float percent) const {
    // Both ends count, so with bands 0 to 60 and 60 to 80 a percent of 60 takes whichever stands
    // first in results. With 0 to 59 and 60 to 80, 59.5 falls into the gap and gives null.
    for (const auto& band : results)
        if (band.percentStart <= percent && percent <= band.percentEnd) return &band;
    return nullptr;
}

}  // namespace Kilnvale
