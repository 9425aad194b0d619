#pragma once
// The scene the screenshot test renders: a glossy pot on a wheel under a directional and a point
// light, an outlined ball, a few glowing particles, and UI over it (a half-filled bar, Chinese and
// Latin text, a wrapped paragraph, a textured tile and a radial fill). Portrait 540 x 960.
#include <memory>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace backends::testing {

struct ReferenceScene {
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    ReferenceScene();
    engine::RenderFrame Frame() const;

    // World points on the pot's near side facing left (towards the lights) and right.
    engine::Vec3 potLeftPoint{-0.54f, 0.34f, -0.31f};
    engine::Vec3 potRightPoint{0.54f, 0.34f, -0.31f};
    // Screen pixels (origin bottom-left) of a world point.
    engine::Vec2 Project(engine::Vec3 world) const;

    engine::RenderCamera camera;
    std::vector<engine::RenderLight> lights;
    std::shared_ptr<engine::Mesh> pot, wheel, ground, ball;
    std::shared_ptr<engine::Material> clay, wood, table, seal;
    std::shared_ptr<engine::Texture> checker, disc;

    // UI rectangles (x0, y0, x1, y1), bottom-left origin.
    engine::Vec4 barRect{70, 850, 470, 890};
    engine::Vec4 titleRect{120, 730, 420, 830};
    engine::Vec4 nameRect{120, 670, 420, 730};
    engine::Vec4 paragraphRect{150, 40, 420, 150};
    engine::Vec4 tileRect{40, 60, 120, 140};
    engine::Vec4 radialRect{440, 60, 500, 120};
    engine::Color barBack = engine::Color{0.25f, 0.18f, 0.14f, 0.85f};
    engine::Color barFill = engine::Color{0.95f, 0.60f, 0.20f, 1.0f};
    engine::Color titleColor = engine::Color{0.30f, 0.16f, 0.10f, 1.0f};
    engine::Color nameColor = engine::Color{0.55f, 0.25f, 0.12f, 1.0f};
};

engine::UiDrawItem UiRect(engine::Vec4 rect, engine::Color color);

}  // namespace backends::testing
