#pragma once
// The UI of every loaded scene: lays out the canvases, sends pointer events to the topmost
// element under the primary pointer and turns what is visible into draw items.
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/PointerEventDispatcher.h"

namespace engine {

class Canvas;
class GameObject;
class SceneManager;

class UiSystem {
public:
    // Frame step 2: lays out every canvas, then pointer enter/exit, down, up, click and drag for
    // the primary pointer, on the running engine's scenes and screen.
    void DispatchPointerEvents(const Input& input);
    void DispatchPointerEvents(const Input& input, SceneManager& scenes, int screenWidth, int screenHeight);

    // Lays out every canvas and appends its draw items in draw order.
    void AppendDrawItems(SceneManager& scenes, int screenWidth, int screenHeight, std::vector<UiDrawItem>& out);

    // The topmost raycast-target graphic's object under a screen point (pixels, origin
    // bottom-left), or none; game code uses it to ignore world touches that landed on UI.
    GameObject* RaycastUi(Vec2 screen);
    GameObject* RaycastUi(SceneManager& scenes, int screenWidth, int screenHeight, Vec2 screen);
    bool IsPointerOverUi(Vec2 screen) { return RaycastUi(screen) != nullptr; }

    // Screen pixels the pointer travels while held before a drag begins.
    float DragThreshold() const { return dispatcher_.dragThreshold; }
    void SetDragThreshold(float pixels) { dispatcher_.dragThreshold = pixels; }
    // The primary pointer as the handlers last saw it.
    const PointerEventData& PointerData() const { return dispatcher_.Data(); }

private:
    // Every active root canvas in draw order, each laid out for this screen.
    static std::vector<Canvas*> LayOut(SceneManager& scenes, int screenWidth, int screenHeight);
    static GameObject* Raycast(const std::vector<Canvas*>& canvases, Vec2 screen);

    PointerEventDispatcher dispatcher_;
    bool pointerPresent_ = false;
};

}  // namespace engine
