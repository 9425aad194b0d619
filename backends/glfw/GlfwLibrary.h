#pragma once
// GLFW is process-global. It starts with the first window and stays up until the process ends:
// terminating and starting it again leaks inside the GL driver on every cycle (Mesa's EGL), and
// ending the process releases everything anyway.
#include <string>

namespace backends {

class GlfwLibrary {
public:
    // False (with the reason) when GLFW cannot start, e.g. no display.
    static bool Start(std::string& why);
    // The last error GLFW reported, for one-line failure messages.
    static std::string LastError();
    // True once the process was asked to end (SIGTERM, as at logout, or SIGINT): windows then
    // close as by their close button, so the game ends its own way and keeps the settings.
    static bool TerminationRequested();
};

}  // namespace backends
