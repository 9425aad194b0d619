#include "game/shaping/ShapingTypes.h"

#include "engine/anim/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shaping/Clod.h"
#include "game/shaping/ClodTool.h"
#include "game/shaping/CustomRotation.h"
#include "game/shaping/DeformForm.h"
#include "game/shaping/FlatForm.h"
#include "game/shaping/MeshProbes.h"
#include "game/shaping/Pottery.h"
#include "game/shaping/ProbeSetCheck.h"
#include "game/shaping/ProbesMatcher.h"

namespace Kilnvale {

void RegisterShapingTypes(engine::TypeRegistry& r) {
    r.Add<Pottery>("Pottery");
    r.Add<ProbesMatcher>("ProbesMatcher");
    r.Add<MeshProbes>("MeshProbes");
    r.Add<CustomRotation>("CustomRotation");
    r.Add<Clod>("Clod");
    r.Add<ClodTool>("ClodTool");
    // Both forms take the hint form's fields through its Describe.
    r.Add<DeformForm>("DeformForm");
    r.Add<FlatForm>("FlatForm");
    // Whoever knows the shaping types also knows what a probe file must hold.
    AddProbeSetContentCheck();
}

}  // namespace Kilnvale
