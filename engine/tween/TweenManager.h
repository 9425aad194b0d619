#pragma once
// Creates and plays every tween (frame step 6). Each factory returns a tween that is already
// playing: it starts on the next Update, in game time, with an OutQuad ease unless told
// otherwise, and the manager lets go of it once it completes or is killed.
//
// Tweens hold their target weakly: when the transform or component is destroyed, its tweens stop
// without calling OnComplete. Callbacks may create, kill or pause tweens; new tweens wait for the
// next Update.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/ColorTarget.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

class Transform;

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Positions: world (Move*) or local (LocalMove*); the single-axis ones leave the others alone.
    std::shared_ptr<Tween> Move(Transform* t, const Vec3& position, float duration);
    std::shared_ptr<Tween> MoveX(Transform* t, float x, float duration);
    std::shared_ptr<Tween> MoveY(Transform* t, float y, float duration);
    std::shared_ptr<Tween> MoveZ(Transform* t, float z, float duration);
    std::shared_ptr<Tween> LocalMove(Transform* t, const Vec3& position, float duration);
    std::shared_ptr<Tween> LocalMoveX(Transform* t, float x, float duration);
    std::shared_ptr<Tween> LocalMoveY(Transform* t, float y, float duration);
    std::shared_ptr<Tween> LocalMoveZ(Transform* t, float z, float duration);

    // Rotations (see RotationTween.h): Euler degrees interpolate the angles, quaternions slerp.
    std::shared_ptr<Tween> Rotate(Transform* t, const Vec3& eulerDegrees, float duration);
    std::shared_ptr<Tween> Rotate(Transform* t, const Quat& rotation, float duration);
    std::shared_ptr<Tween> LocalRotate(Transform* t, const Vec3& eulerDegrees, float duration);
    std::shared_ptr<Tween> LocalRotate(Transform* t, const Quat& rotation, float duration);

    // Local scale.
    std::shared_ptr<Tween> Scale(Transform* t, const Vec3& scale, float duration);
    std::shared_ptr<Tween> Scale(Transform* t, float uniformScale, float duration);

    // Colours of anything that carries a ColorTarget (images, texts). The component is the
    // target; a ColorTarget that is no scene object must outlive its tweens.
    std::shared_ptr<Tween> ColorTo(ColorTarget* c, const Color& color, float duration);
    // Alpha only; red, green and blue stay as they are.
    std::shared_ptr<Tween> FadeTo(ColorTarget* c, float alpha, float duration);

    // Any value. `target` (may be none) ends the tween when destroyed and is what KillAll and
    // PauseAll match; get and set are only called while it lives.
    std::shared_ptr<Tween> FloatTo(Object* target, std::function<float()> get, std::function<void(float)> set,
                                   float end, float duration);
    std::shared_ptr<Tween> Vec3To(Object* target, std::function<Vec3()> get, std::function<void(const Vec3&)> set,
                                  const Vec3& end, float duration);
    std::shared_ptr<Tween> ColorTo(Object* target, std::function<Color()> get, std::function<void(const Color&)> set,
                                   const Color& end, float duration);

    // An empty sequence, playing from the next Update; fill it now.
    std::shared_ptr<TweenSequence> Sequence();

    // Kills every tween on `target`, also those inside sequences (the sequence plays on without
    // them). With `complete` each first jumps to its end and calls OnComplete. Returns how many.
    int KillAll(Object* target, bool complete = false);
    // Pauses (resumes) every tween on `target`, and every sequence holding a live tween on it:
    // a sequence has one clock. Returns how many.
    int PauseAll(Object* target);
    int PlayAll(Object* target);
    // Active tweens the manager plays (a sequence counts once, paused tweens count).
    std::size_t Count() const;

    // Frame step 6.
    void Update(float deltaSeconds);

private:
    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
        tweens_.push_back(tween);
        return tween;
    }
    // A tween that is already over, for calls without a target: callers may chain on it safely.
    std::shared_ptr<Tween> Nothing(const char* call);
    std::shared_ptr<Tween> AxisMove(Transform* t, int axis, float value, float duration, bool world, const char* call);

    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
