#pragma once
// Keeps a window at the display's rate. Where the swap waits for the vertical blank the driver
// paces the frames and this adds nothing; where it does not (no vsync in the driver, a virtual
// X server, some drivers for a hidden window) it says how long to wait for the next frame's
// deadline, so that the loop does not spin a whole core drawing frames nobody sees.
namespace backends {

class FramePacer {
public:
    // Rates outside what displays have (0 when the driver does not say) read as 60 Hz.
    explicit FramePacer(double refreshHz = kDefaultRefreshHz);
    static constexpr double kDefaultRefreshHz = 60.0;

    void SetRefreshRate(double hz);
    double Period() const { return period_; }

    // Called right after each swap with the time (seconds, monotonic); returns the seconds to wait
    // before the next frame starts, 0 when the swap itself already waited or the frame was late.
    double AfterSwap(double now);

private:
    double period_ = 1.0 / kDefaultRefreshHz;
    double frameStart_ = 0.0;  // when the frame now ending was due to start
    bool started_ = false;
};

}  // namespace backends
