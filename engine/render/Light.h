/*
 * Holds a light's editable settings, which FrameBuilder turns into a RenderLight value through
 * ToRenderLight while gathering a frame.
 */
#pragma once
#include "engine/content/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;

    RenderLight ToRenderLight() const;

    template <class B>
    static void Describe(B& t) {
        // The content key is "lightType" although the member is `type`; renaming the key would
        // break existing content.
        t.Field("lightType", &Light::type).Field("color", &Light::color).Field("intensity", &Light::intensity);
        t.Field("range", &Light::range).Field("spotAngle", &Light::spotAngle);
    }
};

template <>
struct EnumNames<LightType> {
    // `count` must match the length of this list.
    static constexpr const char* list[] = {"Directional", "Point", "Spot"};
    static constexpr const char* const* names = list;
    static constexpr int count = 3;
};

}  // namespace engine
