/*
 * Turns a RenderFrame into pixels. Render draws the passes in order into the main target, sends a
 * pass with an image effect through a second target first, lays the UI on top, then resolves and
 * presents. The drawers share the mesh and texture caches, which are trimmed by frame number after
 * each completed frame. ReadPixels reads the last finished colour back from the same targets, so
 * it works without a window copy.
 */
#include "backends/gles/GlesRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "backends/gles/BackgroundDrawer.h"
#include "backends/gles/FramePictures.h"
#include "backends/gles/Gl.h"
#include "backends/gles/ImageEffectDrawer.h"
#include "backends/gles/MeshCache.h"
#include "backends/gles/MeshPassDrawer.h"
#include "backends/gles/ParticleDrawer.h"
#include "backends/gles/RenderTarget.h"
#include "backends/gles/TextureCache.h"
#include "backends/gles/UiDrawer.h"
#include "backends/gles/WarmUpFrame.h"
#include "engine/core/Log.h"

namespace backends {

// Drawers are given the two caches when created, so the caches are declared first and destroyed
// last. Parts stays at one heap address when its owner moves, which keeps those references valid.
struct GlesRenderer::Parts {
    RendererOptions options;
    std::string deviceName;
    MeshCache meshes;
    TextureCache textures;
    std::unique_ptr<BackgroundDrawer> background;
    std::unique_ptr<MeshPassDrawer> meshDrawer;
    std::unique_ptr<ParticleDrawer> particles;
    std::unique_ptr<ImageEffectDrawer> imageEffect;
    std::unique_ptr<UiDrawer> ui;
    RenderTarget main, resolved, effect, effectResolved;
    // Stamps cache use and drives collection; it advances even for a frame that Render skips.
    std::uint64_t frame = 0;
    int lastWidth = 0, lastHeight = 0;
    std::size_t meshesDrawn = 0;
    bool reportedGlError = false;

