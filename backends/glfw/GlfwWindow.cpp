/*
 * Opens a desktop window with an OpenGL ES 3.0 context and connects it to the engine. The GLFW
 * callbacks find their object through the window's user pointer and queue input in pending_;
 * PollEvents hands that queue to the feed in order of arrival. Iconify and focus changes meet in
 * SetLifecycle, which reports only changes of the combined suspended state. SwapBuffers presents
 * the frame and sleeps for as long as the pacer asks, at the rate UpdateRefreshRate last set.
 */
#include "backends/glfw/GlfwWindow.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "backends/glfw/GlfwLibrary.h"
#include "backends/glfw/WindowManager.h"
#include "engine/core/Log.h"

namespace backends {
namespace {

// OnKey forwards key codes untranslated, so if these values ever drift apart the build stops here.
static_assert(GLFW_KEY_ESCAPE == engine::Keys::Escape && GLFW_KEY_F11 == engine::Keys::F11 &&
              GLFW_KEY_SPACE == engine::Keys::Space);

GLFWwindow* CreateGlesWindow(int width, int height, const std::string& title, bool visible, int creationApi) {
    // Hints stay set between windows, so each attempt starts from the defaults and not from what
    // the previous one left.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, creationApi);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_VISIBLE, visible ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_STENCIL_BITS, 8);
    // The desktop entry names this class (StartupWMClass), so the menu's icon goes with the window.
    glfwWindowHintString(GLFW_X11_CLASS_NAME, "Kilnvale");
    glfwWindowHintString(GLFW_X11_INSTANCE_NAME, "kilnvale");
    return glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
}

// Keeps a portrait window inside a small screen, aspect unchanged, leaving room for its title bar.
void FitToWorkArea(int& width, int& height) {
    constexpr int kDecoration = 48;
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    if (!monitor) return;
    int x = 0, y = 0, areaWidth = 0, areaHeight = 0;
    glfwGetMonitorWorkarea(monitor, &x, &y, &areaWidth, &areaHeight);
    // An area no larger than the margin would make the scale zero or negative; the requested size
    // is kept instead.
    if (areaWidth <= kDecoration || areaHeight <= kDecoration) return;
    // The smallest ratio wins and 1.0 caps it, so a window shrinks but never grows. 540x960 in a
    // 1366x768 area: min(1, 1318/540, 720/960) = 0.75, which gives 405x720.
    const float fit = std::min({1.0f, static_cast<float>(areaWidth - kDecoration) / static_cast<float>(width),
                                static_cast<float>(areaHeight - kDecoration) / static_cast<float>(height)});
    width = std::max(1, static_cast<int>(static_cast<float>(width) * fit));
    height = std::max(1, static_cast<int>(static_cast<float>(height) * fit));
}

}  // namespace

bool GlfwWindow::DisplayAvailable(std::string& why) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as not set.
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        why = "no display: DISPLAY is not set";
        return false;
    }
    return GlfwLibrary::Start(why);
}

std::unique_ptr<GlfwWindow> GlfwWindow::Create(const WindowOptions& options, std::string& error) {
    std::string why;
    if (!DisplayAvailable(why)) {
        error = "cannot open a window: " + why;
        return nullptr;
    }
    // At least 1 each way: FitToWorkArea divides by both, and GLFW rejects a size of zero.
    int width = std::max(1, options.width), height = std::max(1, options.height);
    FitToWorkArea(width, height);
    // EGL first: it is what Mesa's software rasteriser and the browser's WebGL are closest to.
    GLFWwindow* window = CreateGlesWindow(width, height, options.title, options.visible, GLFW_EGL_CONTEXT_API);
    if (!window) window = CreateGlesWindow(width, height, options.title, options.visible, GLFW_NATIVE_CONTEXT_API);
    if (!window) {
        error = "cannot create an OpenGL ES 3.0 window: " + GlfwLibrary::LastError();
        return nullptr;
    }
    std::unique_ptr<GlfwWindow> result(new GlfwWindow(window));
    // glfwSwapInterval acts on the current context, so this has to come before it.
    result->MakeCurrent();
    glfwSwapInterval(options.vsync ? 1 : 0);
    result->paced_ = options.vsync;
    // An explicit option wins. WindowManagerRunning is called either way, as an argument of
    // value_or, and relies on DisplayAvailable having started GLFW.
    result->focusSuspends_ = options.suspendOnFocusLoss.value_or(WindowManagerRunning());
    result->UpdateRefreshRate();
    if (options.icon) result->SetIcon(*options.icon);
    if (options.fullscreen) result->SetFullscreen(true);
    return result;
}

