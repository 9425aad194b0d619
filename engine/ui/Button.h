#pragma once
// A pressable element: a tap that starts and ends on it calls onClick (persistent calls from
// content first, then listeners added by code). While held with the pointer over it, its target
// graphic is tinted with pressedColor; when it cannot be used, with disabledColor.
//
// Game buttons derive from this and add their own listener in Awake; Button needs no Awake of
// its own, so a subclass need not call one.
#include "engine/content/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // none: the Graphic on this object
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    UiEvent onClick;

    // Its own flag and every canvas group above it allow interaction.
    bool IsInteractable() const;
    // Held down with the pointer still over it.
    bool IsPressed() const { return pressed_ && pointerInside_; }
    Graphic* TargetGraphic() const;
    // Puts the current state's tint on the target graphic; the UI system calls it before drawing.
    void RefreshTint();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    template <class B>
    static void Describe(B& t) {
        t.Field("interactable", &Button::interactable).Field("targetGraphic", &Button::targetGraphic);
        t.Field("pressedColor", &Button::pressedColor).Field("disabledColor", &Button::disabledColor);
        t.Custom("onClick",
                 [](Button& b, const Json& j, LoadContext& ctx) { UiEvent::ReadPersistentCalls(b.onClick, j, ctx); });
    }

protected:
    // A click landed: runs onClick. Override to act around it; call this to keep onClick.
    virtual void OnClickInvoked();
    void OnDisable() override;

private:
    bool pressed_ = false;
    bool pointerInside_ = false;
    Ref<Graphic> tinted_;  // the graphic we last tinted, so a retarget leaves no stale tint
};

}  // namespace engine
