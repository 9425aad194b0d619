/*
 * Hands drags and clicks to the ShelfForm found through the parents at each event, and drops them
 * when there is none.
 */
#include "game/shelf/ShelfSurface.h"

#include "game/shelf/ShelfForm.h"

namespace Kilnvale {

void ShelfSurface::OnDrag(engine::PointerEventData& eventData) {
    if (auto* form = gameObject()->GetComponentInParent<ShelfForm>()) form->OnSurfaceDrag(eventData.delta);
}

void ShelfSurface::OnPointerClick(engine::PointerEventData& eventData) {
    if (auto* form = gameObject()->GetComponentInParent<ShelfForm>()) form->OnSurfaceClick(eventData.position);
}

}  // namespace Kilnvale
