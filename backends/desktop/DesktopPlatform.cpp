/*
 * Opens the window, then the renderer that needs its GL context, then optional sound; failure of
 * either of the first two abandons the platform.
 */
#include "backends/desktop/DesktopPlatform.h"

#include "engine/core/Log.h"

namespace backends {

// The renderer's GL objects can only be deleted with their context current. The window is null if
// its creation failed.
DesktopPlatform::~DesktopPlatform() {
    if (window_) window_->MakeCurrent();
    renderer_.reset();
    audio_.reset();
    window_.reset();
}

std::unique_ptr<DesktopPlatform> OpenDesktop(const DesktopOptions& options, std::string& error) {
    std::unique_ptr<DesktopPlatform> platform(new DesktopPlatform());
    WindowOptions windowOptions{options.width, options.height,  options.title, options.fullscreen,
                                options.vsync, options.visible, options.icon};
    platform->window_ = GlfwWindow::Create(windowOptions, error);
    if (!platform->window_) return nullptr;
    // The positional true is present, so frames reach the window; warmUp keeps its default.
    RendererOptions rendererOptions{options.msaaSamples, options.fontPath, true};
    platform->renderer_ = GlesRenderer::Create(rendererOptions, error);
    if (!platform->renderer_) return nullptr;
    if (options.audio) {
        std::string why;
        platform->audio_ = OpenAlAudio::Open(why);
        if (!platform->audio_) engine::Log::Warning("Audio: " + why + "; sound is off");
    }
    return platform;
}

}  // namespace backends
