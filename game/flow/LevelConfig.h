#pragma once
// One level: a teapot design with its target shape, kiln look and result bands.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "game/flow/LevelResultConfig.h"

namespace Kilnvale {

struct LevelConfig {
    // The entity type of the level's teapot, also the id it is shown under: a row of the "Entity" table.
    std::int32_t teapotType = 0;
    std::shared_ptr<engine::Material> mFiring;
    std::shared_ptr<engine::Texture> deformTexture;
    // How the menu shows the level: the teapot's name (a dictionary key) and its picture.
    std::string menuName;
    std::shared_ptr<engine::Sprite> menuPicture;
    std::vector<LevelResultConfig> results;  // in priority order
    // Settlement materials of the teapot's pieces by object name ("bashou2"), over the band's own,
    // except on a reject.
    std::map<std::string, std::shared_ptr<engine::Material>> mPartSettlement;

    // The first band of that grade, or none.
    const LevelResultConfig* GetResult(TeapotResult resultEnum) const;
    // The first band whose inclusive range holds the percent, or none.
    const LevelResultConfig* GetResultByPercent(float percent) const;

    static void Describe(engine::FieldList<LevelConfig>& f);
};

}  // namespace Kilnvale
