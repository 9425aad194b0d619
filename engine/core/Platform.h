#pragma once
// What a front end gives the main loop: a window with its input, or nothing when headless.
#include <functional>
#include <string>
#include <utility>

#include "engine/input/InputFeed.h"

namespace engine {

class IWindow {
public:
    virtual ~IWindow() = default;
    // Moves window input into the feed; false once the window was asked to close.
    virtual bool PollEvents(InputFeed& feed) = 0;
    virtual int FramebufferWidth() const = 0;
    virtual int FramebufferHeight() const = 0;
    virtual void SwapBuffers() = 0;
    virtual double TimeSeconds() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // Whether the program may offer to quit: a desktop window can close itself; a browser tab or
    // a phone app leaves that to the system.
    virtual bool CanQuit() const { return false; }

    // Out of the player's sight or hands: minimised, unfocused, a hidden page.
    virtual bool Suspended() const { return false; }
    // Sleeps until the window has something to report; a suspended game waits here instead of
    // drawing frames.
    virtual void WaitEvents() {}
    // True once after the window lost what it showed (uncovered while suspended).
    virtual bool TakeRedrawRequest() { return false; }

    // Told at once when Suspended() changes, wherever the change is noticed (the browser reports
    // a hidden page between frames).
    void SetSuspendListener(std::function<void(bool suspended)> listener) { suspendListener_ = std::move(listener); }

protected:
    void NotifySuspended(bool suspended) {
        if (suspendListener_) suspendListener_(suspended);
    }

private:
    std::function<void(bool)> suspendListener_;
};

}  // namespace engine
