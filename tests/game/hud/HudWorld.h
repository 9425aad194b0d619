#pragma once
// A world for the form tests: the engine with null backends, the framework reading the real
// content folder, the game's statics filled, the UIForm and Music tables and the "Default"
// dictionary loaded. Forms are opened through the UI component, exactly as the game opens them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/ContentKind.h"
#include "engine/scene/GameObject.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/UIComponent.h"
#include "game/flow/Constant.h"
#include "game/flow/GameEntry.h"
#include "tests/support/TestWorld.h"

namespace hud_testing {

class HudWorld : public ::testing::Test {
protected:
    HudWorld();
    ~HudWorld() override;

    // Opens the form and advances until it is open and started; none when it did not open.
    template <class T>
    T* Open(Kilnvale::UIFormId id, framework::UserData userData = {}) {
        const std::optional<int> serial =
            Kilnvale::GameEntry::UI->OpenUIForm(static_cast<int>(id), std::move(userData));
        if (!serial) return nullptr;
        for (int i = 0; i < 5 && !Kilnvale::GameEntry::UI->HasUIForm(*serial); ++i) world_.Advance();
        world_.Advance();  // the form's first frame: its Start runs
        return dynamic_cast<T*>(Kilnvale::GameEntry::UI->GetUIForm(*serial));
    }
    // The open form made from this template ("MessageForm"), or none.
    template <class T>
    T* Find(const std::string& formName) const {
        return dynamic_cast<T*>(Kilnvale::GameEntry::UI->GetUIForm("UI/" + formName));
    }
    // The text of a dictionary key in the current language; the key must exist.
    std::string Localized(const std::string& key) const;
    // A step manager with the real "Step" configuration (three levels).
    Kilnvale::StepManager* LoadStepManager();

    std::string settingsPath_;
    testing_support::TestWorld world_;
    std::unique_ptr<framework::Framework> framework_;

private:
    std::string ReadContent(engine::ContentKind kind, const std::string& name) const;
    std::unique_ptr<engine::GameObject> entry_;
};

}  // namespace hud_testing
