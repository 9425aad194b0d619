/*
 * Plays one clip at a time as a small state machine: Play sets the current clip and resets its
 * time, Advance moves that time, poses the object and fires the events passed, and Stop clears it.
 * Event handlers can re-enter this component or destroy it in the middle of a frame. The play_
 * counter therefore changes with each successful Play and each Stop, and the code that runs
 * handlers compares it with a saved copy before going on.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
// Passes a single frame may cover when a short looping clip meets a long frame.
constexpr float kMaxPassesPerFrame = 64.0f;
}  // namespace

// The check on current_ keeps a clip that was playing when the component was disabled: it carries
// on from its old time, since OnDisable clears neither.
void Animation::OnEnable() {
    if (Engine* engine = Engine::TryCurrent()) engine->Animations().Register(this);
    if (playAutomatically && clip && !current_) Play();
}

void Animation::OnDisable() {
    if (system_) system_->Unregister(this);
}

bool Animation::Play() {
    if (!clip) {
        Log::Warning(fmt::format("Animation on '{}' has no default clip", name()));
        return false;
    }
    current_ = clip;
    time_ = 0.0f;
    // Lets an event at time 0 fire; later frames exclude their start time.
    firstFrame_ = true;
    // Comparing clips would not reveal a handler restarting the same clip, but the new number
    // does.
    ++play_;
    return true;
}

bool Animation::Play(const std::string& clipName) {
    auto found = GetClip(clipName);
    if (!found) {
        Log::Warning(fmt::format("Animation on '{}' has no clip named '{}'", name(), clipName));
        return false;
    }
    current_ = std::move(found);
    time_ = 0.0f;
    firstFrame_ = true;
    ++play_;
    return true;
}

void Animation::Stop() {
    current_ = nullptr;
    time_ = 0.0f;
    ++play_;
}

void Animation::Stop(const std::string& clipName) {
    if (IsPlaying(clipName)) Stop();
}

bool Animation::IsPlaying(const std::string& clipName) const { return current_ && current_->name == clipName; }

// The clamp keeps time from running backwards, which the (from, to] event test relies on. Speeds
// are stored by name, so one can be set before its clip is added; 0 freezes the clip.
void Animation::SetSpeed(const std::string& clipName, float speed) { speeds_[clipName] = std::max(speed, 0.0f); }

float Animation::GetSpeed(const std::string& clipName) const {
    auto it = speeds_.find(clipName);
    return it == speeds_.end() ? 1.0f : it->second;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> added) {
    if (!added) return;
    for (auto& c : clips)
        if (c && c->name == added->name) {
            // If the replaced clip is playing, it plays on, because current_ holds its own
            // reference.
            c = std::move(added);
            return;
        }
    clips.push_back(std::move(added));
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& clipName) const {
    // The default clip wins over a clip of the same name in the list.
    if (clip && clip->name == clipName) return clip;
    for (auto& c : clips)
        if (c && c->name == clipName) return c;
    return nullptr;
}

void Animation::Advance(float deltaSeconds) {
    if (!current_ || !gameObject()) return;
    // Handlers may stop us, play another clip or destroy us: hold on to what we need.
    const Ref<Animation> self(this);
    const std::shared_ptr<AnimationClip> playing = current_;
    const std::uint64_t play = play_;
    const bool first = firstFrame_;
    const float from = time_;
    float to = from + deltaSeconds * GetSpeed(playing->name);
    const bool ends = playing->wrapMode == WrapMode::Once && to >= playing->length;
    // Trimming to the end poses the object exactly there and still fires events at the end: with
    // length 1, 0.98 s plus 0.05 s becomes 1, not 1.03.
    if (ends) to = playing->length;
    firstFrame_ = false;
    // Stored before any handler runs, so a Play called from an event is not overwritten with this
    // frame's time.
    time_ = to;

    // Sampling comes first, so handlers see the object in this frame's pose.
    playing->Sample(*gameObject(), playing->LocalTime(to));
    FireEvents(*playing, from, to, first);
    // self is tested before play_, since a handler may have destroyed this component. A changed
    // play_ means a newer play that must not be stopped.
    if (ends && self && play_ == play) Stop();
}

// A failed call is only logged, and the remaining events still fire.
bool Animation::CallEvent(const AnimationClip& played, const AnimationEvent& event, const Ref<Animation>& self,
                          std::uint64_t play) {
    std::string error;
    if (!TypeRegistry::Instance().Invoke(*gameObject(), event.function, event.argument, error))
        Log::Warning(fmt::format("Animation event '{}' at {} s of clip '{}' on '{}': {}", event.function, event.time,
                                 played.name, name(), error));
    return self && play_ == play;
}

void Animation::FireEvents(const AnimationClip& played, float from, float to, bool first) {
    if (played.events.empty()) return;
    const Ref<Animation> self(this);
    const std::uint64_t play = play_;
    // An occurrence at `at` seconds of play fires once: in the frame whose (from, to] holds it.
    auto due = [&](float at) { return (first ? at >= from : at > from) && at <= to; };
    const float length = played.length;
    const bool looping = played.wrapMode == WrapMode::Loop || played.wrapMode == WrapMode::PingPong;

    // Without repeats, event times are play times. A looping clip of zero length also comes here,
    // which avoids dividing by zero below.
    if (!looping || length <= 0.0f) {
        for (const auto& e : played.events)
            if (due(e.time) && !CallEvent(played, e, self, play)) return;
        return;
    }
    // Pass k of a looping clip covers play time [k * length, (k + 1) * length]. One pass either
    // side of the frame guards against rounding in the division.
    const float lastPass = std::floor(to / length) + 1.0f;
    // The cap keeps the latest passes and drops the events of earlier ones. With a length of 1/64
    // s and a frame from 0 to 2 s, lastPass is 129 and firstPass is 65.
    const float firstPass = std::max({0.0f, std::floor(from / length) - 1.0f, lastPass - kMaxPassesPerFrame});
    const bool pingPong = played.wrapMode == WrapMode::PingPong;
    const auto count = static_cast<std::ptrdiff_t>(played.events.size());
    for (float pass = firstPass; pass <= lastPass; pass += 1.0f) {
        const bool forward = !pingPong || std::fmod(pass, 2.0f) == 0.0f;
        for (std::ptrdiff_t n = 0; n < count; ++n) {
            // Events are sorted by time, so a backward pass walks them from the end to fire them
            // in play order.
            const AnimationEvent& e = played.events[static_cast<std::size_t>(forward ? n : count - 1 - n)];
            // Ping-pong turns at the ends: an event there belongs to the pass that reaches it.
            if (pingPong && pass > 0.0f && e.time == (forward ? 0.0f : length)) continue;
            // With length 2 and an event at 0.5, ping-pong gives 0.5 in pass 0, 3.5 in pass 1 and
            // 4.5 in pass 2.
            const float at = forward ? pass * length + e.time : (pass + 1.0f) * length - e.time;
            if (due(at) && !CallEvent(played, e, self, play)) return;
        }
    }
}

}  // namespace engine
