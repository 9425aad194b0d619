#pragma once

namespace backends {

// True where a window manager (or a Wayland compositor) hands out the focus. Needs GLFW started.
bool WindowManagerRunning();

}  // namespace backends
