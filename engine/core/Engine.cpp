/*
 * Owns the game's services and advances them one frame at a time. Tick maps input, runs the UI,
 * components and services, then flushes queued destruction before it draws, so a picture never
 * includes objects destroyed that frame. Engines on a thread form a chain through the current
 * pointer, while the renderer and audio device are borrowed and outlive them.
 */
#include "engine/core/Engine.h"

#include <cassert>
#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/RoutineRunner.h"
#include "engine/anim/TimerService.h"
#include "engine/core/AllocatorTuning.h"
#include "engine/physics/Physics.h"
#include "engine/render/FrameBuilder.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
thread_local Engine* current = nullptr;
}

Engine::Engine(const EngineOptions& options)
    : renderer_(options.renderer),
      audio_(options.audio),
      surfaceWidth_(options.screenWidth),
      surfaceHeight_(options.screenHeight),
      viewAspect_(options.viewAspect),
      view_(FitScreenView(options.screenWidth, options.screenHeight, options.viewAspect)),
      canQuit_(options.canQuit),
      drewOnce_(options.pictureShown) {
    // Remembers the engine this one replaces; the destructor puts it back, so nested engines must
    // be destroyed in reverse order of creation.
    previous_ = current;
    current = this;
    scenes_ = std::make_unique<SceneManager>();
    physics_ = std::make_unique<Physics>();
    timers_ = std::make_unique<TimerService>();
    routines_ = std::make_unique<RoutineRunner>();
    tweens_ = std::make_unique<TweenManager>();
    animations_ = std::make_unique<AnimationSystem>();
    ui_ = std::make_unique<UiSystem>();
    frameBuilder_ = std::make_unique<FrameBuilder>();
}

Engine::~Engine() {
    // Scenes first: their components' OnDestroy may still talk to the services below.
    scenes_.reset();
    // The rest goes in reverse order of construction.
    frameBuilder_.reset();
    ui_.reset();
    animations_.reset();
    tweens_.reset();
    routines_.reset();
    timers_.reset();
    physics_.reset();
    // The backends outlive engines (a restart makes a new one): nothing of this one stays there.
    if (renderer_) renderer_->ReleaseCachedResources();
    if (audio_) audio_->ReleaseCachedResources();
    current = previous_;
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

Engine* Engine::TryCurrent() { return current; }

void Engine::SetScreenSize(int width, int height) {
    surfaceWidth_ = width;
    surfaceHeight_ = height;
    // Surface size and aspect are both kept, so either setter can refit the view without the
    // other's value.
    view_ = FitScreenView(surfaceWidth_, surfaceHeight_, viewAspect_);
}

void Engine::SetViewAspect(float aspect) {
    viewAspect_ = aspect;
    view_ = FitScreenView(surfaceWidth_, surfaceHeight_, viewAspect_);
}

void Engine::Suspend() {
    // A flag, not a counter: repeated calls do nothing, and one Resume ends any number of
    // Suspends.
    if (suspended_) return;
    suspended_ = true;
    if (audio_) audio_->SetPaused(true);
}

void Engine::Resume() {
    if (!suspended_) return;
    suspended_ = false;
    if (audio_) audio_->SetPaused(false);
}

void Engine::Redraw() {
    // Works while suspended or with drawing off, and leaves DrewLastTick as it was.
    if (renderer_) renderer_->Render(BuildRenderFrame());
}

void Engine::Tick(float deltaSeconds, float realDeltaSeconds) {
    if (suspended_) return;
    time_.unscaledDeltaTime = realDeltaSeconds;
    // Only game time is scaled: at timeScale 0.5, a delta of 0.02 advances time by 0.01, while the
    // real-time clock takes the full real delta.
    time_.deltaTime = deltaSeconds * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.realtimeSinceStartup += realDeltaSeconds;
    ++time_.frameCount;
    const float dt = time_.deltaTime;
    drewLastTick_ = false;

    Step(1);
    input_.BeginFrame(surfaceInput_.Map(feed_.Take(), view_));
    Step(2);
    ui_->DispatchPointerEvents(input_);
    // Must follow the UI dispatch, which still needs the pointer, and precede the component
    // updates.
    if (worldInputBlocked_) input_.WithholdFromWorld();
    Step(3);
    UpdateComponents();
    physics_->UpdateTriggers();
    Step(4);
    if (framework_) framework_->FrameworkUpdate(dt, realDeltaSeconds);
    Step(5);
    timers_->Update(dt);
    routines_->Update(dt);
    Step(6);
    tweens_->Update(dt);
    Step(7);
    animations_->Update(dt);
    Step(8);
    FlushDestroyed();
    if (audio_) audio_->Update(realDeltaSeconds);
    // Compares change counts, so scenes changed during this tick count as well as those changed
    // since the last one.
    const bool inBetweenScenes = scenes_->Changes() != scenesAtLastTick_;
    scenesAtLastTick_ = scenes_->Changes();
    // What a scene leaves behind goes back to the system as it goes, and again once the next one
    // is first drawn: that frame uploads its pictures and lets their pixels go, and the renderer
    // drops what the scene before showed and this one does not.
    if (inBetweenScenes) {
        ReturnFreedMemory();
        trimAfterDraw_ = true;
    }
    // The very first picture is drawn even between scenes, unless pictureShown set drewOnce_ at
    // construction.
    if (renderer_ && drawing_ && (!inBetweenScenes || !drewOnce_)) {
        renderer_->Render(BuildRenderFrame());
        drewLastTick_ = drewOnce_ = true;
        // The flag survives ticks that draw nothing, so the second trim waits for the first frame
        // really drawn.
        if (std::exchange(trimAfterDraw_, false)) {
            renderer_->ReleaseUnusedResources();
            ReturnFreedMemory();
        }
    }
}

namespace {
void CollectActive(GameObject& object, std::vector<Ref<Component>>& out) {
    // An inactive or destroyed object hides its whole subtree; otherwise parents are listed before
    // their children.
    if (!object.activeSelf() || object.IsDestroyed()) return;
    for (auto& c : object.Components())
        if (c->enabled()) out.emplace_back(c.get());
    for (auto& child : object.children()) CollectActive(*child, out);
}
}  // namespace

void Engine::UpdateComponents() {
    // Hooks may create, disable or destroy components, so both passes walk a snapshot of
    // references and check each one again. All due starts run before the first Update, and a
    // component added meanwhile waits for the next frame.
    std::vector<Ref<Component>> active;
    for (Scene* scene : scenes_->Scenes())
        for (auto& root : scene->roots()) CollectActive(*root, active);
    for (auto& ref : active)
        if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) ComponentLifecycle::StartIfDue(*c);
    for (auto& ref : active)
        if (Component* c = ref.Get(); c && c->isActiveAndEnabled() && c->started()) ComponentLifecycle::RunUpdate(*c);
}

