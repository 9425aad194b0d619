// The window's frame pacing, driven by a simulated clock: a swap that returns at once, one that
// waits for the vertical blank, and frames that come late.
#include "backends/glfw/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "backends/glfw/GlfwWindow.h"

namespace backends {
namespace {

// A loop of `frames` frames, each `work` seconds of drawing; the swap returns at once, or at the
// next vertical blank of a `vblankHz` display. Returns the time each frame ended, after its wait.
struct Loop {
    double work = 0.002;
    double vblankHz = 0.0;      // 0: the swap does not wait
    double oversleep = 0.0002;  // what a sleep takes beyond what it was asked
    std::vector<double> waits;

    std::vector<double> Run(FramePacer& pacer, int frames, double start = 0.0) {
        std::vector<double> ends;
        double t = start;
        for (int i = 0; i < frames; ++i) {
            t += work;
            if (vblankHz > 0.0) t = std::ceil(t * vblankHz) / vblankHz;
            const double wait = pacer.AfterSwap(t);
            waits.push_back(wait);
            if (wait > 0.0) t += wait + oversleep;
            ends.push_back(t);
        }
        return ends;
    }
};

double Rate(const std::vector<double>& ends, std::size_t from) {
    return static_cast<double>(ends.size() - 1 - from) / (ends.back() - ends[from]);
}

TEST(FramePacer, WithoutVsyncHoldsTheDisplayRate) {
    for (double hz : {60.0, 144.0}) {
        FramePacer pacer(hz);
        Loop loop;
        const auto ends = loop.Run(pacer, 600);
        EXPECT_NEAR(Rate(ends, 10), hz, hz * 0.005) << "oversleeping must not slow the rate down";
        EXPECT_GT(loop.waits.back(), 0.8 / hz - loop.work) << "the loop sleeps most of each frame";
    }
}

TEST(FramePacer, AddsNothingWhereTheSwapWaitsForTheVerticalBlank) {
    // Displays run a little off the whole number of hertz they report, either way.
    for (double vblankHz : {59.94, 60.5}) {
        FramePacer pacer(60.0);
        Loop loop;
        loop.vblankHz = vblankHz;
        const auto ends = loop.Run(pacer, 600);
        for (std::size_t i = 2; i < loop.waits.size(); ++i)
            ASSERT_EQ(loop.waits[i], 0.0) << vblankHz << " Hz, frame " << i;
        EXPECT_NEAR(Rate(ends, 10), vblankHz, 0.01);
    }
}

TEST(FramePacer, LateFramesAreNotFollowedByABurst) {
    FramePacer pacer(60.0);
    Loop loop;
    loop.Run(pacer, 30);
    // A stall (a long load, the window dragged), then frames that are slower than the display.
    auto after = loop.Run(pacer, 1, 30.0 / 60.0 + 0.5);
    loop.work = 0.025;
    const auto slow = loop.Run(pacer, 20, after.back());
    for (std::size_t i = 31; i < loop.waits.size(); ++i) EXPECT_EQ(loop.waits[i], 0.0) << "frame " << i;
    // Back to quick frames: paced again from the first, never several at once to catch up.
    loop.work = 0.002;
    const auto quick = loop.Run(pacer, 20, slow.back());
    for (std::size_t i = 1; i < quick.size(); ++i) EXPECT_GT(quick[i] - quick[i - 1], 0.95 / 60.0) << "frame " << i;
}

TEST(FramePacer, ReadsRatesNoDisplayHasAsSixtyHertz) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double hz, period;
    };
    for (const Case& c : {Case{75.0, 1.0 / 75.0}, Case{240.0, 1.0 / 240.0}, Case{0.0, 1.0 / 60.0},
                          Case{-50.0, 1.0 / 60.0}, Case{1e6, 1.0 / 60.0}, Case{nan, 1.0 / 60.0}}) {
        FramePacer pacer(c.hz);
        EXPECT_DOUBLE_EQ(pacer.Period(), c.period) << c.hz;
    }
}

TEST(FramePacer, AClockThatGoesBackDoesNotStallTheLoop) {
    FramePacer pacer(60.0);
    pacer.AfterSwap(100.0);
    EXPECT_EQ(pacer.AfterSwap(5.0), 0.0);
    const double wait = pacer.AfterSwap(5.001);
    EXPECT_GT(wait, 0.0);
    EXPECT_LE(wait, 1.0 / 60.0);
}

// A real window under whatever display there is (Xvfb's swap does not wait): a paced window does
// not draw faster than the display's rate. Only the lower bound on the time is asserted.
TEST(FramePacer, APacedWindowSwapsNoFasterThanTheDisplay) {
    std::string why;
    if (!GlfwWindow::DisplayAvailable(why)) GTEST_SKIP() << why;
    WindowOptions options;
    options.width = 64;
    options.height = 64;
    options.visible = false;
    auto window = GlfwWindow::Create(options, why);
    if (!window) GTEST_SKIP() << why;
    window->SwapBuffers();
    const double start = window->TimeSeconds();
    constexpr int kFrames = 30;
    for (int i = 0; i < kFrames; ++i) window->SwapBuffers();
    // The display's rate is at most 480 Hz as the pacer reads it, and 60 Hz on Xvfb.
    EXPECT_GE(window->TimeSeconds() - start, (kFrames - 1) / window->RefreshRate());
}

}  // namespace
}  // namespace backends
