#pragma once
// How a canvas maps reference units to screen pixels. With matchWidthOrHeight 0 the reference
// width always spans the screen (portrait phones of any height); 1 matches the height; values in
// between blend the two in log space so that halfway really is halfway.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;

    // Screen pixels per reference unit for a screen of this size (1 for an empty screen).
    float ScaleFactorFor(int screenWidth, int screenHeight) const;

    template <class B>
    static void Describe(B& t) {
        t.Field("referenceResolution", &CanvasScaler::referenceResolution);
        t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    }
};

}  // namespace engine