    // The frame's colour, single-sampled.
    const RenderTarget& Final() const { return options.msaaSamples > 0 ? resolved : main; }
};

std::unique_ptr<GlesRenderer> GlesRenderer::Create(const RendererOptions& options, std::string& error) {
    auto parts = std::make_unique<Parts>();
    parts->options = options;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    parts->deviceName = renderer ? renderer : "unknown";
    const bool software = parts->deviceName.find("llvmpipe") != std::string::npos ||
                          parts->deviceName.find("softpipe") != std::string::npos ||
                          parts->deviceName.find("SwiftShader") != std::string::npos;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // With -1, llvmpipe gets 0 samples and a GPU 4. An explicit 16 on a driver that offers 8 is
    // clamped to 8. From here on the options hold the real count, not the request.
    const int wanted = options.msaaSamples < 0 ? (software ? 0 : 4) : options.msaaSamples;
    parts->options.msaaSamples = std::clamp(wanted, 0, static_cast<int>(maxSamples));
    // Each stage is built only if the one before it succeeded, so error keeps the first failure
    // and a null ui stands for failure at any stage.
    parts->background = BackgroundDrawer::Create(error);
    if (parts->background) parts->meshDrawer = MeshPassDrawer::Create(parts->meshes, parts->textures, error);
    if (parts->meshDrawer) parts->particles = ParticleDrawer::Create(parts->textures, error);
    if (parts->particles) parts->imageEffect = ImageEffectDrawer::Create(error);
    if (parts->imageEffect) parts->ui = UiDrawer::Create(parts->textures, options.fontPath, error);
    if (!parts->ui) {
        error = "renderer: " + error;
        return nullptr;
    }
    std::unique_ptr<GlesRenderer> created(new GlesRenderer(std::move(parts)));
    if (options.warmUp) created->WarmUp();
    return created;
}

// Draws a prepared frame through the ordinary Render path with presenting switched off, so nothing
// of it reaches the window, then restores the caller's setting.
void GlesRenderer::WarmUp() {
    Parts& p = *parts_;
    const WarmUpFrame warmUp;
    const bool present = p.options.present;
    p.options.present = false;
    Render(warmUp.Frame());
    p.options.present = present;
    p.lastWidth = p.lastHeight = 0;  // no frame of the game's to read back yet
    // Waits here for the submitted work, so its cost falls in start-up and not in the first game
    // frame.
    glFinish();
    // Its meshes and textures go with it; what it leaves is compiled code only.
    for (const auto& mesh : warmUp.Meshes()) p.meshes.Forget(*mesh);
    for (const auto& texture : warmUp.Textures()) p.textures.Forget(texture.get());
}

GlesRenderer::GlesRenderer(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
// Defined here because the header only declares Parts, and unique_ptr needs the complete type to
// delete it. The GL context must still be current.
GlesRenderer::~GlesRenderer() = default;

namespace {

// Rounds the edges, not the size, so neighbouring viewports meet exactly. At width 101, halves
// split at 0.5 become 0 to 51 and 51 to 101, with no gap or overlap. A viewport wholly outside the
// surface comes out with no area.
PixelRect ViewportPixels(const engine::Rect& normalised, int width, int height) {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const int x0 = std::clamp(static_cast<int>(std::lround(normalised.x * w)), 0, width);
    const int y0 = std::clamp(static_cast<int>(std::lround(normalised.y * h)), 0, height);
    const int x1 = std::clamp(static_cast<int>(std::lround(normalised.xMax() * w)), 0, width);
    const int y1 = std::clamp(static_cast<int>(std::lround(normalised.yMax() * h)), 0, height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The scissor matches the viewport because glClear ignores the viewport and is limited only by the
// scissor.
void SetViewport(const PixelRect& r) {
    glViewport(r.x, r.y, r.width, r.height);
    glScissor(r.x, r.y, r.width, r.height);
}

// The backdrop around a screen narrower or shorter than the window: the first camera's own
// background, so the bars read as more of the same room.
engine::RenderCamera SurroundOf(const engine::RenderFrame& frame) {
    // Keeps the camera's default values if all passes are depth only.
    engine::RenderCamera surround;
    for (const engine::RenderPass& pass : frame.passes)
        if (pass.camera.clear != engine::ClearMode::DepthOnly) {
            surround = pass.camera;
            break;
        }
    return surround;
}

// A view without a positive width and height means the game uses the whole surface.
PixelRect ScreenOf(const engine::RenderFrame& frame) {
    const engine::ScreenView& v = frame.view;
    if (v.width <= 0 || v.height <= 0) return {0, 0, frame.width, frame.height};
    return {v.x, v.y, v.width, v.height};
}

bool FillsSurface(const PixelRect& screen, int width, int height) {
    return screen.x <= 0 && screen.y <= 0 && screen.x + screen.width >= width && screen.y + screen.height >= height;
}

}  // namespace

void GlesRenderer::Render(const engine::RenderFrame& frame) {
    Parts& p = *parts_;
    ++p.frame;
    p.meshesDrawn = 0;
    const int width = frame.width, height = frame.height;
    // Returns before the last size changes, so ReadPixels can still give the previous frame.
    if (width <= 0 || height <= 0) return;
    const int samples = p.options.msaaSamples;
    // The single-sampled copy exists only with multisampling; Final chooses between the two
    // targets by the same test.
    if (!p.main.Ensure(width, height, samples, true) || (samples > 0 && !p.resolved.Ensure(width, height, 0, false))) {
        engine::Log::Error("renderer: cannot create a " + std::to_string(width) + " x " + std::to_string(height) +
                           " frame target");
        return;
    }
    p.lastWidth = width;
    p.lastHeight = height;
    // Comes before any drawing, so that draws do not stop one by one to read files.
    ReadNewPicturesTogether(frame, p.textures);

    const PixelRect full{0, 0, width, height};
    p.main.Bind();
    SetViewport(full);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const PixelRect screen = ScreenOf(frame);
    // A 540 x 960 screen at x 230 in a 1000 x 960 window ends at 770, so the backdrop is needed.
    // The scissor test is still off, so it covers the whole surface and the passes then paint over
    // it.
    if (!FillsSurface(screen, width, height)) {
        const engine::RenderCamera surround = SurroundOf(frame);
        p.background->Clear(surround);
        p.background->FillBehind(surround);
    }

    for (const engine::RenderPass& pass : frame.passes) {
        const PixelRect viewport = ViewportPixels(pass.camera.viewport, width, height);
        if (viewport.width <= 0 || viewport.height <= 0) continue;
        const engine::Material* effect = pass.camera.imageEffect;
        // If an effect target cannot be made, the pass is still drawn, straight into the main
        // target and without its effect.
        if (effect && !p.effect.Ensure(width, height, samples, true)) effect = nullptr;
        if (effect && samples > 0 && !p.effectResolved.Ensure(width, height, 0, false)) effect = nullptr;
        if (effect) {
            // What is below shows through a depth-only pass, so the effect target starts as a copy.
            if (pass.camera.clear == engine::ClearMode::DepthOnly) {
                glBindFramebuffer(GL_READ_FRAMEBUFFER, p.main.Framebuffer());
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, p.effect.Framebuffer());
                glBlitFramebuffer(viewport.x, viewport.y, viewport.x + viewport.width, viewport.y + viewport.height,
                                  viewport.x, viewport.y, viewport.x + viewport.width, viewport.y + viewport.height,
                                  GL_COLOR_BUFFER_BIT, GL_NEAREST);
            }
            p.effect.Bind();
        } else {
            p.main.Bind();
        }
        SetViewport(viewport);
        glEnable(GL_SCISSOR_TEST);
        // The order matters: opaque meshes fix the depth, the gradient fills what they left, and
        // blended meshes and particles come last because they mix with the colour already behind
        // them.
        p.background->Clear(pass.camera);
        p.meshDrawer->DrawOpaque(pass, p.frame);
        p.background->FillBehind(pass.camera);
        p.meshDrawer->DrawRest(pass, viewport, p.frame);
        p.particles->Draw(pass, p.frame);
        p.meshesDrawn += pass.meshes.size();
        if (effect) {
            GLuint source = p.effect.ColorTexture();
            // The effect samples an ordinary texture, so a multisampled target has to be resolved
            // into a single-sampled one first.
            if (samples > 0) {
                p.effect.BlitTo(p.effectResolved.Framebuffer(), width, height);
                source = p.effectResolved.ColorTexture();
            }
            p.main.Bind();
            SetViewport(viewport);
            p.imageEffect->Draw(source, width, height, *effect);
        }
        // Blits obey the scissor test; left on, it would cut the next pass's copy to this pass's
        // rectangle.
        glDisable(GL_SCISSOR_TEST);
    }

    p.main.Bind();
    SetViewport(full);
    // UI parked off the screen (a button waiting to slide in) must not show on the background.
    glScissor(screen.x, screen.y, screen.width, screen.height);
    glEnable(GL_SCISSOR_TEST);
    p.ui->Draw(frame.ui, width, height, p.frame);
    glDisable(GL_SCISSOR_TEST);

    // Resolved only after the UI is drawn, so that both the window and ReadPixels include it.
    if (samples > 0) p.main.BlitTo(p.resolved.Framebuffer(), width, height);
    if (p.options.present) p.Final().BlitTo(0, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // Trimming waits until all of this frame's draws have used their cache entries.
    p.meshes.Collect(p.frame);
    p.textures.Collect(p.frame);
    const GLenum glError = glGetError();
    // Reports one GL error per renderer, so a fault that repeats does not fill the log.
    if (glError != GL_NO_ERROR && !p.reportedGlError) {
        p.reportedGlError = true;
        engine::Log::Warning("renderer: GL error " + std::to_string(glError) + " during a frame");
    }
}

// Gives RGBA bytes, top row first, or an empty vector with zero sizes when no game frame has been
// drawn.
std::vector<std::uint8_t> GlesRenderer::ReadPixels(int& width, int& height) {
    Parts& p = *parts_;
    width = p.lastWidth;
    height = p.lastHeight;
    if (width <= 0 || height <= 0) return {};
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, p.Final().Framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // GL returns the bottom row first. With height 3, output row 0 comes from row 2 and row 2 from
    // row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(topDown.data() + static_cast<std::size_t>(y) * rowBytes,
                    bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * rowBytes, rowBytes);
    // The frame is opaque; blending may leave alpha below one where nothing asked for it.
    for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    return topDown;
}

void GlesRenderer::ReleaseCachedResources() {
    parts_->meshes.Clear();
    parts_->textures.Clear();
}

void GlesRenderer::ReleaseUnusedResources() {
    // The same collection that ends each frame, but with an explicit 0 in place of the default
    // second argument.
    parts_->meshes.Collect(parts_->frame, 0);
    parts_->textures.Collect(parts_->frame, 0);
}

void GlesRenderer::Finish() { glFinish(); }

RendererStats GlesRenderer::Stats() const {
    const Parts& p = *parts_;
    // Filled by position, so this order must follow the fields of RendererStats.
    return {p.meshesDrawn,     p.ui->LastDrawCalls(), p.ui->LastGlyphs(),   p.meshes.Size(),
            p.textures.Size(), p.meshes.Uploads(),    p.textures.Uploads(), p.meshDrawer->ProgramsBuilt()};
}

int GlesRenderer::MsaaSamples() const { return parts_->options.msaaSamples; }

const std::string& GlesRenderer::DeviceName() const { return parts_->deviceName; }

}  // namespace backends
