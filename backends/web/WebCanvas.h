#pragma once
// The browser page as the game's window: a canvas filling the viewport with a WebGL 2 context,
// drawn at the device pixel ratio; fingers as touches (the first one down is touch 0), the mouse as
// touch 0, Escape as the Escape key and the browser's back gesture as the back key, a hidden page as
// suspended.
#include <memory>
#include <string>
#include <vector>

#include "backends/web/TouchIds.h"
#include "engine/core/Platform.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;
struct EmscriptenVisibilityChangeEvent;

namespace backends {

class WebCanvas : public engine::IWindow {
public:
    // nullptr with a one-line reason when the page has no such canvas or no WebGL 2.
    static std::unique_ptr<WebCanvas> Create(const std::string& selector, std::string& error);
    ~WebCanvas() override;
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    bool PollEvents(engine::InputFeed& feed) override;
    int FramebufferWidth() const override { return width_; }
    int FramebufferHeight() const override { return height_; }
    // The browser shows the frame when the animation callback returns.
    void SwapBuffers() override {}
    double TimeSeconds() const override;
    void SetTitle(const std::string& title) override;
    bool Suspended() const override { return hidden_; }

    // Called by the page when the player used the back gesture.
    void PushBack();

private:
    WebCanvas(std::string selector, long context);
    void FitToPage();
    engine::Vec2 ToFramebuffer(long cssX, long cssY) const;
    void OnTouch(int eventType, const EmscriptenTouchEvent& e);
    void OnMouse(int eventType, const EmscriptenMouseEvent& e);
    bool OnKey(int eventType, const EmscriptenKeyboardEvent& e);
    void OnVisibility(bool hidden);
    static int TouchThunk(int eventType, const EmscriptenTouchEvent* e, void* self);
    static int MouseThunk(int eventType, const EmscriptenMouseEvent* e, void* self);
    static int KeyThunk(int eventType, const EmscriptenKeyboardEvent* e, void* self);
    static int VisibilityThunk(int eventType, const EmscriptenVisibilityChangeEvent* e, void* self);

    std::string selector_;
    long context_ = 0;
    int width_ = 1, height_ = 1;
    double cssWidth_ = 1.0, cssHeight_ = 1.0;
    TouchIds touches_;
    bool mouseDown_ = false;
    engine::Vec2 lastPosition_{0.0f};
    bool hidden_ = false;
    std::vector<engine::InputEvent> pending_;
};

}  // namespace backends
