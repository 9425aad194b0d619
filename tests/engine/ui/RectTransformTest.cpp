/*
 * Checks how a UI element's anchors, pivot, size delta and anchored position become a rectangle
 * and a position, and how these stay consistent as parents, the screen or single values change.
 * The fixture builds a canvas holding a 400 x 300 panel; its tests hang further elements under
 * either and compare them with hand-computed numbers. Many results are read straight after a
 * setter, while a new screen size is followed by a frame first. The last test builds its own
 * worlds, because it varies the screen that the canvas is derived from.
 */
#include <gtest/gtest.h>

#include "engine/scene/TypeRegistry.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace ui_test;
using testing_support::TestWorld;

namespace {

void ExpectVec2(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

void ExpectRect(const Rect& r, const Rect& expected) {
    EXPECT_NEAR(r.x, expected.x, 1e-3f);
    EXPECT_NEAR(r.y, expected.y, 1e-3f);
    EXPECT_NEAR(r.width, expected.width, 1e-3f);
    EXPECT_NEAR(r.height, expected.height, 1e-3f);
}

class RectTransformTest : public ::testing::Test {
protected:
    TestWorld world;
    // Initialisers run in declaration order, so world must stay above canvas and canvas above
    // parent.
    GameObject* canvas = AddCanvas(world, "Canvas");
    // 400 x 300, centred on the canvas: its rect runs from (-200, -150) to (200, 150).
    GameObject* parent =
        AddUi(canvas, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400.0f, 300.0f}, {0.0f, 0.0f}});
};

struct LayoutCase {
    const char* name;
    RectSpec layout;
    // Relative to the element's own pivot, not to the parent: a 100 x 50 element with a top-right
    // pivot starts at (-100, -50).
    Rect rect;
    Vec2 localPosition;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectInsideItsParent) {
    // Size is the anchor span plus sizeDelta: full stretch gives 400 - 20 by 300 - 40. The
    // position starts from the point at the pivot's fraction of that span, so the middle column,
    // with pivot 0, starts at x = -200 + 0.25 * 400 = -100, and its offset of 10 makes -90.
    const LayoutCase cases[] = {
        {"centred point",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}},
         {-50, -25, 100, 50},
         {10, 20}},
        {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {5, 5}}, {0, 0, 100, 50}, {-195, -145}},
        {"top-right corner", {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {0, 0}}, {-100, -50, 100, 50}, {200, 150}},
        {"full stretch with margins",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}},
         {-190, -130, 380, 260},
         {0, 0}},
        {"top bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0}}, {-200, -80, 400, 80}, {0, 150}},
        {"middle column, pivot bottom-left",
         {{0.25f, 0}, {0.75f, 1}, {0, 0}, {0, 0}, {10, 0}},
         {0, 0, 200, 300},
         {-90, -150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = Rt(AddUi(parent, c.name, c.layout));
        ExpectRect(rt->rect(), c.rect);
        ExpectVec2(Vec2(rt->localPosition()), c.localPosition, "localPosition");
    }
}

TEST_F(RectTransformTest, StretchedChildrenFollowTheirParentAndPointChildrenKeepTheirSize) {
    RectTransform* fill = Rt(AddUi(parent, "Fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}}));
    RectTransform* inner = Rt(AddUi(fill->gameObject(), "Inner", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 0}}));
    RectTransform* badge = Rt(AddUi(parent, "Badge", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {40, 40}, {0, 0}}));

    // No frame is advanced before the checks, so they need the new layout at once. The fill
    // becomes 600 - 20 by 500 - 20, which puts its bottom edge at -480 / 2 = -240.
    Rt(parent)->SetSizeDelta({600.0f, 500.0f});

    ExpectVec2(fill->size(), {580, 480}, "fill follows");
    ExpectVec2(inner->size(), {580, 30}, "grandchild follows");
    ExpectVec2(Vec2(inner->localPosition()), {0, -240}, "grandchild stays on the bottom edge");
    ExpectVec2(badge->size(), {40, 40}, "point anchors keep their size");
    ExpectVec2(Vec2(badge->localPosition()), {300, 250}, "and ride on their anchor");

    // The same through the canvas: a new screen height re-lays out everything stretched.
    RectTransform* screenFill = Rt(AddUi(canvas, "ScreenFill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}));
    // The canvas stays 1080 units wide, so the scale is 540 / 1080 = 0.5 and the height becomes
    // 1170 / 0.5 = 2340. The world position (540, 1170) is half of that canvas; it only happens to
    // equal the screen size.
    world.Engine().SetScreenSize(540, 1170);
    world.Advance();
    ExpectVec2(screenFill->size(), {1080, 2340}, "screen-sized");
    ExpectVec2(Vec2(screenFill->position()), {540, 1170}, "world position is canvas units from the bottom-left");
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionMoveTogether) {
    RectTransform* rt = Rt(AddUi(parent, "Item", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 50}, {25, 25}}));
    ExpectVec2(Vec2(rt->localPosition()), {-175, -125}, "from anchoredPosition");

    // The anchor is the panel's bottom-left corner at (-200, -150), so the offset becomes (-100 +
    // 200, 0 + 150).
    rt->SetLocalPosition({-100.0f, 0.0f, 0.0f});  // what a tween of localPosition does
    ExpectVec2(rt->anchoredPosition(), {100, 150}, "anchoredPosition follows localPosition");

    rt->SetAnchoredPosition({0.0f, 0.0f});
    ExpectVec2(Vec2(rt->localPosition()), {-200, -150}, "localPosition follows anchoredPosition");

    rt->SetPosition({540.0f, 960.0f, 0.0f});  // the panel's centre in world (canvas) space
    ExpectVec2(rt->anchoredPosition(), {200, 150}, "world moves too");

    // The anchored offset is what is kept when the parent changes size.
    Rt(parent)->SetSizeDelta({200.0f, 100.0f});
    // The smaller panel's corner is at (-100, -50), so the kept offset lands on (100, 100).
    ExpectVec2(rt->anchoredPosition(), {200, 150}, "kept");
    ExpectVec2(Vec2(rt->localPosition()), {100, 100}, "relative to the moved anchor");
}

