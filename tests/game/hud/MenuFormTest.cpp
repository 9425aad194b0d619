// The menu's start gate, level switch and quit dialog, on the real form content.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "framework/runtime/BaseComponent.h"
#include "game/flow/ProcedureMenu.h"
#include "game/flow/StepManager.h"
#include "game/hud/DialogForm.h"
#include "game/hud/LocalizedText.h"
#include "game/hud/MenuForm.h"
#include "game/hud/MessageForm.h"
#include "game/publisher/QuilletSDKHelper.h"
#include "tests/game/hud/HudWorld.h"

namespace hud_testing {
namespace {

using Kilnvale::MenuForm;
using Kilnvale::MessageForm;
using Kilnvale::QuilletSDKHelper;
using Kilnvale::UIFormId;

// Opens the menu without a procedure and with a publisher helper whose flags the tests control.
// Tests that get past the first start check must call LoadStepManager themselves, because the base
// fixture loads no step manager.
class MenuFormTest : public HudWorld {
protected:
    void SetUp() override {
        // The SDK helper without the SDK: the tests set its two flags themselves.
        QuilletSDKHelper::SetForceNoSdk(true);
        sdk_ = QuilletSDKHelper::Instance();
        menu_ = Open<MenuForm>(UIFormId::MenuForm);
        ASSERT_NE(menu_, nullptr);
    }
    // The switch is static and outlives the fixture, so it is turned off again for whatever test
    // runs next.
    void TearDown() override { QuilletSDKHelper::SetForceNoSdk(false); }

    void SetSdk(bool init, bool realName) {
        sdk_->bInitSuccess = init;
        sdk_->bRealNameSuccess = realName;
    }
    // Presses start and lets a message box open if one was asked for.
    void PressStart() {
        menu_->OnStartButtonClick();
        world_.Advance(3);
    }

