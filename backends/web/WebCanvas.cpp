/*
 * Turns browser callbacks into engine input events and keeps a WebGL 2 canvas sized to the page.
 * Emscripten calls the static thunks, which forward to the canvas object passed as user data; the
 * handlers translate each event and append it to one pending queue. PollEvents refits the canvas,
 * then hands that queue to the engine in arrival order. The back gesture takes a separate route,
 * from a page listener through an exported C function and a global pointer to the live canvas.
 */
#include "backends/web/WebCanvas.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstring>

// The back gesture pops a history entry we keep pushed; it becomes the back key, and the page stays
// where it is.
// clang-format off
EM_JS(void, TrapBackGesture, (), {
    if (!history.state || !history.state.kilnvale) history.pushState({kilnvale: 1}, "");
    window.addEventListener("popstate", function() {
        // The pop has just used up the trapped entry, so a new one goes in before the game hears
        // of it; without it the next back gesture would leave the page.
        history.pushState({kilnvale: 1}, "");
        Module["_kilnvale_back"]();
    });
});
// clang-format on

namespace backends {
namespace {

// The page's popstate listener carries no user pointer, so the exported back function finds the
// canvas here. Set by the constructor, cleared by the destructor.
WebCanvas* gCanvas = nullptr;

}  // namespace

// The first size query only tests that the selector matches an element; FitToPage measures again
// once the object exists. On either failure the reason goes into error and no context is left
// behind.
std::unique_ptr<WebCanvas> WebCanvas::Create(const std::string& selector, std::string& error) {
    double cssWidth = 0.0, cssHeight = 0.0;
    if (emscripten_get_element_css_size(selector.c_str(), &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) {
        error = "the page has no canvas '" + selector + "'";
        return nullptr;
    }
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // The renderer draws into targets of its own (multisampled where it pays) and copies to the page.
    attributes.alpha = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;
    attributes.premultipliedAlpha = EM_FALSE;
    // The buffer's content is undefined once the browser has shown it, so a frame can't build on
    // the pixels of the one before.
    attributes.preserveDrawingBuffer = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector.c_str(), &attributes);
    // Valid handles are positive; zero and negative values are failures.
    if (context <= 0) {
        error = "this browser offers no WebGL 2 on this device";
        return nullptr;
    }
    // OpenWeb relies on this: its rasteriser check and the renderer it creates next both use the
    // current context.
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<WebCanvas> canvas(new WebCanvas(selector, static_cast<long>(context)));
    // The sizes start at 1 x 1, so this gives callers the real framebuffer size before the first
    // PollEvents.
    canvas->FitToPage();
    return canvas;
}

WebCanvas::WebCanvas(std::string selector, long context) : selector_(std::move(selector)), context_(context) {
    const char* target = selector_.c_str();
    emscripten_set_touchstart_callback(target, this, EM_TRUE, TouchThunk);
    emscripten_set_touchmove_callback(target, this, EM_TRUE, TouchThunk);
    emscripten_set_touchend_callback(target, this, EM_TRUE, TouchThunk);
    emscripten_set_touchcancel_callback(target, this, EM_TRUE, TouchThunk);
    emscripten_set_mousedown_callback(target, this, EM_TRUE, MouseThunk);
    // Moves and the release are heard on the whole page: a drag may leave the canvas.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, MouseThunk);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, MouseThunk);
    // Keys are heard on the window because a canvas doesn't take keyboard focus by default.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, KeyThunk);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, KeyThunk);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, VisibilityThunk);
    EmscriptenVisibilityChangeEvent visibility;
    // The callback reports only changes, so a page that is already hidden at start has to be
    // asked.
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) hidden_ = visibility.hidden;
    gCanvas = this;
    TrapBackGesture();
}

// Each callback holds this object's raw pointer, so every registration made in the constructor
// needs its matching removal here. The context goes last, and whatever draws with it must be gone
// already, as WebPlatform's destructor arranges.
WebCanvas::~WebCanvas() {
    const char* target = selector_.c_str();
    emscripten_set_touchstart_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousedown_callback(target, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
    if (gCanvas == this) gCanvas = nullptr;
    emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
}

// Runs on every poll, so resizes and zoom changes are picked up without a resize callback. For
// example, 412 CSS pixels at a ratio of 2.625 give 1081.5, rounded to 1082.
void WebCanvas::FitToPage() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
    // A failed query leaves zeros; the floor of 1 keeps later conversions from working with an
    // empty canvas.
    cssWidth_ = std::max(1.0, cssWidth);
    cssHeight_ = std::max(1.0, cssHeight);
    // One drawing-buffer pixel per device pixel keeps text and edges sharp.
    const double ratio = std::max(1.0, emscripten_get_device_pixel_ratio());
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth_ * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight_ * ratio)));
    // Setting a canvas's size clears and reallocates its drawing buffer even when the numbers are
    // the same, so it happens only on a change.
    if (width != width_ || height != height_) {
        emscripten_set_canvas_element_size(selector_.c_str(), width, height);
        width_ = width;
        height_ = height;
    }
}

bool WebCanvas::PollEvents(engine::InputFeed& feed) {
    FitToPage();
    for (const auto& e : pending_) feed.PushFromSurface(e);
    pending_.clear();
    return true;
}

double WebCanvas::TimeSeconds() const { return emscripten_get_now() / 1000.0; }

void WebCanvas::SetTitle(const std::string& title) { emscripten_set_window_title(title.c_str()); }

// Uses the sizes of the latest FitToPage, so an event is converted when it arrives, not when it is
// polled.
engine::Vec2 WebCanvas::ToFramebuffer(long cssX, long cssY) const {
    return CanvasToFramebuffer(static_cast<double>(cssX), static_cast<double>(cssY), cssWidth_, cssHeight_, width_,
                               height_);
}

