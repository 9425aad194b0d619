#pragma once
// An animation clip as content: curves on objects found by relative path, and events that call a
// method by name on the animated object's components.
//
//   {"name": "step1start01", "length": 1.5, "wrapMode": "Once",
//    "curves": [{"path": "Objects/clod", "property": "localPosition",
//                "keys": [[0, 0, 1, 0], [1.5, 0, 0, 0]], "interpolation": "Smooth"}],
//    "events": [{"time": 1.0, "function": "OnClodDown", "int": 2}]}
//
// "name" defaults to the file's name, "length" to the last key or event, "wrapMode" to Once,
// "interpolation" to Linear. Properties: see AnimatedProperty.h. An event passes at most one of
// "int", "float", "string" or "bool".
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/content/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class GameObject;

enum class WrapMode {
    Once,          // plays to the end, holds the last frame and stops
    Loop,          // starts again from 0 at the end
    PingPong,      // forwards, then backwards, and so on
    ClampForever,  // holds the last frame and keeps playing
};

struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    MethodArg argument;
};

class AnimationClip {
public:
    std::string name;
    float length = 0.0f;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // by time; equal times keep their content order

    // None, with every problem reported on ctx (file and field), when the document is bad.
    static std::shared_ptr<AnimationClip> FromJson(const Json& j, LoadContext& ctx);

    // Sets every curve's property at clip time `time` on the objects under `root`; curves whose
    // path finds nothing are skipped.
    void Sample(GameObject& root, float time) const;
    // The clip time shown after `playTime` seconds of playing, by the wrap mode.
    float LocalTime(float playTime) const;
};

}  // namespace engine
