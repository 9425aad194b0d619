// The two sound helpers as content uses them: a button clicked through the UI, and sound calls
// by method name as animation events make them.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/runtime/ResourceComponent.h"
#include "framework/runtime/SoundComponent.h"
#include "game/finishing/CustomButton.h"
#include "game/finishing/CustomSound.h"
#include "tests/game/finishing/FinishingWorld.h"

namespace finishing_testing {
namespace {

// A full-screen canvas with one centred button whose content listener plays the burst sound.
engine::Json ButtonDocument(bool disableSound) {
    // The flag is spliced in as a bare JSON true or false, not as a quoted string. The click
    // listener targets the button by name and calls PlaySound, which the CustomSound on that same
    // object provides.
    return engine::Json::parse(
        R"({"name": "Panel", "layer": "UI",
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
        "children": [{"name": "Button", "layer": "UI",
            "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [400, 200]},
            "components": [{"type": "Image"}, {"type": "CustomSound"},
                {"type": "CustomButton", "disableSound": )" +
        std::string(disableSound ? "true" : "false") +
        R"(, "onClick": [{"target": {"ref": "Button"}, "method": "PlaySound", "arg": 30015}]}]}]})");
}

class SoundHelpersTest : public FinishingWorld {
protected:
    // Builds the panel through the resource component, as a template would be, and moves ownership
    // to the scene; the returned pointer is only borrowed. The frame at the end lets the new
    // components start before a click.
    engine::GameObject* Build(bool disableSound) {
        framework::TemplateAsset asset{"Test/Button",
                                       engine::Json{{"name", "Button"}, {"root", ButtonDocument(disableSound)}}, ""};
        std::unique_ptr<engine::GameObject> tree = Kilnvale::GameEntry::Resource->Instantiate(asset);
        EXPECT_NE(tree, nullptr);
        engine::GameObject* root = world_.TestScene().AddRoot(std::move(tree));
        world_.Advance();
        return root;
    }
    // Press and release fall in separate frames, as in a real click. The button is anchored at the
    // canvas centre, so this point hits it at any screen size.
    void ClickScreenCentre() {
        const float x = static_cast<float>(world_.Engine().ScreenWidth()) / 2.0f;
        const float y = static_cast<float>(world_.Engine().ScreenHeight()) / 2.0f;
        world_.PointerDown(x, y);
        world_.Advance();
        world_.PointerUp(x, y);
        world_.Advance();
    }
};

TEST_F(SoundHelpersTest, AClickPlaysTheUiClickUnlessTheButtonIsSilenced) {
    for (bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "silenced" : "audible");
        engine::GameObject* root = Build(silent);
        auto* button = root->transform()->Find("Button")->gameObject()->GetComponent<Kilnvale::CustomButton>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->DisableSound(), silent) << "the content sets the flag";
        // Clears what the previous pass left playing; otherwise its `ui_click` could still be held
        // when the silenced button is checked.
        Kilnvale::GameEntry::Sound->StopAllSounds();
        ClickScreenCentre();
        EXPECT_TRUE(Holds("kiln_burst")) << "the content's own listener runs either way";
        EXPECT_EQ(Holds("ui_click"), !silent);
        // Removes this pass's panel, so the next click at the same point reaches only the new
        // button.
        world_.Engine().DestroyImmediate(root);
    }
}

// Calls go through the type registry by method name, the route that animation events and content
// listeners use, with the sound id as the argument.
TEST_F(SoundHelpersTest, CustomSoundPlaysByIdAndAnUnknownIdDoesNothing) {
    engine::GameObject* object = world_.Create("Speaker");
    object->AddComponent<Kilnvale::CustomSound>();
    auto& registry = engine::TypeRegistry::Instance();
    std::string error;
    ASSERT_TRUE(registry.Invoke(*object, "PlaySound", engine::MethodArg{Kilnvale::Constant::Sound::aubow}, error))
        << error;
    ASSERT_TRUE(registry.Invoke(*object, "PlayUISound", engine::MethodArg{Kilnvale::Constant::UISound::aushow}, error))
        << error;
    EXPECT_TRUE(Holds("kiln_burst"));
    EXPECT_TRUE(Holds("ui_reward"));

    Kilnvale::GameEntry::Sound->StopAllSounds();
    engine::LogCapture log;
    // Invoke succeeds even for the unknown id, because it reports whether the method could be
    // called, not whether a sound was found.
    ASSERT_TRUE(registry.Invoke(*object, "PlaySound", engine::MethodArg{99999}, error)) << error;
    // A few frames pass so that a sound or log entry arriving late would still be noticed.
    world_.Advance(3);
    EXPECT_TRUE(SoundsHeld().empty());
    EXPECT_TRUE(log.Records().empty()) << "an id without a table row is silent and unreported";
}

}  // namespace
}  // namespace finishing_testing