void Engine::Destroy(GameObject* object) {
    if (object && !object->IsDestroyed()) destroyObjects_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    // The transform is refused; it goes only with its object.
    if (component && component != component->transform()) destroyComponents_.emplace_back(component);
}

void Engine::DestroyImmediate(GameObject* object) {
    if (!object) return;
    // The tree is marked and its components destroyed while it is still attached; only then is it
    // unlinked, and owned frees it on return.
    object->MarkDestroyedTree();
    object->DestroyComponentsTree();
    std::unique_ptr<GameObject> owned;
    if (object->parent())
        owned = object->parent()->RemoveChildRaw(object);
    else if (object->scene())
        owned = object->scene()->RemoveRootRaw(object);
    // A detached object is owned elsewhere; its owner frees it.
}

void Engine::FlushDestroyed() {
    // Queues are moved out first, so a Destroy called from a hook lands in the emptied queue and
    // waits for the next flush instead of changing the list being walked.
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : components) {
        Component* c = ref.Get();
        // Skips a component that is already gone, such as one queued twice.
        if (!c || ComponentLifecycle::IsDestroyed(*c)) continue;
        ComponentLifecycle::Destroy(*c);
        GameObject* owner = c->gameObject();
        auto& list = const_cast<std::vector<std::unique_ptr<Component>>&>(owner->Components());
        // Erasing the owning pointer frees the component, so c must not be used after this.
        std::erase_if(list, [c](auto& p) { return p.get() == c; });
    }
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& ref : objects)
        if (GameObject* o = ref.Get()) DestroyImmediate(o);
}

RenderFrame Engine::BuildRenderFrame() {
    return frameBuilder_->Build(*scenes_, *ui_, view_, surfaceWidth_, surfaceHeight_);
}

}  // namespace engine
