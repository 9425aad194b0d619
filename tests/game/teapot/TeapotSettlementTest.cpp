// The settlement dresses the teapot from the band and the level: the body may have a material of
// its own, a reject is all one material, and otherwise the pieces the level names keep theirs.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/teapot/Teapot.h"
#include "tests/game/teapot/TeapotStage.h"

namespace Kilnvale {
namespace {

using Material = std::shared_ptr<engine::Material>;

Material Made(const char* name) { return std::make_shared<engine::Material>(name); }

// Gives an empty string when the child, its renderer or its material is missing, so a wrong child
// name shows up as a failed EXPECT_EQ and not as a null dereference.
std::string MaterialOf(Teapot& teapot, const std::string& child) {
    engine::Transform* t = teapot.transform()->Find(child);
    auto* r = t ? t->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    return r && r->sharedMaterial() ? r->sharedMaterial()->Name() : std::string();
}

TEST(TeapotSettlementTest, BandBodyRejectAndLevelPiecesEachHaveTheirSay) {
    struct Case {
        const char* what;
        TeapotResult result;
        bool ownBody;
        const char* body;
        const char* namedHandle;
        const char* plainLid;
    };
    // In the FeiPin rows even the handle the level names comes out as "band"; only the body can
    // differ there, through ownBody. The lid has no entry in the level's map, so it is "band" in
    // all four rows.
    const Case cases[] = {
        {"a good band", TeapotResult::JiPin, false, "band", "level handle", "band"},
        {"a good band with a body material", TeapotResult::JiPin, true, "band body", "level handle", "band"},
        {"a reject", TeapotResult::FeiPin, false, "band", "band", "band"},
        {"a reject with a body material", TeapotResult::FeiPin, true, "band body", "band", "band"},
    };
    for (const Case& c : cases) {
        testing_support::TestWorld world;
        teapot_test::TeapotStage stage(world);
        Teapot* teapot = stage.Show(Constant::EntityType::PotteryTeapot);
        ASSERT_NE(teapot, nullptr);
        teapot->gameObject()->SetActive(true);
        // Piece 2 of bashou is the child "bashou2", the same text that keys mPartSettlement below.
        // No huzui piece is switched on here, which is why the last check can use "huzui1" as the
        // hidden one.
        teapot->SetPartsActive(Constant::TeapotPart::bashou, 2);
        teapot->SetPartsActive(Constant::TeapotPart::hugaizi, 0);

        LevelConfig level;
        level.mPartSettlement["bashou2"] = Made("level handle");
        LevelResultConfig band;
        band.result = c.result;
        band.mSettlement = Made("band");
        if (c.ownBody) band.mHuhenSettlement = Made("band body");
        auto* step = world.Create("Step")->AddComponent<StepManager>();
        // The step keeps bare pointers to locals of this loop pass, while GameEntry::Step outlives
        // the pass, so it is cleared at the end. The ASSERT above returns before it is set.
        step->levelConfig = &level;
        step->levelResultConfig = &band;
        GameEntry::Step = step;

        teapot->SetSettlementPosition();
        EXPECT_EQ(MaterialOf(*teapot, "hushen"), c.body) << c.what;
        EXPECT_EQ(MaterialOf(*teapot, "bashou2"), c.namedHandle) << c.what;
        EXPECT_EQ(MaterialOf(*teapot, "hugaizi"), c.plainLid) << c.what;
        EXPECT_NE(MaterialOf(*teapot, "huzui1"), "band") << c.what << ": a hidden piece keeps its own";
        GameEntry::Step = nullptr;
    }
}

}  // namespace
}  // namespace Kilnvale
