/*
 * Runs the main menu's buttons and shows the chosen level. OnOpen takes the menu procedure from
 * the user data and OnClose drops it, so a start press reaches a procedure only between the two.
 * The other buttons open forms through one helper, which does nothing when there is no UI
 * component. ShowLevel copies the step manager's current level into the picture and name, on
 * opening and after each switch.
 */
#include "game/hud/MenuForm.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "framework/runtime/BaseComponent.h"
#include "framework/runtime/DataComponents.h"
#include "framework/runtime/UIComponent.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "game/flow/ProcedureMenu.h"
#include "game/flow/StepManager.h"
#include "game/hud/LocalizedText.h"
#include "game/hud/MessageData.h"
#include "game/publisher/QuilletSDKHelper.h"

namespace Kilnvale {

namespace {
std::string Localized(const char* key) {
    // Without a dictionary the key itself is shown, so the text is never blank for want of one.
    return GameEntry::Localization ? GameEntry::Localization->GetString(key) : std::string(key);
}

void OpenForm(UIFormId id, framework::UserData userData = {}) {
    if (GameEntry::UI) GameEntry::UI->OpenUIForm(static_cast<int>(id), std::move(userData));
}
}  // namespace

void MenuForm::OnOpen(framework::UserData& userData) {
    framework::UIFormLogic::OnOpen(userData);
    m_ProcedureMenu = framework::UserDataAs<ProcedureMenu>(userData);
    if (m_ProcedureMenu && startBtnAnim) startBtnAnim->Play();
    ShowLevel();
}

void MenuForm::OnClose(bool isShutdown, framework::UserData& userData) {
    m_ProcedureMenu = nullptr;
    framework::UIFormLogic::OnClose(isShutdown, userData);
}

void MenuForm::OnStartButtonClick() {
    if (!GameEntry::Step) {
        engine::Log::Info("step manager not initial");
        return;
    }
    // Assumes the first gate failed; the key is replaced when the SDK is ready but the real-name
    // check is not passed. Either way the code falls through to the message form, and only passing
    // both gates starts the game.
    const char* key = "SDK.Tip.NotInit";
    QuilletSDKHelper* sdk = QuilletSDKHelper::Instance();
    if (sdk && sdk->bInitSuccess) {
        if (sdk->bRealNameSuccess) {
            if (m_ProcedureMenu) m_ProcedureMenu->StartGame();
            return;
        }
        key = "SDK.Tip.NotRealName";
        engine::Log::Info("quillet realname not success");
        // A player who put the check off ("Later") gets it again when they want to play.
        sdk->CheckDeviceRealName();
    } else {
        engine::Log::Info("quillet sdk not init");
    }
    OpenForm(UIFormId::MessageForm, MessageData(Localized("Title.Tip"), Localized(key)));
}

void MenuForm::SwitchLevel() {
    if (GameEntry::Step) GameEntry::Step->SwitchLevel();
    ShowLevel();
}

void MenuForm::OnSettingButtonClick() { OpenForm(UIFormId::SettingForm); }

void MenuForm::OnAboutButtonClick() { OpenForm(UIFormId::AboutForm); }

// Passes this menu along as the user data of the shelf form.
void MenuForm::OnShelfButtonClick() { OpenForm(UIFormId::ShelfForm, this); }

void MenuForm::OnQuitButtonClick() {
    if (!m_QuitAction)
        m_QuitAction = [](framework::UserData&) { framework::BaseComponent::Shutdown(framework::ShutdownType::Quit); };
    DialogParams params;
    // Only the confirm action is set, so cancel has nothing to run. The button texts stay empty
    // and come from the dictionary.
    params.Mode = 2;
    params.Title = Localized("AskQuitGame.Title");
    params.Message = Localized("AskQuitGame.Message");
    params.OnClickConfirm = m_QuitAction;
    OpenForm(UIFormId::DialogForm, std::move(params));
}

// Before the step manager exists the menu shows what its content shows: level 0, the level the
// game will start with.
void MenuForm::ShowLevel() {
    const LevelConfig* level = GameEntry::Step ? GameEntry::Step->levelConfig : nullptr;
    if (!level) return;
    if (levelPicture) levelPicture->sprite = level->menuPicture;
    // menuName is a dictionary key, not finished text, so the label can follow a later language
    // change by itself.
    if (levelName) levelName->SetKey(level->menuName);
}

}  // namespace Kilnvale
