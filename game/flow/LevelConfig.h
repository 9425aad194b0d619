#pragma once
// One level: a teapot design with its target shape, kiln look and result bands.
#include <memory>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "game/flow/LevelResultConfig.h"

namespace Kilnvale {

struct LevelConfig {
    std::shared_ptr<engine::Material> mFiring;
    std::shared_ptr<engine::Texture> deformTexture;
    std::vector<LevelResultConfig> results;  // in priority order

    // The first band of that grade, or none.
    const LevelResultConfig* GetResult(TeapotResult resultEnum) const;
    // The first band whose inclusive range holds the percent, or none.
    const LevelResultConfig* GetResultByPercent(float percent) const;

    static void Describe(engine::FieldList<LevelConfig>& f);
};

}  // namespace Kilnvale
