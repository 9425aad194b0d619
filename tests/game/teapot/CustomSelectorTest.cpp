// The icon row: one selected option at a time, confirmation only of the selected option, and the
// slide out and back in around an icon change.
#include <gtest/gtest.h>

#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/teapot/CustomSelector.h"
#include "tests/support/TestWorld.h"

namespace Kilnvale {
namespace {

// Each call allocates three new 1x1 textures whose four bytes are all 255. The tests tell sets
// apart by pointer, so the "a" and "b" icons differ although their pixels are equal.
std::vector<std::shared_ptr<engine::Texture>> Textures(const std::string& prefix) {
    std::vector<std::shared_ptr<engine::Texture>> out;
    for (int i = 0; i < 3; ++i)
        out.push_back(
            std::make_shared<engine::Texture>(prefix + std::to_string(i), 1, 1, std::vector<std::uint8_t>(4, 255)));
    return out;
}

// The option pointers are borrowed: the scene owns the objects once the root has been moved into
// it. Callbacks are logged in order as the option's index and the submit flag.
struct CustomSelectorTest : ::testing::Test {
    testing_support::TestWorld world;
    CustomSelector* row = nullptr;
    std::vector<CustomSelectorOption*> options;
    std::vector<std::pair<int, bool>> calls;

    CustomSelectorTest() {
        std::unique_ptr<engine::GameObject> root = engine::CreateUiObject("Row");
        // Starting away from zero separates an offset from an absolute target: a slide of 1000
        // down must end at 100 - 1000 = -900.
        static_cast<engine::RectTransform*>(root->transform())->SetAnchoredPosition({0.0f, 100.0f});
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* o = root->AddChild(engine::CreateUiObject("Option" + std::to_string(i)));
            auto* option = o->AddComponent<CustomSelectorOption>();
            option->icon = engine::Ref<engine::RawImage>(
                o->AddChild(engine::CreateUiObject("Icon"))->AddComponent<engine::RawImage>());
            option->selectObj = engine::Ref<engine::GameObject>(o->AddChild(engine::CreateUiObject("Glow")));
            option->selectBtn = engine::Ref<engine::GameObject>(o->AddChild(engine::CreateUiObject("Confirm")));
            options.push_back(option);
        }
        row = root->AddComponent<CustomSelector>();
        world.TestScene().AddRoot(std::move(root));
        row->SetCallback(
            [this](CustomSelectorOption* o, bool submit) { calls.emplace_back(o->GetOptionIndex(), submit); });
        row->UpdateTexture(Textures("a"));
    }
    float Y() const { return row->transform()->localPosition().y; }
};

TEST_F(CustomSelectorTest, OneOptionIsSelectedAndOnlyTheSelectedOneConfirms) {
    options[0]->OnSelect();
    options[2]->OnSelect();
    options[1]->OnSubmit();  // not selected: selects
    options[1]->OnSubmit();  // selected: confirms
    // Comparing the whole list also catches extra calls, such as one for an option that loses its
    // selection.
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{0, false}, {2, false}, {1, false}, {1, true}}));
    EXPECT_FALSE(options[0]->IsSelected());
    EXPECT_FALSE(options[2]->IsSelected());
    EXPECT_TRUE(options[1]->IsSelected());
    EXPECT_TRUE(options[1]->selectBtn->activeSelf());
    EXPECT_FALSE(options[2]->selectBtn->activeSelf());
}

TEST_F(CustomSelectorTest, SwitchSlidesOutChangesTheIconsAtTheBottomAndSlidesBack) {
    const auto b = Textures("b");
    options[1]->OnSelect();
    ASSERT_FLOAT_EQ(row->InitPos().y, 100.0f);
    row->Switch(b);
    // Halfway through the slide out, the old icons and the selection must both still be there, so
    // the change is not seen while the row is in view.
    world.AdvanceSeconds(0.25f);
    EXPECT_LT(Y(), 100.0f);
    EXPECT_GT(Y(), -900.0f);
    EXPECT_NE(options[0]->icon->texture, b[0]);
    EXPECT_TRUE(options[1]->IsSelected());

    // 0.25 + 0.26 = 0.51 s, just past the half second the slide out takes. By now the icons are
    // swapped and the old choice is cleared, since it belonged to the previous set.
    world.AdvanceSeconds(0.26f);
    EXPECT_EQ(options[0]->icon->texture, b[0]);
    EXPECT_EQ(options[2]->icon->texture, b[2]);
    EXPECT_FALSE(options[1]->IsSelected());
    world.AdvanceSeconds(0.5f);
    EXPECT_NEAR(Y(), 100.0f, 1e-3f);

    row->Hide();
    // Hiding takes the same way down but stays there; the extra 0.05 s leaves room for the last
    // frame.
    world.AdvanceSeconds(0.55f);
    EXPECT_NEAR(Y(), -900.0f, 1e-3f);
}

TEST_F(CustomSelectorTest, IconsGoToTheActiveOptionsInOrderWhileIndicesStay) {
    // With option 1 inactive, the textures close the gap: b[0] goes to option 0 and b[1] to option
    // 2, leaving b[2] unused. The reported index must still be 2, so it can't be used to look up
    // the texture shown.
    options[1]->gameObject()->SetActive(false);
    const auto b = Textures("b");
    row->UpdateTexture(b);
    EXPECT_EQ(options[0]->icon->texture, b[0]);
    EXPECT_EQ(options[2]->icon->texture, b[1]);
    options[2]->OnSelect();
    EXPECT_EQ(calls.back(), (std::pair<int, bool>{2, false}));
}

}  // namespace
}  // namespace Kilnvale
