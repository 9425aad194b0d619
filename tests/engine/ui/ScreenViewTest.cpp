// A game laid out for portrait keeps its screen whole in any window: the screen is the largest
// centred rectangle of its shape, and drawing, the UI and window input all meet in it.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace ui_test;
using testing_support::TestWorld;

namespace {

constexpr float kPortrait = 9.0f / 16.0f;

TEST(ScreenViewTest, FitsTheLargestCentredRectangleOfTheShape) {
    struct Case {
        int width, height;
        float aspect;
        ScreenView expected;
    };
    const Case cases[] = {
        {540, 960, kPortrait, {0, 0, 540, 960}},    // the shape itself
        {541, 960, kPortrait, {0, 0, 541, 960}},    // a pixel off: no one-pixel bar
        {900, 700, kPortrait, {253, 0, 394, 700}},  // landscape: bars left and right
        {1280, 1024, kPortrait, {352, 0, 576, 1024}},
        {1920, 1080, kPortrait, {656, 0, 608, 1080}},  // fullscreen on a wide monitor
        {540, 1170, kPortrait, {0, 105, 540, 960}},    // a tall phone: bars above and below
        {800, 600, 0.0f, {0, 0, 800, 600}},            // no shape: the whole surface
        {0, 960, kPortrait, {0, 0, 0, 960}},           // a minimised window
        {3, 1, kPortrait, {1, 0, 1, 1}},               // never narrower than a pixel
    };
    for (const Case& c : cases) {
        const ScreenView v = FitScreenView(c.width, c.height, c.aspect);
        EXPECT_EQ(v, c.expected) << c.width << "x" << c.height << " gave " << v.x << "," << v.y << " " << v.width << "x"
                                 << v.height;
    }
}

TEST(ScreenViewTest, WindowPressesOnTheBackgroundAreDroppedWithTheirWholeGesture) {
    SurfaceInputMapper mapper;
    const ScreenView view{100, 0, 200, 400};
    auto surface = [](InputEvent::Kind kind, float x, float y, int id = 0) {
        InputEvent e{kind, id, {x, y}};
        e.onSurface = true;
        return e;
    };
    using K = InputEvent::Kind;
    // A press in the left bar, dragged into the screen and released there: nothing reaches the game.
    EXPECT_TRUE(
        mapper
            .Map({surface(K::PointerDown, 50, 200), surface(K::PointerMove, 150, 200), surface(K::PointerUp, 150, 200)},
                 view)
            .empty());
    // The next press inside counts, in screen pixels, and may leave the screen while held.
    const auto inside = mapper.Map(
        {surface(K::PointerDown, 150, 10), surface(K::PointerMove, 320, 10), surface(K::PointerUp, 320, 10)}, view);
    ASSERT_EQ(inside.size(), 3u);
    EXPECT_EQ(inside[0].position, Vec2(50, 10));
    EXPECT_EQ(inside[2].position, Vec2(220, 10));
    EXPECT_FALSE(inside[0].onSurface);
    // Scripted input is already in screen pixels and passes untouched.
    const auto scripted = mapper.Map({InputEvent{K::PointerDown, 0, {5, 5}}}, view);
    ASSERT_EQ(scripted.size(), 1u);
    EXPECT_EQ(scripted[0].position, Vec2(5, 5));
}

// A 1280 x 1024 window showing a portrait game: the screen is 576 x 1024 at x = 352.
class LetterboxedWorld : public ::testing::Test {
protected:
    void SetUp() override {
        world_.Engine().SetViewAspect(kPortrait);
        world_.Engine().SetScreenSize(1280, 1024);
        canvas_ = AddCanvas(world_, "Canvas");
        // A button filling the top-left quarter of the reference canvas.
        button_ = AddUi(canvas_, "Button", {{0.0f, 0.5f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}});
        button_->AddComponent<engine::Image>();
        button_->AddComponent<Button>()->onClick.AddListener([this] { ++clicks_; });
    }
    void ClickWindow(float x, float y) {
        InputEvent down{InputEvent::Kind::PointerDown, 0, {x, y}}, up{InputEvent::Kind::PointerUp, 0, {x, y}};
        world_.Engine().Feed().PushFromSurface(down);
        world_.Engine().Feed().PushFromSurface(up);
        world_.Advance(3);
    }

    TestWorld world_;
    GameObject* canvas_ = nullptr;
    GameObject* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(LetterboxedWorld, TheGameSeesOnlyItsScreen) {
    EXPECT_EQ(world_.Engine().ScreenWidth(), 576);
    EXPECT_EQ(world_.Engine().ScreenHeight(), 1024);
    world_.Advance();
    EXPECT_FLOAT_EQ(Rt(canvas_)->size().x, 1080.0f);
    EXPECT_NEAR(Rt(canvas_)->size().y, 1920.0f, 1.0f);
}

TEST_F(LetterboxedWorld, WindowClicksLandWhereTheButtonIsDrawn) {
    world_.Advance();
    const RenderFrame frame = world_.Engine().BuildRenderFrame();
    EXPECT_EQ(frame.width, 1280);
    EXPECT_EQ(frame.view, (ScreenView{352, 0, 576, 1024}));
    ASSERT_EQ(frame.ui.size(), 1u);
    // Drawn in the screen's top-left quarter, on the window.
    EXPECT_NEAR(frame.ui[0].corners[0].x, 352.0f, 0.5f);
    EXPECT_NEAR(frame.ui[0].corners[2].x, 352.0f + 288.0f, 0.5f);
    EXPECT_NEAR(frame.ui[0].corners[0].y, 512.0f, 0.5f);

    ClickWindow(360.0f, 1000.0f);  // just inside the drawn button
    EXPECT_EQ(clicks_, 1);
    ClickWindow(200.0f, 1000.0f);  // on the bar left of the screen, where the screen's own x would hit it
    EXPECT_EQ(clicks_, 1);
    ClickWindow(700.0f, 1000.0f);  // right of the drawn button, though inside it before the offset
    EXPECT_EQ(clicks_, 1);
}

TEST_F(LetterboxedWorld, CameraViewportsArePlacedInsideTheScreen) {
    GameObject* eye = world_.Create("Eye");
    auto* camera = eye->AddComponent<Camera>();
    camera->rect = {0.0f, 0.5f, 1.0f, 0.5f};  // the screen's upper half
    world_.Advance();
    EXPECT_NEAR(camera->Aspect(), 576.0f / 512.0f, 1e-4f) << "projections use the screen's shape, not the window's";
    const RenderFrame frame = world_.Engine().BuildRenderFrame();
    ASSERT_EQ(frame.passes.size(), 1u);
    const Rect& vp = frame.passes[0].camera.viewport;
    EXPECT_NEAR(vp.x * 1280.0f, 352.0f, 0.01f);
    EXPECT_NEAR(vp.width * 1280.0f, 576.0f, 0.01f);
    EXPECT_NEAR(vp.y * 1024.0f, 512.0f, 0.01f);
    EXPECT_NEAR(vp.height * 1024.0f, 512.0f, 0.01f);
}

}  // namespace