    QuilletSDKHelper* sdk_ = nullptr;
    MenuForm* menu_ = nullptr;
    // Captures from the fixture's construction on, so it also holds lines logged while the menu
    // opened; a test that checks several cases clears it in between.
    engine::LogCapture log_;
};

TEST_F(MenuFormTest, TheStartButtonCallsAttentionOnlyWhenOpenedByTheMenuProcedure) {
    EXPECT_EQ(menu_->Procedure(), nullptr);
    EXPECT_FALSE(menu_->startBtnAnim->isPlaying());
    menu_->Close(true);

    // The form is given a plain pointer to this local object. Closing the form has to drop the
    // pointer, which the last check confirms, before the procedure goes out of scope.
    Kilnvale::ProcedureMenu procedure;
    menu_ = Open<MenuForm>(UIFormId::MenuForm, &procedure);
    ASSERT_NE(menu_, nullptr);
    EXPECT_EQ(menu_->Procedure(), &procedure);
    EXPECT_TRUE(menu_->startBtnAnim->IsPlaying("startBtnAnim"));
    menu_->Close(true);
    EXPECT_EQ(menu_->Procedure(), nullptr);
}

TEST_F(MenuFormTest, StartBeforeTheStepManagerExistsOnlyLogs) {
    // With both flags false the publisher checks would refuse as well; only the step manager line
    // appears, which proves that this check comes first and ends the click.
    SetSdk(false, false);
    PressStart();
    EXPECT_TRUE(log_.Has("step manager not initial"));
    EXPECT_FALSE(log_.Has("quillet sdk not init"));
    EXPECT_EQ(Find<MessageForm>("MessageForm"), nullptr);
}

TEST_F(MenuFormTest, StartRefusedByThePublisherServicesExplainsWhy) {
    ASSERT_NE(LoadStepManager(), nullptr);
    struct Case {
        bool init, realName;
        const char* logLine;
        const char* textKey;
    };
    // Initialisation is checked before the real name: with both flags false the player is told
    // about the former only. The fourth combination, both true, is the next test's.
    for (const Case c : {Case{false, false, "quillet sdk not init", "SDK.Tip.NotInit"},
                         Case{false, true, "quillet sdk not init", "SDK.Tip.NotInit"},
                         Case{true, false, "quillet realname not success", "SDK.Tip.NotRealName"}}) {
        SCOPED_TRACE(c.textKey);
        // A line left from the previous case would satisfy Has, as the first two cases expect the
        // same one.
        log_.Clear();
        SetSdk(c.init, c.realName);
        PressStart();
        EXPECT_TRUE(log_.Has(c.logLine));
        auto* box = Find<MessageForm>("MessageForm");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->titleText->text, Localized("Title.Tip"));
        EXPECT_EQ(box->contentText->text, Localized(c.textKey));
        // Closed before the next case, so that Find cannot return this box and its old text.
        box->Close(true);
    }
}

TEST_F(MenuFormTest, StartWithEverythingReadyOpensNoMessage) {
    ASSERT_NE(LoadStepManager(), nullptr);
    SetSdk(true, true);
    PressStart();
    EXPECT_EQ(Find<MessageForm>("MessageForm"), nullptr);
    EXPECT_FALSE(log_.Has("quillet sdk not init"));
    EXPECT_FALSE(log_.Has("quillet realname not success"));
}

TEST_F(MenuFormTest, SwitchLevelWrapsAndShowsTheChosenTeapot) {
    Kilnvale::StepManager* manager = LoadStepManager();
    ASSERT_NE(manager, nullptr);
    const int levels = manager->LevelCount();
    ASSERT_GE(levels, 3);
    std::set<std::string> names, pictures;
    // Counting starts at 1 because the menu begins on level 0 and each switch goes one further.
    // With three levels the expected values are 1, 2 and 0, so the last round covers the wrap.
    for (int i = 1; i <= levels; ++i) {
        const int expected = i % levels;
        log_.Clear();
        menu_->SwitchLevel();
        EXPECT_EQ(manager->level, expected);
        EXPECT_TRUE(log_.Has("切换关卡:" + std::to_string(expected)));
        const Kilnvale::LevelConfig& level = *manager->levelConfig;
        // Two null pictures would compare equal in the next check, and the name is read through
        // this pointer below.
        ASSERT_NE(level.menuPicture, nullptr) << expected;
        EXPECT_EQ(menu_->levelPicture->sprite, level.menuPicture) << expected;
        EXPECT_EQ(menu_->levelName->key, level.menuName);
        EXPECT_EQ(menu_->levelName->GetComponent<engine::Text>()->text, Localized(level.menuName));
        names.insert(level.menuName);
        pictures.insert(level.menuPicture->name);
    }
    // A set drops duplicates, so its size reaches the level count only if no two levels share a
    // name.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(levels)) << "every teapot has a name of its own";
    EXPECT_EQ(pictures.size(), static_cast<std::size_t>(levels)) << "and a picture of its own";
}

TEST_F(MenuFormTest, QuitAsksInTwoButtonModeAndConfirmQuits) {
    // The shutdown request is static, so one left by another test would break the check for None
    // below.
    framework::BaseComponent::ClearShutdownRequest();
    menu_->OnQuitButtonClick();
    world_.Advance(3);
    auto* dialog = Find<Kilnvale::DialogForm>("DialogForm");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->DialogMode(), 2);
    EXPECT_EQ(dialog->titleText->text, Localized("AskQuitGame.Title"));
    EXPECT_EQ(dialog->messageText->text, Localized("AskQuitGame.Message"));
    // Mode n uses index n - 1 of the per-mode lists, so mode 2 shows modeObjects[1] and takes its
    // label from cancelTexts[1].
    EXPECT_TRUE(dialog->modeObjects[1]->activeSelf());
    EXPECT_FALSE(dialog->modeObjects[0]->activeSelf());
    EXPECT_EQ(dialog->cancelTexts[1]->text, Localized("Dialog.CancelButton"));

    dialog->OnCancelButtonClick();
    EXPECT_EQ(framework::BaseComponent::RequestedShutdown(), framework::ShutdownType::None) << "no cancel action";
    // Gives the cancelled dialog time to close, so that the second quit click opens a new one.
    world_.AdvanceSeconds(0.5f);

    menu_->OnQuitButtonClick();
    world_.Advance(3);
    // The dialog is looked up again because the earlier pointer belongs to the closed form.
    dialog = Find<Kilnvale::DialogForm>("DialogForm");
    ASSERT_NE(dialog, nullptr);
    dialog->OnConfirmButtonClick();
    EXPECT_EQ(framework::BaseComponent::RequestedShutdown(), framework::ShutdownType::Quit);
    framework::BaseComponent::ClearShutdownRequest();
}

}  // namespace
}  // namespace hud_testing
