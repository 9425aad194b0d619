/*
 * Looks the target up by path at each update, so the object may appear, vanish or come back
 * meanwhile, and moves this element's pivot onto its projected point.
 */
#include "game/hud/WorldPointAnchor.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/ScreenPoint.h"

namespace Kilnvale {

void WorldPointAnchor::Update() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect || scenePath.empty()) return;
    for (engine::Scene* scene : engine::Engine::Current().Scenes().Scenes())
        if (engine::GameObject* target = scene->Find(scenePath)) {
            engine::Vec2 at;
            // With the point behind the camera the element stays where it was.
            if (ScreenPoint::OfWorld(target->transform()->TransformPoint(offset), at))
                ScreenPoint::MoveRectTo(*rect, at);
            // The first scene that has the path wins.
            return;
        }
}

}  // namespace Kilnvale
