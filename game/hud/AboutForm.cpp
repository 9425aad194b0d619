/*
 * Scrolls the credits block upwards in a loop while the form is open. OnInit works out the start
 * height from the canvas and screen size, OnOpen puts the block there and switches the music, and
 * OnUpdate moves it until it wraps round. OnClose switches to another track.
 */
#include "game/hud/AboutForm.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/runtime/SoundComponent.h"
#include "game/flow/GameEntry.h"

namespace Kilnvale {

namespace {
void SetLocalHeight(engine::Transform* t, float y) {
    const engine::Vec3 p = t->localPosition();
    t->SetLocalPosition({p.x, y, p.z});
}
}  // namespace

void AboutForm::OnInit(framework::UserData& userData) {
    framework::UIFormLogic::OnInit(userData);
    auto* scaler = gameObject()->GetComponentInParent<engine::CanvasScaler>();
    if (!scaler) return;
    const engine::Engine& running = engine::Engine::Current();
    // The width is a divisor below; after either early return the start height keeps its value, 0
    // by default. A reference width of 1920 on a 1280 by 720 screen gives -540.
    if (running.ScreenWidth() <= 0) return;
    // Half the canvas height below its centre: the block starts just under the screen.
    m_InitPosition = -0.5f * scaler->referenceResolution.x * static_cast<float>(running.ScreenHeight()) /
                     static_cast<float>(running.ScreenWidth());
}

void AboutForm::OnOpen(framework::UserData& userData) {
    framework::UIFormLogic::OnOpen(userData);
    if (m_Transform) SetLocalHeight(m_Transform.Get(), m_InitPosition);
    if (GameEntry::Sound) GameEntry::Sound->PlayMusic(3);
}

void AboutForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    framework::UIFormLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!m_Transform) return;
    const float y = m_Transform->localPosition().y + m_ScrollSpeed * elapseSeconds;
    // Subtracting the negative start height adds half a canvas: a block 2000 high starting at -540
    // wraps once y passes 2540.
    SetLocalHeight(m_Transform.Get(), y > m_Transform->rect().height - m_InitPosition ? m_InitPosition : y);
}

void AboutForm::OnClose(bool isShutdown, framework::UserData& userData) {
    framework::UIFormLogic::OnClose(isShutdown, userData);
    if (GameEntry::Sound) GameEntry::Sound->PlayMusic(1);
}

}  // namespace Kilnvale
