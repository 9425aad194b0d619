/*
 * Exercises a real GLFW window and the desktop platform built on top of it: coordinate mapping,
 * close and focus events, the failure path without a display, and one rendered frame read back.
 * The fixture skips when no display can be reached, and tests that need a window also skip if
 * their first one cannot be created. Window and platform creation report failure through a null
 * result plus a text in the error argument.
 */
#include "backends/glfw/GlfwWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "backends/desktop/DesktopPlatform.h"
#include "engine/core/Log.h"

namespace backends {
namespace {

class GlfwWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!GlfwWindow::DisplayAvailable(why)) GTEST_SKIP() << why;
    }
};

TEST_F(GlfwWindowTest, OpensPortraitAndMapsWindowPointsToFramebufferPixelsWithYUp) {
    std::string error;
    WindowOptions options;
    options.visible = false;
    auto window = GlfwWindow::Create(options, error);
    if (!window) GTEST_SKIP() << error;
    const int w = window->FramebufferWidth(), h = window->FramebufferHeight();
    EXPECT_GT(h, w) << "portrait by default";
    // 540 / 960 is 0.5625, and a window scaled down to 405 x 720 gives the same value. The
    // tolerance leaves room for sides rounded to whole pixels.
    EXPECT_NEAR(static_cast<float>(w) / static_cast<float>(h), 540.0f / 960.0f, 0.005f)
        << "540 x 960, or the same shape scaled to fit the screen";
    // The framebuffer's size over the window's is the scale a point is multiplied by.
    const engine::Vec2 topLeft = window->ToFramebuffer(0.0, 0.0);
    EXPECT_FLOAT_EQ(topLeft.x, 0.0f);
    // Window points count y downwards from the top, framebuffer pixels upwards from the bottom, so
    // y = 0 lands on the full height h.
    EXPECT_FLOAT_EQ(topLeft.y, static_cast<float>(h));
    const engine::Vec2 inside = window->ToFramebuffer(10.0, 20.0);
    EXPECT_GT(inside.x, 0.0f);
    EXPECT_LT(inside.y, static_cast<float>(h));
    // With a scale of 2, the point (10, 20) becomes (20, h - 40), and both quotients come out as
    // 2.
    EXPECT_NEAR(inside.x / 10.0f, (static_cast<float>(h) - inside.y) / 20.0f, 1e-4f) << "same scale on both axes";
}

TEST_F(GlfwWindowTest, PollEventsReportsAClosedWindow) {
    std::string error;
    WindowOptions options;
    options.width = 120;
    options.height = 200;
    options.visible = false;
    auto window = GlfwWindow::Create(options, error);
    if (!window) GTEST_SKIP() << error;
    engine::InputFeed feed;
    EXPECT_TRUE(window->PollEvents(feed));
    window->RequestClose();
    EXPECT_FALSE(window->PollEvents(feed));
    EXPECT_GE(window->TimeSeconds(), 0.0);
}

TEST_F(GlfwWindowTest, WithoutADisplayCreationFailsWithAReason) {
    // Copied into strings because unsetenv can invalidate the pointers getenv returns. The
    // variables belong to the whole process, so they are put back before anything is checked.
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    const std::string wayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::string why, error;
    const bool available = GlfwWindow::DisplayAvailable(why);
    auto window = GlfwWindow::Create({}, error);
    auto platform = OpenDesktop({}, error);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
    EXPECT_FALSE(available);
    EXPECT_NE(why.find("DISPLAY"), std::string::npos) << why;
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(platform, nullptr);
    EXPECT_NE(error.find("cannot open a window"), std::string::npos) << error;
}

TEST_F(GlfwWindowTest, LosingTheFocusSuspendsAndRegainingItResumes) {
    std::string error;
    WindowOptions options;
    options.width = 90;
    options.height = 160;
    // The test display has no window manager, where focus alone would not count.
    options.suspendOnFocusLoss = true;
    auto game = GlfwWindow::Create(options, error);
    if (!game) GTEST_SKIP() << error;
    std::vector<bool> told;
    // The listener writes to told by reference, so told is declared before game and outlives it.
    game->SetSuspendListener([&](bool suspended) { told.push_back(suspended); });
    auto other = GlfwWindow::Create(options, error);
    ASSERT_NE(other, nullptr) << error;
    engine::InputFeed feed;
    // Focus changes arrive asynchronously, so both windows are polled up to 50 times, 20 ms apart,
    // about a second in all. It stops early once game is suspended exactly when the other window
    // has the focus, or once eight notifications have piled up.
    auto settle = [&](GlfwWindow& focus) {
        focus.Focus();
        for (int i = 0; i < 50 && told.size() < 8; ++i) {
            game->PollEvents(feed);
            other->PollEvents(feed);
            if (game->Suspended() == (&focus != game.get())) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    };
    settle(*other);
    EXPECT_TRUE(game->Suspended());
    settle(*game);
    EXPECT_FALSE(game->Suspended());
    // Opening the windows may already have caused notifications, so only the last two are
    // compared. The size check must abort the test, or size() - 2 would wrap around.
    ASSERT_GE(told.size(), 2u);
    EXPECT_TRUE(told[told.size() - 2]);
    EXPECT_FALSE(told.back());
}

TEST_F(GlfwWindowTest, DesktopPlatformOwnsAWorkingWindowAndRenderer) {
    std::string error;
    DesktopOptions options;
    options.width = 90;
    options.height = 160;
    options.visible = false;
    options.audio = false;
    auto platform = OpenDesktop(options, error);
    if (!platform) GTEST_SKIP() << error;
    EXPECT_EQ(platform->Audio(), nullptr);
    engine::RenderFrame frame;
    frame.width = platform->Window().FramebufferWidth();
    frame.height = platform->Window().FramebufferHeight();
    engine::RenderPass pass;
    pass.camera.clear = engine::ClearMode::Color;
    pass.camera.clearColor = {0.0f, 0.5f, 1.0f, 1.0f};
    // The pass carries nothing but a clear, so the pixels read back show the clear colour alone.
    frame.passes.push_back(pass);
    platform->Renderer().Render(frame);
    platform->Window().SwapBuffers();
    int w = 0, h = 0;
    const auto pixels = platform->Renderer().ReadPixels(w, h);
    ASSERT_EQ(w, frame.width);
    ASSERT_FALSE(pixels.empty());
    EXPECT_NEAR(pixels[2], 255, 1);
    // Green 0.5 is 127.5 out of 255, which may be stored as 127 or 128.
    EXPECT_NEAR(pixels[1], 128, 1);
}

}  // namespace
}  // namespace backends
