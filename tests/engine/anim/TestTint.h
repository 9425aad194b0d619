#pragma once
// A colour carrier that is not a UI graphic, for colour tweens and clips.
#include "engine/anim/ColorTarget.h"
#include "engine/scene/Component.h"

namespace anim_test {

class Tint : public engine::Component, public engine::ColorTarget {
public:
    engine::Color color{0.2f, 0.4f, 0.6f, 1.0f};
    engine::Color GetColor() const override { return color; }
    void SetColor(const engine::Color& c) override { color = c; }
};

}  // namespace anim_test