TEST_F(RectTransformTest, ReparentedElementsAreLaidOutAgainstTheirNewParent) {
    // Built detached (as content is), then attached under a live parent.
    auto detached = CreateUiObject("Corner");
    Apply(Rt(detached.get()), {{1, 1}, {1, 1}, {1, 1}, {10, 10}, {0, 0}});
    RectTransform* corner = Rt(parent->AddChild(std::move(detached)));
    ExpectVec2(Vec2(corner->localPosition()), {200, 150}, "laid out on joining the tree");

    GameObject* other = AddUi(canvas, "Other", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {300, 0}});
    // With false the anchors and offset are kept and the world position may change: the top-right
    // corner of a 100 x 100 parent is (50, 50) from its centre.
    corner->SetParent(other->transform(), false);
    world.Advance();
    ExpectVec2(Vec2(corner->localPosition()), {50, 50},
               "keeps its anchoring in the new parent after the frame's layout");

    corner->SetParent(parent->transform(), false);
    Vec3 corners[4];
    corner->GetWorldCorners(corners);
    ExpectVec2(Vec2(corners[2]), {540 + 200, 960 + 150}, "corners are read laid out at once");

    // With true the world position is held and the offset absorbs the change: the new anchor is at
    // (890, 1010), so (740, 1110) becomes (-150, 100).
    corner->SetParent(other->transform(), true);
    ExpectVec2(Vec2(corner->position()), Vec2(corners[2]), "keeps its world position");
    ExpectVec2(corner->anchoredPosition(), {740 - 840 - 50, 1110 - 960 - 50}, "re-expressed against the new anchor");
}

