#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTreeWalk.h"

namespace engine {

void UiSystem::DispatchPointerEvents(const Input& input) {
    if (Engine* engine = Engine::TryCurrent())
        DispatchPointerEvents(input, engine->Scenes(), engine->ScreenWidth(), engine->ScreenHeight());
}

void UiSystem::DispatchPointerEvents(const Input& input, SceneManager& scenes, int screenWidth, int screenHeight) {
    // Every frame, pointer or not: positions read by this frame's components are laid out.
    const std::vector<Canvas*> canvases = LayOut(scenes, screenWidth, screenHeight);
    // Until the pointer has reported once, its position is a default, not a place to hover.
    pointerPresent_ =
        pointerPresent_ || std::any_of(input.FrameEvents().begin(), input.FrameEvents().end(), [](const InputEvent& e) {
            return e.kind != InputEvent::Kind::Key && e.pointerId == 0;
        });
    if (!pointerPresent_) return;
    PointerFrame frame;
    frame.position = input.mousePosition();
    frame.down = input.GetMouseButtonDown(0);
    frame.up = input.GetMouseButtonUp(0);
    frame.held = input.GetMouseButton(0);
    frame.present = true;
    dispatcher_.Process(frame, Raycast(canvases, frame.position));
}

// Gives null when no engine is running, which IsPointerOverUi reports as not over UI.
GameObject* UiSystem::RaycastUi(Vec2 screen) {
    Engine* engine = Engine::TryCurrent();
    return engine ? RaycastUi(engine->Scenes(), engine->ScreenWidth(), engine->ScreenHeight(), screen) : nullptr;
}

GameObject* UiSystem::RaycastUi(SceneManager& scenes, int screenWidth, int screenHeight, Vec2 screen) {
    // Laying out first makes the hit test use the screen size passed in, not that of an earlier
    // layout.
    return Raycast(LayOut(scenes, screenWidth, screenHeight), screen);
}

std::vector<Canvas*> UiSystem::LayOut(SceneManager& scenes, int screenWidth, int screenHeight) {
    std::vector<Canvas*> canvases = Canvas::RootCanvases(scenes);
    for (Canvas* canvas : canvases) canvas->Layout(screenWidth, screenHeight);
    return canvases;
}

GameObject* UiSystem::Raycast(const std::vector<Canvas*>& canvases, Vec2 screen) {
    // The last hit in draw order is the one on top.
    GameObject* top = nullptr;
    for (Canvas* canvas : canvases) {
        const Mat4& toScreen = canvas->WorldToScreenMatrix();
        WalkUiTree(
            *canvas->gameObject(), GroupStateAbove(*canvas->gameObject()),
            [&](GameObject& object, const UiGroupState& state) {
                if (!state.blocksRaycasts || state.alpha <= 0.0f) return;
                for (auto& c : object.Components()) {
                    auto* graphic = dynamic_cast<Graphic*>(c.get());
                    if (graphic && graphic->enabled() && graphic->raycastTarget && graphic->HitTest(toScreen, screen))
                        top = &object;
                }
            });
    }
    return top;
}

void UiSystem::AppendDrawItems(SceneManager& scenes, int screenWidth, int screenHeight, std::vector<UiDrawItem>& out) {
    for (Canvas* canvas : LayOut(scenes, screenWidth, screenHeight)) {
        GameObject& root = *canvas->gameObject();
        const UiGroupState above = GroupStateAbove(root);
        // Tints first: a button's target graphic may come before the button in draw order.
        WalkUiTree(root, above, [](GameObject& object, const UiGroupState&) {
            for (auto& c : object.Components())
                if (auto* button = dynamic_cast<Button*>(c.get()); button && button->enabled()) button->RefreshTint();
        });
        const Mat4& toScreen = canvas->WorldToScreenMatrix();
        WalkUiTree(root, above, [&](GameObject& object, const UiGroupState& state) {
            if (state.alpha <= 0.0f) return;
            for (auto& c : object.Components()) {
                auto* graphic = dynamic_cast<Graphic*>(c.get());
                UiDrawItem item;
                if (graphic && graphic->enabled() && graphic->BuildDrawItem(toScreen, state.alpha, item))
                    out.push_back(std::move(item));
            }
        });
    }
}

}  // namespace engine
