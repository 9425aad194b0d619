#pragma once
// Everything the browser build runs on: the page's canvas, the GLES 3 renderer over WebGL 2, sound
// through the browser's OpenAL (it starts on the first touch, as browsers require), and files that
// persist in IndexedDB.
#include <memory>
#include <string>

#include "backends/gles/GlesRenderer.h"
#include "backends/openal/OpenAlAudio.h"
#include "backends/web/WebCanvas.h"

namespace backends {

struct WebOptions {
    std::string canvas = "#canvas";
    bool audio = true;
    int msaaSamples = -1;  // see RendererOptions; the page's own device decides otherwise
    std::string fontPath;  // empty: the content's font
};

class WebPlatform {
public:
    ~WebPlatform();
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    WebCanvas& Canvas() { return *canvas_; }
    GlesRenderer& Renderer() { return *renderer_; }
    // Null when the browser gave no sound; use the null backend then.
    OpenAlAudio* Audio() { return audio_.get(); }

private:
    friend std::unique_ptr<WebPlatform> OpenWeb(const WebOptions&, std::string&);
    WebPlatform() = default;
    // The renderer goes before the canvas's GL context.
    std::unique_ptr<WebCanvas> canvas_;
    std::unique_ptr<GlesRenderer> renderer_;
    std::unique_ptr<OpenAlAudio> audio_;
};

// nullptr with a one-line reason when there is no canvas or no WebGL 2.
std::unique_ptr<WebPlatform> OpenWeb(const WebOptions& options, std::string& error);

// The folder whose files persist across reloads (mounted by the page before the game starts).
inline constexpr const char* kPersistentFolder = "/persist";

}  // namespace backends
