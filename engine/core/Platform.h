#pragma once
// What a front end gives the main loop: a window with its input, or nothing when headless.
#include <string>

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
    virtual bool CanQuit() const = 0;
};

}  // namespace engine
