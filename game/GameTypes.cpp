#include "game/GameTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/runtime/Framework.h"
#include "game/flow/GameEntry.h"
#include "game/flow/StepManager.h"
#include "game/hud/HudTypes.h"
#include "game/publisher/PublisherTypes.h"
#include "game/shaping/ShapingTypes.h"
#include "game/teapot/DigHole.h"
#include "game/teapot/Hole.h"
#include "game/teapot/HoleForm.h"
#include "game/teapot/HideByBoundary.h"
#include "game/teapot/Ni.h"
#include "game/teapot/PP.h"
#include "game/teapot/StepEffect.h"
#include "game/teapot/Teapot.h"
#include "game/teapot/TeapotConfig.h"
#include "game/teapot/TeapotPart.h"

namespace Kilnvale {

void RegisterGameTypes(engine::TypeRegistry& r) {
    framework::RegisterFrameworkTypes();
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
    RegisterShapingTypes(r);
    RegisterHudTypes(r);
    RegisterPublisherTypes(r);
}

}  // namespace Kilnvale
