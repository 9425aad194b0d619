/*
 * Passes pointer down and up to the stored callback as true and false; without a callback both are
 * ignored.
 */
#include "game/teapot/CommonPressButton.h"

namespace Kilnvale {

void CommonPressButton::OnPointerDown(engine::PointerEventData&) {
    if (callback) callback(true);
}

void CommonPressButton::OnPointerUp(engine::PointerEventData&) {
    if (callback) callback(false);
}

}  // namespace Kilnvale
