#pragma once
// One variant of a handle, spout or lid: drawn with an outline while this component is enabled,
// and draggable about the screen when allowed.
#include "engine/render/MeshRenderer.h"

namespace Kilnvale {

class TeapotPart : public engine::Outline {
public:
    float offsetY = 0.0f;
    float scaleRatio = 0.95f;

    void SetCanDrag(bool drag) { canDrag = drag; }
    bool CanDrag() const { return canDrag; }
    bool Dragging() const { return dragging; }

    template <class B>
    static void Describe(B& t) {
        engine::Outline::Describe(t);
        t.Field("offsetY", &TeapotPart::offsetY).Field("scaleRatio", &TeapotPart::scaleRatio);
    }

protected:
    void Update() override;

private:
    bool canDrag = false;
    bool dragging = false;
    engine::Vec3 offset{0.0f};
};

}  // namespace Kilnvale
