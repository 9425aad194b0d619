#pragma once
// Plays animation clips on its object, one at a time. Content fields: "clip" (the default clip),
// "clips" (more clips), "playAutomatically" (play the default clip whenever the component is
// enabled and nothing plays; default true). Clips are named by their own name.
//
// The AnimationSystem advances the playing clip each frame (step 7) while the component is
// enabled: time moves by dt times the clip's speed, the clip is sampled, then the events in
// (previous time, current time] fire (those at 0 on the first frame) by calling their method on
// this object's components. A Once clip stops after its end frame and the events at its end.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationSystem;

class Animation : public Component {
public:
    std::shared_ptr<AnimationClip> clip;                // the default clip
    std::vector<std::shared_ptr<AnimationClip>> clips;  // the others (the default may be here too)
    bool playAutomatically = true;

    // The default clip from its start; false (with a warning) without one.
    bool Play();
    // The named clip from its start, stopping whatever played; false (with a warning) when there
    // is no clip of that name.
    bool Play(const std::string& name);
    void Stop();
    // Stops only if this clip is the one playing.
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const { return current_ != nullptr; }
    // Playing speed of a clip (1 unless set); it stays across plays. Speeds below 0 count as 0.
    void SetSpeed(const std::string& name, float speed);
    float GetSpeed(const std::string& name) const;
    // Adds a clip, or replaces the one with the same name.
    void AddClip(std::shared_ptr<AnimationClip> added);
    std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
    std::shared_ptr<AnimationClip> DefaultClip() const { return clip; }
    // Seconds played of the current clip (before wrapping).
    float Time() const { return time_; }

    template <class B>
    static void Describe(B& t) {
        t.Field("clip", &Animation::clip)
            .Field("clips", &Animation::clips)
            .Field("playAutomatically", &Animation::playAutomatically);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    // One frame of the current clip (called by the AnimationSystem).
    void Advance(float deltaSeconds);
    void FireEvents(const AnimationClip& played, float from, float to, bool first);
    // False once handlers stopped or replaced this play, or destroyed us.
    bool CallEvent(const AnimationClip& played, const AnimationEvent& event, const Ref<Animation>& self,
                   std::uint64_t play);

    std::shared_ptr<AnimationClip> current_;
    float time_ = 0.0f;
    bool firstFrame_ = false;
    std::uint64_t play_ = 0;  // changes with every Play and Stop
    std::map<std::string, float> speeds_;
    AnimationSystem* system_ = nullptr;
    std::uint64_t registration_ = 0;
};

}  // namespace engine
