#pragma once
// What one frame shows, gathered from the scene by the engine and handed to a renderer backend.
// Pointers stay valid for the duration of IRenderer::Render only.
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/core/ScreenView.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/mesh/Mesh.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

struct RenderLight {
    LightType type = LightType::Directional;
    Vec3 position{0.0f};
    Vec3 direction{0.0f, -1.0f, 0.0f};  // where the light shines (world)
    Color color{};
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;  // full cone angle, degrees
};

struct RenderMeshItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 world{1.0f};
    bool outline = false;  // draw an outline around it
    Color outlineColor{1.0f, 0.8f, 0.2f, 1.0f};
    float outlineWidth = 2.0f;  // pixels
    bool dropShadow = true;     // a soft blob on the ground below it
};

struct RenderParticle {
    Vec3 position{0.0f};
    float size = 0.1f;  // world units
    Color color{};
    float rotation = 0.0f;  // degrees, in screen plane
};

struct RenderParticleBatch {
    const Texture* texture = nullptr;  // none: a soft round dot
    bool additive = false;
    std::vector<RenderParticle> particles;
};

enum class ClearMode { Color, Gradient, DepthOnly };

struct RenderCamera {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 position{0.0f};
    ClearMode clear = ClearMode::Gradient;
    Color clearColor{0.95f, 0.90f, 0.82f, 1.0f};
    Color clearColorBottom{0.80f, 0.70f, 0.58f, 1.0f};  // gradient bottom
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};              // normalised
    const Material* imageEffect = nullptr;              // post-process through this material when set
};

// One camera's view of the scene.
struct RenderPass {
    RenderCamera camera;
    std::vector<RenderLight> lights;
    Color ambient{0.35f, 0.33f, 0.30f, 1.0f};
    std::vector<RenderMeshItem> meshes;
    std::vector<RenderParticleBatch> particles;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// One UI element, already laid out in framebuffer pixels (origin bottom-left, y up).
struct UiDrawItem {
    enum class Kind { Image, Text } kind = Kind::Image;
    Vec2 corners[4];                   // bottom-left, top-left, top-right, bottom-right
    Color color{};                     // includes canvas-group alpha
    const Texture* texture = nullptr;  // none: plain colour
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;
    int fillOrigin =
        0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
    // Text
    std::string text;        // UTF-8
    float fontSize = 32.0f;  // pixels on screen
    TextAlign align = TextAlign::MiddleCenter;
    float lineSpacing = 1.0f;
    bool wrap = true;
};

struct RenderFrame {
    int width = 0;  // framebuffer pixels
    int height = 0;
    // The game's screen on the framebuffer. Camera viewports and UI corners are already placed
    // inside it; the rest of the framebuffer is background, and nothing is drawn there. Empty: the
    // whole framebuffer.
    ScreenView view;
    std::vector<RenderPass> passes;  // drawn in order, each over the previous
    std::vector<UiDrawItem> ui;      // drawn in order over every pass
};

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Render(const RenderFrame& frame) = 0;
    // RGBA8 of the last rendered frame, top row first. Empty when the renderer keeps no pixels.
    virtual std::vector<std::uint8_t> ReadPixels(int& width, int& height) = 0;
    // Drops what the renderer keeps for the engine's meshes and textures; called when that engine
    // goes, so that a new one (a restart) finds nothing of the old game on the GPU.
    virtual void ReleaseCachedResources() {}
    // Drops what the last frame did not draw; it is made again should it be drawn later. Called
    // once a new scene is first drawn, so the pictures of the scene before do not stay.
    virtual void ReleaseUnusedResources() {}
};

}  // namespace engine
