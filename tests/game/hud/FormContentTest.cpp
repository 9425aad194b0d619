// The six form templates load without content errors, and every text they look up is in the
// dictionary in both languages.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/runtime/DataComponents.h"
#include "game/flow/StepManager.h"
#include "game/hud/DialogParams.h"
#include "game/hud/LocalizedText.h"
#include "game/hud/MainForm.h"
#include "game/hud/MenuForm.h"
#include "game/hud/MessageData.h"
#include "tests/game/hud/HudWorld.h"

namespace hud_testing {
namespace {

using Kilnvale::UIFormId;

class FormContentTest : public HudWorld {
protected:
    // The keys the form's labels and lists look up.
    static std::vector<std::string> KeysOf(framework::UIFormLogic& form) {
        // Gathers the keys from the live form, so it has to be open already. Duplicates are
        // harmless, since each key is merely looked up.
        std::vector<std::string> keys;
        for (auto* label : form.gameObject()->GetComponentsInChildren<Kilnvale::LocalizedText>(true)) {
            // A label without a key has nothing to look up and would fail the dictionary check for
            // no reason.
            if (!label->key.empty()) keys.push_back(label->key);
            keys.insert(keys.end(), label->alsoShows.begin(), label->alsoShows.end());
        }
        if (auto* hud = dynamic_cast<Kilnvale::MainForm*>(&form))
            keys.insert(keys.end(), hud->stepNameKeys.begin(), hud->stepNameKeys.end());
        // The menu's label holds one teapot name at a time, so the names of all levels are read
        // from their configs. This dereferences GameEntry::Step, which must therefore be loaded
        // first.
        if (dynamic_cast<Kilnvale::MenuForm*>(&form)) {
            Kilnvale::StepManager& step = *Kilnvale::GameEntry::Step;
            for (int level = 0; level < step.LevelCount(); ++level) {
                step.SetLevel(level);
                keys.push_back(step.levelConfig->menuName);
            }
            // SetLevel changes the shared step manager, so the first level is selected again for
            // the forms that follow.
            step.SetLevel(0);
        }
        return keys;
    }
};

TEST_F(FormContentTest, EveryFormOpensCleanlyWithAllItsTexts) {
    Kilnvale::DialogParams dialog;
    dialog.Mode = 3;
    const std::vector<std::pair<UIFormId, framework::UserData>> forms = {
        {UIFormId::DialogForm, dialog}, {UIFormId::MenuForm, {}},
        {UIFormId::SettingForm, {}},    {UIFormId::AboutForm, {}},
        {UIFormId::MainForm, {}},       {UIFormId::MessageForm, Kilnvale::MessageData("t", "c")},
    };
    ASSERT_NE(LoadStepManager(), nullptr);  // the menu names the levels' teapots
    auto& texts = Kilnvale::GameEntry::Localization->Texts();
    for (const auto& [id, data] : forms) {
        SCOPED_TRACE(static_cast<int>(id));
        // Capturing starts before the form opens, so messages logged while its template loads
        // count too. Each form gets a fresh capture, which keeps one form's warnings out of the
        // next one's result.
        engine::LogCapture log;
        framework::UIFormLogic* form = Open<framework::UIFormLogic>(id, data);
        ASSERT_NE(form, nullptr);
        world_.AdvanceSeconds(0.5f);
        // The records are read before the key checks below, so nothing those lookups might log is
        // held against the form.
        for (const auto& record : log.Records()) EXPECT_LT(record.level, engine::LogLevel::Warning) << record.message;
        for (const std::string& key : KeysOf(*form))
            for (auto language : {framework::Language::ChineseSimplified, framework::Language::English}) {
                texts.SetLanguage(language);
                EXPECT_TRUE(texts.HasRawString(key)) << key << " in " << framework::LanguageName(language);
            }
        // The inner loop ends on English; the next form should open in the language the fixture
        // set.
        texts.SetLanguage(framework::Language::ChineseSimplified);
    }
}

}  // namespace
}  // namespace hud_testing
