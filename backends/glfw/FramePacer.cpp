#include "backends/glfw/FramePacer.h"

#include <algorithm>

namespace backends {

namespace {
// A frame that took this share of a period or more was held by the swap (or was slow): either
// way there is nothing to wait for. Below it the swap returned at once.
constexpr double kWaitedShare = 0.8;
constexpr double kLowestHz = 24.0;
constexpr double kHighestHz = 480.0;
}  // namespace

FramePacer::FramePacer(double refreshHz) { SetRefreshRate(refreshHz); }

void FramePacer::SetRefreshRate(double hz) {
    if (!(hz >= kLowestHz && hz <= kHighestHz)) hz = kDefaultRefreshHz;
    period_ = 1.0 / hz;
}

double FramePacer::AfterSwap(double now) {
    const double elapsed = now - frameStart_;
    if (!started_ || elapsed >= kWaitedShare * period_ || elapsed < 0.0) {
        started_ = true;
        frameStart_ = now;
        return 0.0;
    }
    // The next frame is due one period after this one was; an oversleep of the wait is taken from
    // the next frame's share, so the rate holds on average.
    frameStart_ += period_;
    return std::clamp(frameStart_ - now, 0.0, period_);
}

}  // namespace backends