// Takes over the handle. The callbacks get back here through the user pointer, so it is set before
// they are registered, and the object must stay at this address while the window exists.
GlfwWindow::GlfwWindow(GLFWwindow* window) : window_(window) {
    glfwSetWindowUserPointer(window_, this);
    glfwSetMouseButtonCallback(window_, OnMouseButton);
    glfwSetCursorPosCallback(window_, OnCursorPos);
    glfwSetKeyCallback(window_, OnKey);
    glfwSetWindowIconifyCallback(window_, OnIconify);
    glfwSetWindowFocusCallback(window_, OnFocus);
    glfwSetWindowRefreshCallback(window_, OnRefresh);
}

GlfwWindow::~GlfwWindow() { glfwDestroyWindow(window_); }

void GlfwWindow::MakeCurrent() { glfwMakeContextCurrent(window_); }

// Events queued since the last call, including those that arrived during WaitEvents, still reach
// the feed on the call that returns false.
bool GlfwWindow::PollEvents(engine::InputFeed& feed) {
    glfwPollEvents();
    for (const auto& e : pending_) feed.PushFromSurface(e);
    pending_.clear();
    return !glfwWindowShouldClose(window_) && !GlfwLibrary::TerminationRequested();
}

// With a timeout: a signal does not end GLFW's wait, and a request to end must still be seen.
void GlfwWindow::WaitEvents() { glfwWaitEventsTimeout(0.5); }

// Reading clears the flag, so several refresh callbacks between two calls give a single true.
bool GlfwWindow::TakeRedrawRequest() { return std::exchange(redraw_, false); }

// Compares the combined state before and after, so overlapping causes notify once. Iconifying
// suspends; losing the focus after that changes nothing; restoring the window without the focus
// keeps it suspended, and only the focus coming back resumes it.
void GlfwWindow::SetLifecycle(bool iconified, bool focused) {
    const bool was = Suspended();
    iconified_ = iconified;
    focused_ = focused;
    if (Suspended() != was) NotifySuspended(Suspended());
}

void GlfwWindow::OnIconify(GLFWwindow* window, int iconified) {
    auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window));
    self->SetLifecycle(iconified == GLFW_TRUE, self->focused_);
}

void GlfwWindow::OnFocus(GLFWwindow* window, int focused) {
    auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window));
    // When focus is not to suspend, the event is dropped and focused_ keeps its initial true,
    // leaving iconifying as the only cause.
    if (self->focusSuspends_) self->SetLifecycle(self->iconified_, focused == GLFW_TRUE);
}

void GlfwWindow::OnRefresh(GLFWwindow* window) {
    static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window))->redraw_ = true;
}

int GlfwWindow::FramebufferWidth() const {
    int w = 0, h = 0;
    glfwGetFramebufferSize(window_, &w, &h);
    return w;
}

int GlfwWindow::FramebufferHeight() const {
    int w = 0, h = 0;
    glfwGetFramebufferSize(window_, &w, &h);
    return h;
}

