/*
 * Gives a form its default fades through the alpha of a CanvasGroup on its root. OnOpen fades in
 * from 0, and Close fades out and then has UIComponent close the form by serial, which ends in
 * OnClose.
 */
#include "framework/runtime/UIFormLogic.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/runtime/FrameworkComponent.h"
#include "framework/runtime/UIComponent.h"

namespace framework {

void UIFormLogic::OnInit(UserData&) {}

// An override that does not call this version gets no fade-in and leaves closing_ as it was.
void UIFormLogic::OnOpen(UserData&) {
    closing_ = false;
    // Forms fade in as they open.
    SetAlpha(0.0f);
    // Not null here, since SetAlpha has just added the group if there was none.
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    engine::Engine::Current().Tweens().FloatTo(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, kFadeTime);
}

void UIFormLogic::OnClose(bool, UserData&) { closing_ = false; }

void UIFormLogic::OnUpdate(float, float) {}

void UIFormLogic::SetAlpha(float alpha) {
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    group->alpha = alpha;
}

void UIFormLogic::Close(bool ignoreFade) {
    auto* ui = GameFrameworkEntry::GetComponent<UIComponent>();
    if (!ui || !available_) return;
    // Captured by value for the callback, which must not touch the form: if it was closed
    // meanwhile, even reopened under a new serial, the old serial matches nothing.
    const int serial = serialId_;
    if (ignoreFade) {
        ui->CloseUIForm(serial);
        return;
    }
    // A second Close during the fade neither restarts nor prolongs it.
    if (closing_) return;
    closing_ = true;
    // Keeps the current alpha; the point is that a CanvasGroup exists afterwards.
    SetAlpha(gameObject()->GetComponent<engine::CanvasGroup>()
                 ? gameObject()->GetComponent<engine::CanvasGroup>()->alpha
                 : 1.0f);
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    auto& tweens = engine::Engine::Current().Tweens();
    // Stops a fade-in still running, which would otherwise pull the alpha back up.
    tweens.KillAll(group);
    auto fade = tweens.FloatTo(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, kFadeTime);
    fade->OnComplete([serial] {
        if (auto* component = GameFrameworkEntry::GetComponent<UIComponent>()) component->CloseUIForm(serial);
    });
}

}  // namespace framework
