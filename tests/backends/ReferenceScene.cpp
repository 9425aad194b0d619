/*
 * Builds a fixed scene once in the constructor and turns it into a render frame on request. The
 * constructor fills the camera, lights, meshes, materials and textures; Frame then places them in
 * one pass and lays the UI items over it. Everything is constant, with no clock or random input,
 * so repeated frames describe the same picture. Project uses the same camera and size as Frame,
 * which lets a test find the pixel where a world point is drawn.
 */
#include "tests/backends/ReferenceScene.h"

#include <cmath>

#include "tests/backends/TestMeshes.h"

namespace backends::testing {

// Corners run bottom-left, top-left, top-right, bottom-right. The rectangle (70, 850, 470, 890)
// gives (70, 850), (70, 890), (470, 890), (470, 850).
engine::UiDrawItem UiRect(engine::Vec4 r, engine::Color color) {
    engine::UiDrawItem item;
    item.corners[0] = {r.x, r.y};
    item.corners[1] = {r.x, r.w};
    item.corners[2] = {r.z, r.w};
    item.corners[3] = {r.z, r.y};
    item.color = color;
    return item;
}

ReferenceScene::ReferenceScene() {
    const engine::Vec3 eye{0.0f, 2.0f, -4.4f};
    camera.position = eye;
    camera.view = glm::lookAtLH(eye, engine::Vec3(0.0f, 0.5f, 0.0f), engine::kUp);
    // The cast keeps the aspect ratio at 0.5625; dividing the two ints would give 0. The NO
    // variant maps depth to -1..1, as OpenGL clip space expects.
    camera.projection =
        glm::perspectiveLH_NO(40.0f * engine::kDeg2Rad, static_cast<float>(kWidth) / kHeight, 0.1f, 50.0f);
    camera.clear = engine::ClearMode::Gradient;

    engine::RenderLight sun;
    sun.type = engine::LightType::Directional;
    // The light travels right, down and away from the camera, so it strikes the pot's near left
    // side. The lamp stands on that side too, which keeps the right side darker.
    sun.direction = {0.6f, -0.7f, 0.4f};
    sun.color = {1.0f, 0.96f, 0.90f, 1.0f};
    sun.intensity = 0.85f;
    engine::RenderLight lamp;
    lamp.type = engine::LightType::Point;
    lamp.position = {-1.3f, 1.1f, -0.9f};
    lamp.color = {1.0f, 0.62f, 0.32f, 1.0f};
    lamp.intensity = 1.4f;
    lamp.range = 4.0f;
    lights = {sun, lamp};

    pot = PotMesh(64);
    // The doubled rim points give the caps and the side their own rings, so they share no vertices
    // across the sharp edges. The bands between equal points have no area.
    wheel = LatheMesh({{0.0f, -0.12f}, {0.9f, -0.12f}, {0.9f, -0.12f}, {0.9f, 0.0f}, {0.9f, 0.0f}, {0.0f, 0.0f}}, 64);
    ground = GroundMesh(4.0f);
    ball = SphereMesh(32);

    clay = std::make_shared<engine::Material>("clay");
    clay->SetColor("_Color", {0.80f, 0.48f, 0.32f, 1.0f});
    clay->SetFloat("_Smoothness", 0.8f);
    wood = std::make_shared<engine::Material>("wheel");
    wood->SetColor("_Color", {0.46f, 0.40f, 0.36f, 1.0f});
    wood->SetFloat("_Smoothness", 0.3f);
    table = std::make_shared<engine::Material>("table");
    table->SetColor("_Color", {0.62f, 0.44f, 0.28f, 1.0f});
    table->SetFloat("_Smoothness", 0.1f);
    seal = std::make_shared<engine::Material>("seal");
    seal->SetColor("_Color", {0.72f, 0.18f, 0.14f, 1.0f});
    seal->SetFloat("_Smoothness", 0.5f);
    seal->SetColor("_EmissionColor", {0.08f, 0.0f, 0.0f, 1.0f});

    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool dark = (x + y) % 2 == 1;
            pixels.insert(pixels.end(),
                          {static_cast<std::uint8_t>(dark ? 60 : 235), static_cast<std::uint8_t>(dark ? 90 : 225),
                           static_cast<std::uint8_t>(dark ? 120 : 200), 255});
        }
    checker = std::make_shared<engine::Texture>("checker", 8, 8, pixels);
    // Without filtering the squares keep hard edges: 8 texels over the 80-pixel tile make 10
    // pixels each.
    checker->linearFilter = false;
    pixels.clear();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Texel centres are mapped to -1..1, so x = 0 gives -0.96875 and x = 31 gives 0.96875,
            // which centres the disc exactly.
            const float dx = (static_cast<float>(x) + 0.5f) / 16.0f - 1.0f,
                        dy = (static_cast<float>(y) + 0.5f) / 16.0f - 1.0f;
            // One texel is 1/16 of a unit, so the factor 16 fades the rim over one texel. At
            // distance 0.97 the alpha is 0.03 * 16 = 0.48, stored as 122.
            const float inside = glm::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * 16.0f, 0.0f, 1.0f);
            pixels.insert(pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(inside * 255.0f)});
        }
    disc = std::make_shared<engine::Texture>("disc", 32, 32, pixels);
}

