/*
 * Turns pointer events into clicks and a tint. The pointer handlers only record state; RefreshTint
 * turns it into a colour, so a change shows once that has run.
 */
#include "engine/ui/Button.h"

#include "engine/ui/UiGroupState.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && gameObject() && UiGroupState::Of(*gameObject()).interactable;
}

Graphic* Button::TargetGraphic() const {
    // A graphic set explicitly wins over one found on the same object.
    if (Graphic* g = targetGraphic.Get()) return g;
    return gameObject() ? GetComponent<Graphic>() : nullptr;
}

void Button::RefreshTint() {
    Graphic* target = TargetGraphic();
    // When the target changes, the old graphic loses its tint, or it would keep the pressed or
    // disabled colour.
    if (Graphic* old = tinted_.Get(); old && old != target) old->SetTint(Color{});
    tinted_ = target;
    if (!target) return;
    if (!IsInteractable())
        target->SetTint(disabledColor);
    else if (IsPressed())
        target->SetTint(pressedColor);
    else
        target->SetTint(Color{});
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    pointerInside_ = true;  // the down came through a raycast on us
}

void Button::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Button::OnPointerClick(PointerEventData&) {
    // Checked again because the button may have been disabled since the press.
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    OnClickInvoked();
}

void Button::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }

void Button::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

void Button::OnClickInvoked() { onClick.Invoke(); }

void Button::OnDisable() {
    pressed_ = false;
    pointerInside_ = false;
    if (Graphic* g = tinted_.Get()) g->SetTint(Color{});
}

}  // namespace engine
