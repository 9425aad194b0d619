#pragma once
// The main menu (form 100), opened by the menu procedure with itself as user data: start (gated
// on the step manager and the publisher services), level switch with the chosen teapot shown,
// settings, age notice, about and quit.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "framework/runtime/UIFormLogic.h"
#include "game/hud/DialogParams.h"

namespace Kilnvale {

class LocalizedText;
class ProcedureMenu;

class MenuForm : public framework::UIFormLogic {
public:
    engine::Ref<engine::Animation> startBtnAnim;
    // The chosen teapot's name and picture, as its level gives them.
    engine::Ref<LocalizedText> levelName;
    engine::Ref<engine::Image> levelPicture;

    ProcedureMenu* Procedure() const { return m_ProcedureMenu; }

    void OnOpen(framework::UserData& userData) override;
    void OnClose(bool isShutdown, framework::UserData& userData) override;

    void OnStartButtonClick();
    void SwitchLevel();
    void OnSettingButtonClick();
    void OnAgeButtonClick() {}
    void OnAboutButtonClick();
    // Opens the shelf of kept pieces over the menu.
    void OnShelfButtonClick();
    void OnQuitButtonClick();

    template <class B>
    static void Describe(B& t) {
        t.Field("startBtnAnim", &MenuForm::startBtnAnim).Field("levelName", &MenuForm::levelName);
        t.Field("levelPicture", &MenuForm::levelPicture);
        t.Method("OnStartButtonClick", &MenuForm::OnStartButtonClick);
        t.Method("SwitchLevel", &MenuForm::SwitchLevel);
        t.Method("OnSettingButtonClick", &MenuForm::OnSettingButtonClick);
        t.Method("OnAgeButtonClick", &MenuForm::OnAgeButtonClick);
        t.Method("OnAboutButtonClick", &MenuForm::OnAboutButtonClick);
        t.Method("OnShelfButtonClick", &MenuForm::OnShelfButtonClick);
        t.Method("OnQuitButtonClick", &MenuForm::OnQuitButtonClick);
    }

private:
    void ShowLevel();

    ProcedureMenu* m_ProcedureMenu = nullptr;
    DialogParams::Action m_QuitAction;  // made on the first quit press, reused after
};

}  // namespace Kilnvale
