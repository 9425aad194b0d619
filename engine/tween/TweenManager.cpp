/*
 * Factories wrap a target, its accessors and an end value in a tween and append it to one shared
 * list; nothing moves until Update advances that list. Sequences and loose tweens share the list,
 * and a tween marked as inside a sequence is passed over by every loop and dropped at the end of
 * the next Update. Callbacks may append while a loop runs, so Update works by index and KillAll on
 * a copy.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {
constexpr Ease kDefaultEase = Ease::OutQuad;

// Asks at run time whether the colour's carrier is also an Object; if not, the result is null and
// the tween has no target for KillAll or PauseAll to match.
Object* AsObject(ColorTarget* c) { return dynamic_cast<Object*>(c); }
}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// The tween is killed at once and never added to tweens_, so Update does not see it. The returned
// pointer is not null, which lets a chain such as MoveX(t, 1, 2)->SetDelay(1) run when t is null.
std::shared_ptr<Tween> TweenManager::Nothing(const char* call) {
    Log::Warning(std::string("Tweens.") + call + ": no target");
    auto tween = std::make_shared<ValueTween<float>>(
        nullptr, [] { return 0.0f; }, [](const float&) {}, 0.0f, 0.0f, kDefaultEase);
    tween->Kill();
    return tween;
}

std::shared_ptr<Tween> TweenManager::Move(Transform* t, const Vec3& position, float duration) {
    if (!t) return Nothing("Move");
    return Add(std::make_shared<ValueTween<Vec3>>(
        t, [t] { return t->position(); }, [t](const Vec3& p) { t->SetPosition(p); }, position, duration, kDefaultEase));
}

std::shared_ptr<Tween> TweenManager::LocalMove(Transform* t, const Vec3& position, float duration) {
    if (!t) return Nothing("LocalMove");
    return Add(std::make_shared<ValueTween<Vec3>>(
        t, [t] { return t->localPosition(); }, [t](const Vec3& p) { t->SetLocalPosition(p); }, position, duration,
        kDefaultEase));
}

std::shared_ptr<Tween> TweenManager::AxisMove(Transform* t, int axis, float value, float duration, bool world,
                                              const char* call) {
    if (!t) return Nothing(call);
    auto get = [t, axis, world] { return (world ? t->position() : t->localPosition())[axis]; };
    auto set = [t, axis, world](const float& v) {
        // Reads the whole position afresh on every write and replaces one component, so MoveX and
        // MoveY can run together on one transform without undoing each other.
        Vec3 p = world ? t->position() : t->localPosition();
        p[axis] = v;
        if (world)
            t->SetPosition(p);
        else
            t->SetLocalPosition(p);
    };
    return Add(std::make_shared<ValueTween<float>>(t, get, set, value, duration, kDefaultEase));
}

std::shared_ptr<Tween> TweenManager::MoveX(Transform* t, float x, float d) {
    return AxisMove(t, 0, x, d, true, "MoveX");
}
std::shared_ptr<Tween> TweenManager::MoveY(Transform* t, float y, float d) {
    return AxisMove(t, 1, y, d, true, "MoveY");
}
std::shared_ptr<Tween> TweenManager::MoveZ(Transform* t, float z, float d) {
    return AxisMove(t, 2, z, d, true, "MoveZ");
}
std::shared_ptr<Tween> TweenManager::LocalMoveX(Transform* t, float x, float d) {
    return AxisMove(t, 0, x, d, false, "LocalMoveX");
}
std::shared_ptr<Tween> TweenManager::LocalMoveY(Transform* t, float y, float d) {
    return AxisMove(t, 1, y, d, false, "LocalMoveY");
}
std::shared_ptr<Tween> TweenManager::LocalMoveZ(Transform* t, float z, float d) {
    return AxisMove(t, 2, z, d, false, "LocalMoveZ");
}

std::shared_ptr<Tween> TweenManager::Rotate(Transform* t, const Vec3& eulerDegrees, float duration) {
    if (!t) return Nothing("Rotate");
    return Add(std::make_shared<RotationTween>(t, eulerDegrees, true, duration, kDefaultEase));
}

std::shared_ptr<Tween> TweenManager::Rotate(Transform* t, const Quat& rotation, float duration) {
    if (!t) return Nothing("Rotate");
    return Add(std::make_shared<RotationTween>(t, rotation, true, duration, kDefaultEase));
}

std::shared_ptr<Tween> TweenManager::LocalRotate(Transform* t, const Vec3& eulerDegrees, float duration) {
    if (!t) return Nothing("LocalRotate");
    return Add(std::make_shared<RotationTween>(t, eulerDegrees, false, duration, kDefaultEase));
}

std::shared_ptr<Tween> TweenManager::LocalRotate(Transform* t, const Quat& rotation, float duration) {
    if (!t) return Nothing("LocalRotate");
    return Add(std::make_shared<RotationTween>(t, rotation, false, duration, kDefaultEase));
}

std::shared_ptr<Tween> TweenManager::Scale(Transform* t, const Vec3& scale, float duration) {
    if (!t) return Nothing("Scale");
    return Add(std::make_shared<ValueTween<Vec3>>(
        t, [t] { return t->localScale(); }, [t](const Vec3& s) { t->SetLocalScale(s); }, scale, duration,
        kDefaultEase));
}

std::shared_ptr<Tween> TweenManager::Scale(Transform* t, float uniformScale, float duration) {
    return Scale(t, Vec3(uniformScale), duration);
}

std::shared_ptr<Tween> TweenManager::ColorTo(ColorTarget* c, const Color& color, float duration) {
    if (!c) return Nothing("ColorTo");
    return Add(std::make_shared<ValueTween<Color>>(
        AsObject(c), [c] { return c->GetColor(); }, [c](const Color& v) { c->SetColor(v); }, color, duration,
        kDefaultEase));
}

std::shared_ptr<Tween> TweenManager::FadeTo(ColorTarget* c, float alpha, float duration) {
    if (!c) return Nothing("FadeTo");
    // The setter starts from the current colour, so red, green and blue changed elsewhere while
    // the fade runs are kept.
    return Add(std::make_shared<ValueTween<float>>(
        AsObject(c), [c] { return c->GetColor().a; }, [c](const float& a) { c->SetColor(c->GetColor().WithAlpha(a)); },
        alpha, duration, kDefaultEase));
}

std::shared_ptr<Tween> TweenManager::FloatTo(Object* target, std::function<float()> get, std::function<void(float)> set,
                                             float end, float duration) {
    // Only empty functions are refused; a null target is valid here and gives a tween that no
    // object's destruction ends.
    if (!get || !set) return Nothing("FloatTo");
    return Add(std::make_shared<ValueTween<float>>(
        target, std::move(get), [set = std::move(set)](const float& v) { set(v); }, end, duration, kDefaultEase));
}

std::shared_ptr<Tween> TweenManager::Vec3To(Object* target, std::function<Vec3()> get,
                                            std::function<void(const Vec3&)> set, const Vec3& end, float duration) {
    if (!get || !set) return Nothing("Vec3To");
    return Add(std::make_shared<ValueTween<Vec3>>(target, std::move(get), std::move(set), end, duration, kDefaultEase));
}

std::shared_ptr<Tween> TweenManager::ColorTo(Object* target, std::function<Color()> get,
                                             std::function<void(const Color&)> set, const Color& end, float duration) {
    if (!get || !set) return Nothing("ColorTo");
    return Add(
        std::make_shared<ValueTween<Color>>(target, std::move(get), std::move(set), end, duration, kDefaultEase));
}

std::shared_ptr<TweenSequence> TweenManager::Sequence() { return Add(std::make_shared<TweenSequence>()); }

int TweenManager::KillAll(Object* target, bool complete) {
    // Sequences and ownerless tweens have a null Target(), so without this test a null argument
    // would match and kill them all.
    if (!target) return 0;
    int killed = 0;
    // Completing may run callbacks that add tweens: walk a copy.
    const auto tweens = tweens_;
    for (const auto& t : tweens) {
        // Liveness is tested inside the loop because a callback run by an earlier Kill may have
        // ended a later tween. Tweens in a sequence are reached through that sequence's KillNested
        // instead.
        if (t->inSequence_ || !t->IsLive()) continue;
        killed += t->KillNested(target, complete);
        if (t->Target() == target) {
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

// Uses Involves where KillAll compares targets: a sequence with three live tweens on the target is
// paused as a whole and counts as one, while KillAll counts the three.
int TweenManager::PauseAll(Object* target) {
    int count = 0;
    for (const auto& t : tweens_)
        if (target && !t->inSequence_ && t->IsLive() && t->Involves(target)) {
            t->Pause();
            ++count;
        }
    return count;
}

int TweenManager::PlayAll(Object* target) {
    int count = 0;
    for (const auto& t : tweens_)
        if (target && !t->inSequence_ && t->IsLive() && t->Involves(target)) {
            t->Play();
            ++count;
        }
    return count;
}

// Filters the list because tweens that have ended stay in it until the next Update removes them.
std::size_t TweenManager::Count() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->inSequence_ && t->IsLive(); }));
}

void TweenManager::Update(float deltaSeconds) {
    // Tweens created by callbacks during this update start with the next one.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The shared_ptr is copied out by index because a callback that creates a tween can make
        // push_back reallocate tweens_, which would invalidate a reference or iterator. The index
        // stays in range because nothing is erased before the loop ends.
        std::shared_ptr<Tween> t = tweens_[i];
        if (t->inSequence_) continue;
        if (!t->paused_)
            t->Advance(deltaSeconds);
        else if (!t->IsActive())
            t->Kill();  // paused, and its target is gone: nobody can resume it
    }
    // Sweeping after the loop keeps the indices above valid and also removes tweens that callbacks
    // killed. The order of the remaining tweens is kept, so they go on being advanced in the order
    // they were added.
    std::erase_if(tweens_, [](const auto& t) { return t->inSequence_ || !t->IsLive(); });
}

}  // namespace engine
