#pragma once
// The engine: scenes, input, physics, timers, routines, tweens, animation, UI, rendering and
// audio, advanced one frame at a time in a fixed order (see Tick).
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/ScreenView.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/SurfaceInputMapper.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Scene.h"

namespace engine {

class Physics;
class TimerService;
class RoutineRunner;
class TweenManager;
class AnimationSystem;
class UiSystem;
class FrameBuilder;

// The framework plugs its per-frame update in here (frame step 4).
class IFrameworkUpdate {
public:
    virtual ~IFrameworkUpdate() = default;
    virtual void FrameworkUpdate(float elapseSeconds, float realElapseSeconds) = 0;
};

struct EngineOptions {
    IRenderer* renderer = nullptr;  // none: nothing is drawn
    IAudioDevice* audio = nullptr;  // none: nothing is heard
    int screenWidth = 540;          // the surface drawn to (a window's framebuffer)
    int screenHeight = 960;
    float viewAspect = 0.0f;  // width / height the game is laid out for; 0: the whole surface
    // The platform lets the player quit the program from inside it (a desktop window can; a
    // browser tab or a phone app leaves that to the system).
    bool canQuit = false;
    // A picture of an earlier game is on the surface (an in-process restart): it stays until
    // this game has a scene to draw, instead of a blank frame.
    bool pictureShown = false;
};

class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this thread's game. There is one at a time.
    static Engine& Current();
    static Engine* TryCurrent();

    SceneManager& Scenes() { return *scenes_; }
    Time& GetTime() { return time_; }
    const Input& GetInput() const { return input_; }
    InputFeed& Feed() { return feed_; }
    Physics& GetPhysics() { return *physics_; }
    TimerService& Timers() { return *timers_; }
    RoutineRunner& Routines() { return *routines_; }
    TweenManager& Tweens() { return *tweens_; }
    AnimationSystem& Animations() { return *animations_; }
    UiSystem& Ui() { return *ui_; }
    IAudioDevice* Audio() const { return audio_; }
    IRenderer* Renderer() const { return renderer_; }

    // The game's screen: the part of the surface it is laid out in. Cameras, canvases and input
    // all measure in its pixels, so only the frame builder and the input mapping know the rest.
    int ScreenWidth() const { return view_.width; }
    int ScreenHeight() const { return view_.height; }
    const ScreenView& View() const { return view_; }
    int SurfaceWidth() const { return surfaceWidth_; }
    int SurfaceHeight() const { return surfaceHeight_; }
    // The size of the surface drawn to; the screen follows it.
    void SetScreenSize(int width, int height);
    // The shape the game is laid out for (width / height); 0 fills the surface.
    void SetViewAspect(float aspect);
    float ViewAspect() const { return viewAspect_; }

    void SetFrameworkUpdate(IFrameworkUpdate* framework) { framework_ = framework; }

    bool CanQuit() const { return canQuit_; }
    // While set, the UI still gets the pointer but components see no new press or move (a modal
    // screen over the world, such as a pause menu).
    void SetWorldInputBlocked(bool blocked) { worldInputBlocked_ = blocked; }
    bool WorldInputBlocked() const { return worldInputBlocked_; }

    // While the player cannot see the game (window minimised or unfocused, page hidden) it is
    // suspended: sound is paused and Tick does nothing, so no game time passes.
    void Suspend();
    void Resume();
    bool Suspended() const { return suspended_; }
    // Frames that run faster than they are shown skip drawing.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    // Whether the last Tick drew a picture to show. A tick whose scenes were made or unloaded
    // since the tick before keeps the last picture instead (once one was drawn): the old scene is gone, and the new
    // one's objects have not started, so its cameras are not yet in place.
    bool DrewLastTick() const { return drewLastTick_; }
    // Draws the current state again without advancing it (a suspended window asked to repaint).
    void Redraw();

    // One frame, in this order:
    //  1. input for this frame
    //  2. UI pointer events
    //  3. components: start hooks of newly active ones, then Update in hierarchy order
    //     (persistent objects first, then scenes in load order)
    //  4. framework update (events, procedures, state machines, forms, entities, loading, sound)
    //  5. timers and delayed routines due
    //  6. tweens
    //  7. animation sampling and animation events
    //  8. end-of-frame destruction; rendering when there is a renderer
    void Tick(float deltaSeconds, float realDeltaSeconds);
    void Tick(float deltaSeconds) { Tick(deltaSeconds, deltaSeconds); }

    // Destruction happens at the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Now, not at the end of the frame (tests and scene unloading).
    void DestroyImmediate(GameObject* object);

    // Builds this frame's render description (also usable headless, for tests).
    RenderFrame BuildRenderFrame();

    // A hook for tests: observes each frame step as it starts.
    std::function<void(int step)> onFrameStep;

private:
    void UpdateComponents();
    void FlushDestroyed();
    void Step(int step) {
        if (onFrameStep) onFrameStep(step);
    }

    std::unique_ptr<SceneManager> scenes_;
    Time time_;
    Input input_;
    InputFeed feed_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<TimerService> timers_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<AnimationSystem> animations_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<FrameBuilder> frameBuilder_;
    IFrameworkUpdate* framework_ = nullptr;
    IRenderer* renderer_ = nullptr;
    IAudioDevice* audio_ = nullptr;
    int surfaceWidth_;
    int surfaceHeight_;
    float viewAspect_;
    ScreenView view_;
    SurfaceInputMapper surfaceInput_;
    bool canQuit_ = false;
    bool worldInputBlocked_ = false;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    Engine* previous_ = nullptr;
    bool suspended_ = false;
    bool drawing_ = true;
    bool drewLastTick_ = false;
    bool drewOnce_ = false;
    bool trimAfterDraw_ = false;
    std::uint64_t scenesAtLastTick_ = 0;
};

}  // namespace engine
