#pragma once
#include "engine/render/RenderFrame.h"

namespace engine {

class SceneManager;
class UiSystem;

// Gathers what the scene shows into a RenderFrame: one pass per active camera (by depth) with the
// active lights, mesh renderers (and their outlines) and particles, then the UI on top. Everything
// is laid out for the screen `view`, then placed where that screen sits on the surface.
class FrameBuilder {
public:
    RenderFrame Build(SceneManager& scenes, UiSystem& ui, const ScreenView& view, int surfaceWidth, int surfaceHeight);
};

}  // namespace engine