void WebCanvas::OnTouch(int eventType, const EmscriptenTouchEvent& e) {
    for (int i = 0; i < e.numTouches; ++i) {
        const EmscriptenTouchPoint& t = e.touches[i];
        // The list also holds fingers that did nothing. With one finger resting and a second
        // landing, only the second may produce a PointerDown.
        if (!t.isChanged) continue;
        engine::InputEvent event;
        event.position = ToFramebuffer(t.targetX, t.targetY);
        if (eventType == EMSCRIPTEN_EVENT_TOUCHSTART) {
            event.kind = engine::InputEvent::Kind::PointerDown;
            event.pointerId = touches_.Begin(t.identifier);
        } else if (eventType == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            const auto id = touches_.Find(t.identifier);
            // A finger released by EndAll when the page was hidden has no number any more, so its
            // late moves are dropped.
            if (!id) continue;
            event.kind = engine::InputEvent::Kind::PointerMove;
            event.pointerId = *id;
        } else {
            // A cancelled touch (the system took the gesture) ends where it was, as a lifted one.
            const auto id = touches_.End(t.identifier);
            if (!id) continue;
            event.kind = engine::InputEvent::Kind::PointerUp;
            event.pointerId = *id;
        }
        if (event.pointerId == 0) lastPosition_ = event.position;
        pending_.push_back(event);
    }
}

void WebCanvas::OnMouse(int eventType, const EmscriptenMouseEvent& e) {
    // While a finger is down, touch 0 is the finger's.
    if (!touches_.Empty() || e.button != 0) return;
    engine::InputEvent event;
    event.pointerId = 0;
    // The canvas fills the viewport from its top-left corner, so page and canvas points agree.
    event.position = ToFramebuffer(e.clientX, e.clientY);
    if (eventType == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        event.kind = engine::InputEvent::Kind::PointerDown;
        mouseDown_ = true;
    } else if (eventType == EMSCRIPTEN_EVENT_MOUSEUP) {
        // Releases are heard page-wide, so one whose press never reached the canvas is ignored.
        if (!mouseDown_) return;
        event.kind = engine::InputEvent::Kind::PointerUp;
        mouseDown_ = false;
    } else {
        event.kind = engine::InputEvent::Kind::PointerMove;
    }
    lastPosition_ = event.position;
    pending_.push_back(event);
}

bool WebCanvas::OnKey(int eventType, const EmscriptenKeyboardEvent& e) {
    int key = 0;
    if (std::strcmp(e.key, "Escape") == 0)
        key = engine::Keys::Escape;
    else if (std::strcmp(e.key, " ") == 0)
        key = engine::Keys::Space;
    // Zero means a key the game doesn't use, left to the browser. An auto-repeat queues nothing
    // but is still claimed, so holding Space sends one press and doesn't scroll the page.
    if (!key || e.repeat) return key != 0;
    engine::InputEvent event;
    event.kind = engine::InputEvent::Kind::Key;
    event.key = key;
    event.pressed = eventType == EMSCRIPTEN_EVENT_KEYDOWN;
    pending_.push_back(event);
    return true;
}

// The gesture has no release of its own, so press and release are queued together for the next
// PollEvents.
void WebCanvas::PushBack() {
    engine::InputEvent event;
    event.kind = engine::InputEvent::Kind::Key;
    event.key = engine::Keys::Back;
    event.pressed = true;
    pending_.push_back(event);
    event.pressed = false;
    pending_.push_back(event);
}

void WebCanvas::OnVisibility(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (hidden) {
        // Fingers on a hidden page never report their end: they are lifted where they were.
        for (int id : touches_.EndAll()) {
            engine::InputEvent up;
            up.kind = engine::InputEvent::Kind::PointerUp;
            up.pointerId = id;
            up.position = lastPosition_;
            pending_.push_back(up);
        }
        if (mouseDown_) {
            engine::InputEvent up;
            up.kind = engine::InputEvent::Kind::PointerUp;
            up.position = lastPosition_;
            pending_.push_back(up);
        }
        // A release that arrives after this is then ignored by OnMouse, so the press doesn't end
        // twice.
        mouseDown_ = false;
    }
    // Comes after the lifts are queued and hidden_ is updated, so a listener that asks Suspended()
    // sees the new state.
    NotifySuspended(hidden);
}

int WebCanvas::TouchThunk(int eventType, const EmscriptenTouchEvent* e, void* self) {
    static_cast<WebCanvas*>(self)->OnTouch(eventType, *e);
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

int WebCanvas::MouseThunk(int eventType, const EmscriptenMouseEvent* e, void* self) {
    static_cast<WebCanvas*>(self)->OnMouse(eventType, *e);
    // Only the press is claimed; moves and releases come from the whole page and keep their
    // default handling there.
    return eventType == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

int WebCanvas::KeyThunk(int eventType, const EmscriptenKeyboardEvent* e, void* self) {
    return static_cast<WebCanvas*>(self)->OnKey(eventType, *e) ? EM_TRUE : EM_FALSE;
}

int WebCanvas::VisibilityThunk(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    static_cast<WebCanvas*>(self)->OnVisibility(e->hidden);
    return EM_FALSE;
}

}  // namespace backends

// Called only from JavaScript: C linkage keeps the name the page looks up, and
// EMSCRIPTEN_KEEPALIVE stops the linker from dropping it. The popstate listener outlives the
// canvas, hence the null check.
extern "C" EMSCRIPTEN_KEEPALIVE void kilnvale_back() {
    if (backends::gCanvas) backends::gCanvas->PushBack();
}