// The point must lie in front of the camera, since the division by w needs it positive. The
// camera's target (0, 0.5, 0) falls on the middle of the picture, (270, 480).
engine::Vec2 ReferenceScene::Project(engine::Vec3 world) const {
    const engine::Vec4 clip = camera.projection * camera.view * engine::Vec4(world, 1.0f);
    const engine::Vec2 ndc = engine::Vec2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * kWidth, (ndc.y * 0.5f + 0.5f) * kHeight};
}

// The items hold plain pointers to meshes, materials and textures that the scene owns, so the
// scene must outlive the frame.
engine::RenderFrame ReferenceScene::Frame() const {
    engine::RenderFrame frame;
    frame.width = kWidth;
    frame.height = kHeight;
    engine::RenderPass pass;
    pass.camera = camera;
    pass.lights = lights;

    // One item is refilled and copied into the pass each time. The outlined ball comes last
    // because its outline settings would otherwise carry over to the next mesh.
    engine::RenderMeshItem item;
    item.mesh = ground.get();
    item.material = table.get();
    item.world = engine::Trs({0.0f, -0.45f, 0.6f}, engine::Quat(1, 0, 0, 0), engine::Vec3(1.0f));
    pass.meshes.push_back(item);
    item.mesh = wheel.get();
    item.material = wood.get();
    // The scale stretches the disc's 0.12 thickness to 0.42, so it reaches from -0.44 to -0.02:
    // just above the ground at -0.45 and just under the pot's base at 0.
    item.world = engine::Trs({0.0f, -0.02f, 0.0f}, engine::Quat(1, 0, 0, 0), {1.0f, 3.5f, 1.0f});
    pass.meshes.push_back(item);
    item.mesh = pot.get();
    item.material = clay.get();
    item.world = engine::Mat4(1.0f);
    pass.meshes.push_back(item);
    item.mesh = ball.get();
    item.material = seal.get();
    item.world = engine::Trs({0.62f, 0.13f, -0.78f}, engine::Quat(1, 0, 0, 0), engine::Vec3(0.26f));
    item.outline = true;
    item.outlineColor = {1.0f, 0.85f, 0.25f, 1.0f};
    item.outlineWidth = 3.0f;
    pass.meshes.push_back(item);

    engine::RenderParticleBatch sparks;
    sparks.additive = true;
    // Seven sparks run from x = -0.75 to -0.15, with heights cycling through 1.0, 1.08 and 1.16
    // and sizes alternating between 0.08 and 0.10.
    for (int i = 0; i < 7; ++i) {
        engine::RenderParticle p;
        p.position = {-0.75f + 0.1f * static_cast<float>(i), 1.0f + 0.08f * static_cast<float>(i % 3), -0.7f};
        p.size = 0.08f + 0.02f * static_cast<float>(i % 2);
        p.color = {1.0f, 0.7f, 0.3f, 0.8f};
        sparks.particles.push_back(p);
    }
    pass.particles.push_back(sparks);
    frame.passes.push_back(pass);

    frame.ui.push_back(UiRect(barRect, barBack));
    // The fill uses the same rectangle as the back and follows it in the list, so it covers x 70
    // to 270 and leaves the back visible from there to 470.
    auto fill = UiRect(barRect, barFill);
    fill.fill = engine::FillMethod::Horizontal;
    fill.fillAmount = 0.5f;
    frame.ui.push_back(fill);

    auto title = UiRect(titleRect, titleColor);
    title.kind = engine::UiDrawItem::Kind::Text;
    title.text = "拉坯";
    title.fontSize = 72.0f;
    frame.ui.push_back(title);
    auto name = UiRect(nameRect, nameColor);
    name.kind = engine::UiDrawItem::Kind::Text;
    name.text = "Kilnvale";
    name.fontSize = 44.0f;
    frame.ui.push_back(name);
    auto paragraph = UiRect(paragraphRect, {0.22f, 0.14f, 0.10f, 1.0f});
    paragraph.kind = engine::UiDrawItem::Kind::Text;
    paragraph.text = "把泥料放在转盘中央，轻轻按压，让它慢慢成形。Keep the wheel turning.";
    paragraph.fontSize = 22.0f;
    paragraph.align = engine::TextAlign::UpperLeft;
    paragraph.lineSpacing = 1.1f;
    frame.ui.push_back(paragraph);

    auto tile = UiRect(tileRect, {1.0f, 1.0f, 1.0f, 1.0f});
    tile.texture = checker.get();
    frame.ui.push_back(tile);
    auto radial = UiRect(radialRect, {0.30f, 0.62f, 0.36f, 1.0f});
    radial.texture = disc.get();
    radial.fill = engine::FillMethod::Radial360;
    radial.fillAmount = 0.75f;
    // Origin 2 is the top edge; three quarters clockwise from there leave the top-left quarter
    // empty.
    radial.fillOrigin = 2;
    radial.fillClockwise = true;
    frame.ui.push_back(radial);
    return frame;
}

}  // namespace backends::testing
