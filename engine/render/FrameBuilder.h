#pragma once
#include "engine/render/RenderFrame.h"

namespace engine {

class SceneManager;
class UiSystem;

// Gathers what the scene shows into a RenderFrame: one pass per active camera (by depth) with the
// active lights, mesh renderers (and their outlines) and particles, then the UI on top.
class FrameBuilder {
public:
    RenderFrame Build(SceneManager& scenes, UiSystem& ui, int width, int height);
};

}  // namespace engine
