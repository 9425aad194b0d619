#pragma once
// Everything the desktop build runs on: the window, its renderer and (when a device opens) sound.
#include <memory>
#include <string>

#include "backends/gles/GlesRenderer.h"
#include "backends/glfw/GlfwWindow.h"
#include "backends/openal/OpenAlAudio.h"

namespace backends {

struct DesktopOptions {
    int width = 540;
    int height = 960;
    std::string title = "Kilnvale";
    bool fullscreen = false;
    bool vsync = true;  // see WindowOptions
    bool visible = true;
    std::shared_ptr<const engine::Texture> icon;
    bool audio = true;     // false: no device is opened, Audio() is null
    int msaaSamples = -1;  // see RendererOptions
    std::string fontPath;  // empty: $KILNVALE_FONT or the content's MainFont
};

class DesktopPlatform {
public:
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    GlfwWindow& Window() { return *window_; }
    GlesRenderer& Renderer() { return *renderer_; }
    // Null when no audio device could be opened; use the null backend then.
    OpenAlAudio* Audio() { return audio_.get(); }

private:
    friend std::unique_ptr<DesktopPlatform> OpenDesktop(const DesktopOptions&, std::string&);
    DesktopPlatform() = default;
    // Declared in this order so the renderer goes before the window's GL context.
    std::unique_ptr<GlfwWindow> window_;
    std::unique_ptr<GlesRenderer> renderer_;
    std::unique_ptr<OpenAlAudio> audio_;
};

// nullptr with a one-line reason when no window with a GLES 3 context can be had. A missing sound
// device is not an error: it is logged as a warning and Audio() stays null.
std::unique_ptr<DesktopPlatform> OpenDesktop(const DesktopOptions& options, std::string& error);

}  // namespace backends
