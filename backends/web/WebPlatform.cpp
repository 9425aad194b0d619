#include "backends/web/WebPlatform.h"

#include <emscripten.h>

#include "engine/core/DurableFiles.h"
#include "engine/core/Log.h"

// Browsers start sound only from a player's gesture; the first touch, click or key resumes it.
// clang-format off
EM_JS(void, UnlockAudioOnFirstGesture, (), {
    var unlock = function() {
        if (typeof AL === "undefined" || !AL.currentCtx) return;
        var audio = AL.currentCtx.audioCtx;
        if (audio.state === "suspended") audio.resume();
        if (audio.state === "running") {
            ["touchend", "mouseup", "keydown"].forEach(function(name) { document.removeEventListener(name, unlock, true); });
        }
    };
    ["touchend", "mouseup", "keydown"].forEach(function(name) { document.addEventListener(name, unlock, true); });
});
// clang-format on

// WebGL names itself "WebKit WebGL"; the device behind it is told only through this extension.
// clang-format off
EM_JS(int, RunsOnSoftwareRasteriser, (), {
    var gl = GLctx;
    var info = gl && gl.getExtension("WEBGL_debug_renderer_info");
    var name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
    return /SwiftShader|llvmpipe|softpipe/i.test(name) ? 1 : 0;
});
// clang-format on

// Stores the persistent folder in IndexedDB. A write that comes while one is under way is folded
// into one more store after it, so the last state always lands.
// clang-format off
EM_JS(void, StorePersistentFiles, (), {
    var files = Module["kilnvaleFiles"] || (Module["kilnvaleFiles"] = {busy: false, again: false, stored: 0});
    if (files.busy) {
        files.again = true;
        return;
    }
    files.busy = true;
    FS.syncfs(false, function(error) {
        files.busy = false;
        if (error) console.warn("kilnvale: saving files failed: " + error);
        else files.stored++;
        if (files.again) {
            files.again = false;
            _kilnvale_store_files();
        }
    });
});
// clang-format on

namespace backends {

WebPlatform::~WebPlatform() {
    engine::SetDurableFilesFlush(nullptr);
    renderer_.reset();
    audio_.reset();
    canvas_.reset();
}

std::unique_ptr<WebPlatform> OpenWeb(const WebOptions& options, std::string& error) {
    std::unique_ptr<WebPlatform> platform(new WebPlatform());
    platform->canvas_ = WebCanvas::Create(options.canvas, error);
    if (!platform->canvas_) return nullptr;
    // As on the desktop: multisampling where a GPU does it, none where it costs a software
    // rasteriser several times the frame.
    const int samples = options.msaaSamples >= 0 ? options.msaaSamples : RunsOnSoftwareRasteriser() ? 0 : -1;
    RendererOptions rendererOptions{samples, options.fontPath, true};
    platform->renderer_ = GlesRenderer::Create(rendererOptions, error);
    if (!platform->renderer_) return nullptr;
    if (options.audio) {
        std::string why;
        platform->audio_ = OpenAlAudio::Open(why);
        if (platform->audio_)
            UnlockAudioOnFirstGesture();
        else
            engine::Log::Warning("Audio: " + why + "; sound is off");
    }
    engine::SetDurableFilesFlush([] { StorePersistentFiles(); });
    return platform;
}

}  // namespace backends

extern "C" EMSCRIPTEN_KEEPALIVE void kilnvale_store_files() { StorePersistentFiles(); }
