#pragma once
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class SceneManager;

class UiSystem {
public:
    // Frame step 2: pointer down, up, click and drag to the topmost UI element under the pointer.
    void DispatchPointerEvents(const Input& input);
    // Lays out every canvas and appends its draw items in draw order.
    void AppendDrawItems(SceneManager& scenes, int screenWidth, int screenHeight, std::vector<UiDrawItem>& out);
};

}  // namespace engine