void GlfwWindow::SwapBuffers() {
    glfwSwapBuffers(window_);
    if (!paced_) return;
    // The clock is read after the swap, so time the driver spent blocking in it is already
    // counted.
    const double wait = pacer_.AfterSwap(glfwGetTime());
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void GlfwWindow::UpdateRefreshRate() {
    GLFWmonitor* monitor = glfwGetWindowMonitor(window_);
    // A windowed window has no monitor of its own in GLFW, hence the primary one. Without a
    // monitor or video mode the pacer is given 0.0.
    if (!monitor) monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    pacer_.SetRefreshRate(mode ? mode->refreshRate : 0.0);
}

void GlfwWindow::SetIcon(const engine::Texture& icon) {
    const auto size = static_cast<std::size_t>(icon.Width()) * static_cast<std::size_t>(icon.Height()) * 4;
    icon.RestorePixels();
    // GLFW takes no length and reads width * height * 4 bytes, so the data must match exactly:
    // 16384 bytes for 64x64. Otherwise the window keeps the icon it has.
    if (icon.Width() <= 0 || icon.Height() <= 0 || icon.Pixels().size() != size) return;
    // GLFW copies the pixels and wants them writable; the texture's stay shared and constant.
    std::vector<unsigned char> pixels(icon.Pixels().begin(), icon.Pixels().end());
    GLFWimage image{icon.Width(), icon.Height(), pixels.data()};
    glfwSetWindowIcon(window_, 1, &image);
}

double GlfwWindow::TimeSeconds() const { return glfwGetTime(); }

void GlfwWindow::SetTitle(const std::string& title) { glfwSetWindowTitle(window_, title.c_str()); }

void GlfwWindow::Focus() { glfwFocusWindow(window_); }

void GlfwWindow::RequestClose() { glfwSetWindowShouldClose(window_, GLFW_TRUE); }

void GlfwWindow::SetFullscreen(bool fullscreen) {
    // Also protects the saved rectangle: entering fullscreen twice would overwrite it with the
    // fullscreen one.
    if (fullscreen == fullscreen_) return;
    if (fullscreen) {
        GLFWmonitor* monitor = glfwGetPrimaryMonitor();
        const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
        if (!mode) {
            engine::Log::Warning("Fullscreen is not available: no monitor");
            // fullscreen_ stays false here, so a later request tries again.
            return;
        }
        // Saved before the switch, because afterwards the window reports its fullscreen place and
        // size. Leaving fullscreen restores these four values.
        glfwGetWindowPos(window_, &windowedX_, &windowedY_);
        glfwGetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        // Asking for the monitor's current size and rate keeps its video mode as it is.
        glfwSetWindowMonitor(window_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    } else {
        glfwSetWindowMonitor(window_, nullptr, windowedX_, windowedY_, windowedWidth_, windowedHeight_, 0);
    }
    fullscreen_ = fullscreen;
    // The window may now belong to another monitor, so the pacing rate is read again.
    UpdateRefreshRate();
}

// Flips y in window units, then scales. With an 800x600 window and a 1600x1200 framebuffer both
// ratios are 2, so (100, 50) becomes (200, (600 - 50) * 2) = (200, 1100). A window size of zero
// falls back to a ratio of 1.
engine::Vec2 GlfwWindow::ToFramebuffer(double windowX, double windowY) const {
    int windowWidth = 0, windowHeight = 0, fbWidth = 0, fbHeight = 0;
    glfwGetWindowSize(window_, &windowWidth, &windowHeight);
    glfwGetFramebufferSize(window_, &fbWidth, &fbHeight);
    // The ratio covers HiDPI screens where the framebuffer has more pixels than the window.
    const double sx = windowWidth > 0 ? static_cast<double>(fbWidth) / windowWidth : 1.0;
    const double sy = windowHeight > 0 ? static_cast<double>(fbHeight) / windowHeight : 1.0;
    return {static_cast<float>(windowX * sx), static_cast<float>((windowHeight - windowY) * sy)};
}

void GlfwWindow::OnMouseButton(GLFWwindow* window, int button, int action, int) {
    if (button != GLFW_MOUSE_BUTTON_LEFT || action == GLFW_REPEAT) return;
    auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window));
    double x = 0.0, y = 0.0;
    // The button callback carries no position, so the cursor is asked for it.
    glfwGetCursorPos(window, &x, &y);
    engine::InputEvent e;
    e.kind = action == GLFW_PRESS ? engine::InputEvent::Kind::PointerDown : engine::InputEvent::Kind::PointerUp;
    e.pointerId = 0;
    e.position = self->ToFramebuffer(x, y);
    self->pending_.push_back(e);
}

// Moves are queued whether or not the button is held.
void GlfwWindow::OnCursorPos(GLFWwindow* window, double x, double y) {
    auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window));
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::PointerMove;
    e.pointerId = 0;
    e.position = self->ToFramebuffer(x, y);
    self->pending_.push_back(e);
}

void GlfwWindow::OnKey(GLFWwindow* window, int key, int, int action, int) {
    // Keys GLFW cannot name all share one code and could not be told apart.
    if (action == GLFW_REPEAT || key == GLFW_KEY_UNKNOWN) return;
    auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window));
    // GLFW's key codes are the ones engine::Keys uses, so they pass through unchanged.
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::Key;
    e.key = key;
    e.pressed = action == GLFW_PRESS;
    self->pending_.push_back(e);
    // The F11 event is queued as well, so the feed still gets it. Only the press toggles;
    // otherwise the release would switch straight back.
    if (key == GLFW_KEY_F11 && action == GLFW_PRESS) self->SetFullscreen(!self->fullscreen_);
}

}  // namespace backends
