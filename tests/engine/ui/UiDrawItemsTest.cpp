/*
 * Checks the flat list of draw items that a render frame carries for the UI: which graphics
 * appear, in what order, and with what colour, corners, texture region and fill. Each test builds
 * a small tree of canvases and elements, then calls Items(), which builds a new frame from the
 * tree's current state, so changes between two calls show without advancing the world. Expected
 * corners are in screen pixels, half the canvas units here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace ui_test;
using testing_support::TestWorld;

namespace {

class UiDrawItemsTest : public ::testing::Test {
protected:
    std::vector<UiDrawItem> Items() { return world.Engine().BuildRenderFrame().ui; }
    static Text* Label(GameObject* parent, const std::string& text, Vec2 corner = {0, 0}) {
        auto* t = AddBox(parent, text, corner, {200, 100})->AddComponent<Text>();
        t->text = text;
        return t;
    }
    // Images have no text to compare, so a placeholder marks their place in the order.
    static std::vector<std::string> Texts(const std::vector<UiDrawItem>& items) {
        std::vector<std::string> out;
        for (auto& i : items) out.push_back(i.kind == UiDrawItem::Kind::Text ? i.text : "<image>");
        return out;
    }

    TestWorld world;
};

TEST_F(UiDrawItemsTest, CanvasesDrawBySortingOrderAndTreesInHierarchyOrder) {
    // Created first but sorted at 10, so it must still come after Main; drawing in creation order
    // would fail the test.
    GameObject* top = AddCanvas(world, "Top", 10);
    Label(top, "top");
    GameObject* main = AddCanvas(world, "Main", 0);
    GameObject* panel = AddBox(main, "Panel", {0, 0}, {1080, 1920});
    panel->AddComponent<Image>();
    Label(panel, "first");
    Text* second = Label(panel, "second");
    Label(second->gameObject(), "second's child");
    // Deactivating the object and disabling only the component are separate switches, and either
    // one keeps the label out of the list.
    Label(panel, "hidden")->gameObject()->SetActive(false);
    Label(panel, "disabled")->SetEnabled(false);
    Label(panel, "");  // nothing to draw
    GameObject* off = AddCanvas(world, "Off", 5);
    Label(off, "inactive canvas");
    off->SetActive(false);
    // Neither this nor the panel's Image is given a texture, yet both yield an item. As a later
    // sibling of Panel, it follows the panel's whole subtree.
    AddBox(main, "Raw", {0, 0}, {10, 10})->AddComponent<RawImage>();

    EXPECT_EQ(Texts(Items()),
              (std::vector<std::string>{"<image>", "first", "second", "second's child", "<image>", "top"}));
}

TEST_F(UiDrawItemsTest, GroupAlphaMultipliesEveryGraphicBelowIt) {
    GameObject* canvas = AddCanvas(world, "Canvas");
    GameObject* outer = AddBox(canvas, "Outer", {0, 0}, {1080, 1920});
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Text* plain = Label(outer, "plain");
    plain->color = {1.0f, 0.5f, 0.25f, 0.8f};
    GameObject* inner = AddBox(outer, "Inner", {0, 0}, {1080, 1920});
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    // Nested groups multiply: the inner label gets 0.5 * 0.5 = 0.25, while the outer one gets its
    // own 0.8 * 0.5 = 0.4.
    innerGroup->alpha = 0.5f;
    Label(inner, "nested");

    auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].color, (Color{1.0f, 0.5f, 0.25f, 0.4f})) << "alpha only; the colour is kept";
    EXPECT_FLOAT_EQ(items[1].color.a, 0.25f);

    // Cuts the chain at this group, leaving only its own 0.5 for the label below it.
    innerGroup->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(Items()[1].color.a, 0.5f);
    innerGroup->alpha = 0.0f;
    EXPECT_EQ(Texts(Items()), std::vector<std::string>{"plain"}) << "a fully transparent group draws nothing";
}

TEST_F(UiDrawItemsTest, CornersAreScreenPixelsAfterRotationAndScale) {
    GameObject* canvas = AddCanvas(world, "Canvas");  // 540 x 960 screen: half a pixel per unit
    GameObject* panel = AddUi(canvas, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300}, {0, 0}});
    GameObject* child = AddUi(panel, "Child", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {100, 0}});
    child->AddComponent<Text>()->text = "turned";
    child->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    child->transform()->SetLocalScale({2.0f, 1.5f, 1.0f});
    // For the child's bottom-left, (-50, -25) scales to (-100, -37.5), turns to (37.5, -100) and
    // moves to (137.5, -100). This scale makes it (137.5, -200), which lies at (677.5, 760) on the
    // canvas and (338.75, 380) on the screen.
    panel->transform()->SetLocalScale({1.0f, 2.0f, 1.0f});

    auto items = Items();
    ASSERT_EQ(items.size(), 1u);
    // The child's corners, scaled to (+-100, +-37.5) and turned a quarter counter-clockwise, sit
    // around (100, 0) in the panel: x 62.5..137.5, y -100..100. The panel doubles y and sits at
    // (540, 960) on the canvas, which the screen halves.
    const Vec2 expected[4] = {{338.75f, 380.0f}, {301.25f, 380.0f}, {301.25f, 580.0f}, {338.75f, 580.0f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(items[0].corners[i].x, expected[i].x, 1e-3f) << "corner " << i;
        EXPECT_NEAR(items[0].corners[i].y, expected[i].y, 1e-3f) << "corner " << i;
    }
    // Font size follows the text's own up axis: 36 units, 1.5 times taller, on a half-scale screen.
    EXPECT_NEAR(items[0].fontSize, 27.0f, 1e-3f);
}

TEST_F(UiDrawItemsTest, ImagesCarryTheirTextureRegionAndFill) {
    GameObject* canvas = AddCanvas(world, "Canvas");
    auto texture = std::make_shared<Texture>("atlas", 64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255));
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    // In texture pixels: on the 64 x 32 atlas this becomes a uv x of 16 / 64 = 0.25, a width of 32
    // / 64 = 0.5 and a height of 32 / 32 = 1.
    sprite->rect = {16, 0, 32, 32};

    auto* bar =
        AddUi(canvas, "Bar", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}})->AddComponent<Image>();
    bar->sprite = sprite;
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillOrigin = 1;
    bar->fillAmount = 1.4f;
    bar->fillClockwise = false;
    auto* icon =
        AddUi(canvas, "Icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}})->AddComponent<Image>();
    icon->sprite = sprite;
    icon->preserveAspect = true;
    auto* raw = AddUi(canvas, "Raw", {})->AddComponent<RawImage>();
    raw->texture = texture;
    // Already a fraction of the texture, so it reaches the item without the division that a
    // sprite's pixel rect needs.
    raw->uvRect = {0.5f, 0.0f, 0.5f, 1.0f};

    auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].texture, texture.get());
    EXPECT_FLOAT_EQ(items[0].uv.x, 0.25f);
    EXPECT_FLOAT_EQ(items[0].uv.width, 0.5f);
    EXPECT_FLOAT_EQ(items[0].uv.height, 1.0f);
    EXPECT_EQ(items[0].fill, FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(items[0].fillAmount, 1.0f) << "clamped";
    EXPECT_EQ(items[0].fillOrigin, 1);
    EXPECT_FALSE(items[0].fillClockwise);

    EXPECT_EQ(items[1].fill, FillMethod::None) << "a simple image is whole";
    // A square sprite kept square inside 200 x 100, centred: 100 x 100 units, 50 x 50 pixels.
    EXPECT_NEAR(items[1].corners[0].x, 245.0f, 1e-3f);
    // The canvas centre (540, 960) is pixel (270, 480), so the 50-pixel square spans 245 to 295
    // across and 455 to 505 up.
    EXPECT_NEAR(items[1].corners[2].x, 295.0f, 1e-3f);
    EXPECT_NEAR(items[1].corners[0].y, 455.0f, 1e-3f);
    EXPECT_NEAR(items[1].corners[2].y, 505.0f, 1e-3f);

    EXPECT_EQ(items[2].texture, texture.get());
    EXPECT_FLOAT_EQ(items[2].uv.x, 0.5f);

    // Replaces the 200 x 100 size with one canvas unit per pixel of the sprite's rect.
    icon->SetNativeSize();
    EXPECT_EQ(Rt(icon->gameObject())->size(), Vec2(32.0f, 32.0f)) << "the sprite's region, not its whole texture";
}

}  // namespace
