#pragma once
// The desktop window: GLFW with an OpenGL ES 3.0 context, the mouse reported as touch 0.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/glfw/FramePacer.h"
#include "engine/assets/Texture.h"
#include "engine/core/Platform.h"

struct GLFWwindow;

namespace backends {

struct WindowOptions {
    int width = 540;  // window size before content scaling; portrait by default
    int height = 960;
    std::string title = "Kilnvale";
    bool fullscreen = false;
    // At the display's rate: vsync where the driver has it, else a wait to each frame's deadline.
    // False: frames as fast as they come (render tests, benchmarks).
    bool vsync = true;
    bool visible = true;
    std::shared_ptr<const engine::Texture> icon;  // none: the desktop's default
    // Whether losing the focus suspends the game; none: only where a window manager runs (without
    // one, only programs move the focus, e.g. windows opened side by side under a test display).
    std::optional<bool> suspendOnFocusLoss;
};

class GlfwWindow : public engine::IWindow {
public:
    // True when a window could be opened here; otherwise `why` says what is missing.
    static bool DisplayAvailable(std::string& why);
    // nullptr with a one-line reason when there is no display or no GLES 3 context.
    static std::unique_ptr<GlfwWindow> Create(const WindowOptions& options, std::string& error);

    ~GlfwWindow() override;
    GlfwWindow(const GlfwWindow&) = delete;
    GlfwWindow& operator=(const GlfwWindow&) = delete;

    bool PollEvents(engine::InputFeed& feed) override;
    int FramebufferWidth() const override;
    int FramebufferHeight() const override;
    // Presents the frame, then waits for the next frame's deadline when the swap did not.
    void SwapBuffers() override;
    double TimeSeconds() const override;
    void SetTitle(const std::string& title) override;
    bool CanQuit() const override { return true; }
    bool Suspended() const override { return iconified_ || !focused_; }
    void WaitEvents() override;
    bool TakeRedrawRequest() override;

    // PollEvents returns false from the next call on.
    void RequestClose();
    void SetFullscreen(bool fullscreen);
    // Asks for the input focus (the window manager may refuse).
    void Focus();
    bool IsFullscreen() const { return fullscreen_; }
    // The rate frames are paced to, in Hz.
    double RefreshRate() const { return 1.0 / pacer_.Period(); }
    // Makes this window's GL context current on the calling thread.
    void MakeCurrent();
    // Window coordinates (origin top-left, y down) to framebuffer pixels with y up.
    engine::Vec2 ToFramebuffer(double windowX, double windowY) const;

private:
    explicit GlfwWindow(GLFWwindow* window);
    static void OnMouseButton(GLFWwindow* window, int button, int action, int mods);
    static void OnCursorPos(GLFWwindow* window, double x, double y);
    static void OnKey(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void OnIconify(GLFWwindow* window, int iconified);
    static void OnFocus(GLFWwindow* window, int focused);
    static void OnRefresh(GLFWwindow* window);
    void SetLifecycle(bool iconified, bool focused);

    void SetIcon(const engine::Texture& icon);
    // The rate of the monitor the window is shown on (the primary one when windowed).
    void UpdateRefreshRate();

    GLFWwindow* window_ = nullptr;
    std::vector<engine::InputEvent> pending_;
    bool paced_ = true;
    FramePacer pacer_;
    bool fullscreen_ = false;
    // Focused until told otherwise: a window opened without a window manager never hears it got
    // the focus.
    bool focused_ = true;
    bool focusSuspends_ = true;
    bool iconified_ = false;
    bool redraw_ = false;
    int windowedX_ = 0, windowedY_ = 0, windowedWidth_ = 0, windowedHeight_ = 0;
};

}  // namespace backends