TEST_F(RectTransformTest, ContentFieldsGoThroughTheSetters) {
    RectTransform* rt = Rt(AddUi(parent, "FromContent"));
    const TypeInfo* type = rt->Type();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->name, "RectTransform");
    LoadContext ctx;
    // The field name is put into ctx by hand so that a failed read is recorded under it, which the
    // check on errors[0] relies on.
    auto read = [&](const char* field, const char* value) {
        ctx.field = field;
        type->FindField(field)->read(*rt, Json::parse(value), ctx);
    };
    // The offset is read while the anchors are still at the centre, so the later anchor and pivot
    // reads must not rewrite it. The result is the middle of the panel's right edge, (200, 0),
    // plus (10, -10).
    read("anchoredPosition", "[10, -10]");
    read("anchorMin", "{\"x\": 1, \"y\": 0}");
    read("anchorMax", "[1, 1]");
    read("pivot", "[1, 0.5]");
    read("sizeDelta", "[120, 0]");
    EXPECT_TRUE(ctx.Ok());
    ExpectRect(rt->rect(), {-120, -150, 120, 300});
    ExpectVec2(Vec2(rt->localPosition()), {210, -10}, "in step whatever order the fields came in");

    // One component is too few for a Vec2. ctx had no errors until now, so the count of one
    // belongs to this read alone.
    read("pivot", "[1]");
    ASSERT_EQ(ctx.errors.size(), 1u);
    EXPECT_EQ(ctx.errors[0].field, "pivot");
    ExpectVec2(rt->pivot(), {1, 0.5f}, "a bad value leaves the field as it was");
}

TEST_F(RectTransformTest, WorldCornersApplyRotationAndScale) {
    RectTransform* rt = Rt(AddUi(parent, "Tilted", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {100, 0}}));
    rt->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});  // counter-clockwise on screen
    rt->SetLocalScale({2.0f, 1.0f, 1.0f});
    Vec3 corners[4];
    rt->GetWorldCorners(corners);
    // Local (-50, -25) is scaled to (-100, -25) and turned to (25, -100), around the centre
    // (540 + 100, 960).
    const Vec2 expected[4] = {{665, 860}, {615, 860}, {615, 1060}, {665, 1060}};
    // The labels name corners of the unrotated element; after the quarter turn its bottom-left is
    // at the lower right on screen.
    ExpectVec2(Vec2(corners[0]), expected[0], "bottom-left");
    ExpectVec2(Vec2(corners[1]), expected[1], "top-left");
    ExpectVec2(Vec2(corners[2]), expected[2], "top-right");
    ExpectVec2(Vec2(corners[3]), expected[3], "bottom-right");
}

struct ScaleCase {
    int width, height;
    // At 0 the width sets the scale and at 1 the height does: 1080 x 2400 at 1 gives 2400 / 1920 =
    // 1.25 and a canvas 1080 / 1.25 = 864 units wide.
    float match;
    Vec2 canvasSize;
    float scale;
};

TEST(CanvasTest, TheRootIsTheScreenInReferenceUnits) {
    const ScaleCase cases[] = {
        {540, 960, 0.0f, {1080, 1920}, 0.5f},          {1080, 2340, 0.0f, {1080, 2340}, 1.0f},
        {1440, 2560, 0.0f, {1080, 1920}, 4.0f / 3.0f}, {800, 600, 0.0f, {1080, 810}, 800.0f / 1080.0f},
        {1080, 2400, 1.0f, {864, 1920}, 1.25f},  // matching height instead
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        TestWorld world;
        world.Engine().SetScreenSize(c.width, c.height);
        GameObject* root = AddCanvas(world, "Canvas");
        root->GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
        world.Advance();
        Canvas* canvas = root->GetComponent<Canvas>();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        ExpectVec2(Rt(root)->size(), c.canvasSize, "canvas size");
        ExpectVec2(canvas->WorldToScreenPoint({c.canvasSize.x, c.canvasSize.y, 0.0f}),
                   {static_cast<float>(c.width), static_cast<float>(c.height)}, "top-right maps to the screen corner");
        ExpectVec2(Vec2(canvas->ScreenToWorldPoint({10.0f, 20.0f})), Vec2(10.0f, 20.0f) / c.scale, "and back");
    }
}

}  // namespace
