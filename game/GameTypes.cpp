/*
 * Fills the type registry, pairing each component class with the string that content uses for it.
 * Framework types go in first, then the components listed one by one, then the shaping, HUD and
 * publisher groups, whose own functions add to the same registry. Nothing is created here; a new
 * component that content should name needs an entry in this list or in one of the group functions.
 */
#include "game/GameTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/runtime/Framework.h"
#include "game/finishing/BoomEffect.h"
#include "game/finishing/CustomButton.h"
#include "game/finishing/CustomScaleButton.h"
#include "game/finishing/CustomSound.h"
#include "game/finishing/FiringForm.h"
#include "game/finishing/SettlementForm.h"
#include "game/finishing/StepFiring.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/hud/HudTypes.h"
#include "game/publisher/PublisherTypes.h"
#include "game/shaping/ShapingTypes.h"
#include "game/shelf/ShelfForm.h"
#include "game/shelf/ShelfSurface.h"
#include "game/teapot/CommonPressButton.h"
#include "game/teapot/CompForm.h"
#include "game/teapot/CustomProgress.h"
#include "game/teapot/CustomSelector.h"
#include "game/teapot/CustomSelectorOption.h"
#include "game/teapot/DigHole.h"
#include "game/teapot/HideByBoundary.h"
#include "game/teapot/Hole.h"
#include "game/teapot/HoleForm.h"
#include "game/teapot/Ni.h"
#include "game/teapot/PP.h"
#include "game/teapot/Seal.h"
#include "game/teapot/SealForm.h"
#include "game/teapot/StepEffect.h"
#include "game/teapot/Teapot.h"
#include "game/teapot/TeapotConfig.h"
#include "game/teapot/TeapotPart.h"

namespace Kilnvale {

void RegisterGameTypes(engine::TypeRegistry& r) {
    // Takes no registry, unlike the group calls at the end, so these types are not passed through
    // `r`.
    framework::RegisterFrameworkTypes();
    // The string, not the class name, is what content refers to: a class can be renamed as long as
    // its string stays the same.
    r.Add<GameEntry>("GameEntry");
    r.Add<StepManager>("StepManager");
    r.Add<StepEffect>("StepEffect");
    r.Add<HideByBoundary>("HideByBoundary");
    r.Add<PP>("PP");
    r.Add<Ni>("Ni");
    r.Add<TeapotPart, engine::Outline>("TeapotPart");
    r.Add<TeapotConfig>("TeapotConfig");
    r.Add<Teapot>("Teapot");
    r.Add<Hole>("Hole");
    r.Add<DigHole>("DigHole");
    r.Add<HoleForm>("HoleForm");
    r.Add<CustomSelectorOption>("CustomSelectorOption");
    r.Add<CustomSelector>("CustomSelector");
    r.Add<CompForm>("CompForm");
    r.Add<Seal>("Seal");
    r.Add<CommonPressButton>("CommonPressButton");
    r.Add<CustomProgress>("CustomProgress");
    r.Add<SealForm>("SealForm");
    // engine::Button is the base class of CustomButton, whose own Describe lists just
    // disableSound.
    r.Add<CustomButton, engine::Button>("CustomButton");
    r.Add<CustomSound>("CustomSound");
    r.Add<CustomScaleButton>("CustomScaleButton");
    r.Add<BoomEffect>("BoomEffect");
    r.Add<StepFiring>("StepFiring");
    r.Add<FiringForm>("FiringForm");
    r.Add<SettlementForm>("SettlementForm");
    r.Add<ShelfForm>("ShelfForm");
    r.Add<ShelfSurface>("ShelfSurface");
    RegisterShapingTypes(r);
    RegisterHudTypes(r);
    RegisterPublisherTypes(r);
}

}  // namespace Kilnvale
