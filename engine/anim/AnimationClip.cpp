/*
 * Reads a clip from its JSON document and applies it to a tree of objects. FromJson hands curves
 * to AnimationCurve::FromJson and events to ReadEvent, carries on past bad members so one load can
 * report several problems, and returns a clip only if ctx.errors did not grow. LocalTime turns
 * seconds played into a clip time by the wrap mode; Sample expects such a clip time and does no
 * wrapping itself. The functions here share ctx.field as the place named in messages, so each
 * leaves it as it found it.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Indexed by WrapMode: FromJson casts the position of a matching name to the enum, so both lists
// must keep the same order.
const char* const kWrapModeNames[] = {"Once", "Loop", "PingPong", "ClampForever"};

// Reports members of `j` not in `known` as unknown fields of `what`.
void CheckMembers(const Json& j, std::initializer_list<const char*> known, const char* what, LoadContext& ctx) {
    // Callers take their own copy of ctx.field before or after this call, so it must be restored
    // once the loop has changed it.
    const std::string outer = ctx.field;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; })) continue;
        ctx.field = outer.empty() ? it.key() : outer + "." + it.key();
        ctx.Error(std::string("unknown field of ") + what);
    }
    ctx.field = outer;
}

// Fills `out` member by member and keeps going after an error, so `out` may be half filled when
// this returns false. Success means that no error was added since entry.
bool ReadEvent(const Json& j, AnimationEvent& out, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected an event object, found " + JsonTypeName(j));
        return false;
    }
    const std::size_t errorsBefore = ctx.errors.size();
    CheckMembers(j, {"time", "function", "int", "float", "string", "bool"}, "an event", ctx);
    const std::string outer = ctx.field;
    auto at = [&](const char* member) { ctx.field = outer + "." + member; };

    at("time");
    if (auto it = j.find("time"); it == j.end())
        ctx.Error("missing time");
    else
        FieldCodec<float>::Read(*it, out.time, ctx);
    at("function");
    // The type is tested before the text is taken, so a number or null here ends as a message.
    if (auto it = j.find("function"); it == j.end() || !it->is_string() || it->get<std::string>().empty())
        ctx.Error("expected the name of the method to call");
    else
        out.function = it->get<std::string>();

    // Counts the argument members present. Each one overwrites out.argument, but an event with two
    // or more is refused below, so the overwritten value is never used.
    int arguments = 0;
    if (auto it = j.find("int"); it != j.end()) {
        at("int");
        int value = 0;
        FieldCodec<int>::Read(*it, value, ctx);
        out.argument = value;
        ++arguments;
    }
    if (auto it = j.find("float"); it != j.end()) {
        at("float");
        float value = 0.0f;
        FieldCodec<float>::Read(*it, value, ctx);
        out.argument = value;
        ++arguments;
    }
    if (auto it = j.find("string"); it != j.end()) {
        at("string");
        std::string value;
        FieldCodec<std::string>::Read(*it, value, ctx);
        out.argument = value;
        ++arguments;
    }
    if (auto it = j.find("bool"); it != j.end()) {
        at("bool");
        bool value = false;
        FieldCodec<bool>::Read(*it, value, ctx);
        out.argument = value;
        ++arguments;
    }
    ctx.field = outer;
    if (arguments > 1) ctx.Error("an event passes at most one of int, float, string and bool");
    return ctx.errors.size() == errorsBefore;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& j, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected an animation clip object, found " + JsonTypeName(j));
        return nullptr;
    }
    const std::size_t errorsBefore = ctx.errors.size();
    const std::string outer = ctx.field;
    auto at = [&](const std::string& member) { ctx.field = outer.empty() ? member : outer + "." + member; };
    CheckMembers(j, {"name", "length", "wrapMode", "curves", "events"}, "an animation clip", ctx);

    auto clip = std::make_shared<AnimationClip>();
    // The fallback name is the file name without its last extension: "anims/walk.json" gives
    // "walk". A "name" member replaces it.
    clip->name = std::filesystem::path(ctx.file).stem().string();
    if (auto it = j.find("name"); it != j.end()) {
        at("name");
        FieldCodec<std::string>::Read(*it, clip->name, ctx);
    }
    // Zero is a valid length, so clip->length alone cannot tell a given 0 from a missing one.
    bool hasLength = false;
    if (auto it = j.find("length"); it != j.end()) {
        at("length");
        float length = 0.0f;
        if (!JsonToFloat(*it, length) || length < 0.0f)
            ctx.Error("expected a length of zero or more seconds, found " +
                      (it->is_number() ? it->dump() : JsonTypeName(*it)));
        else {
            clip->length = length;
            hasLength = true;
        }
    }
    if (auto it = j.find("wrapMode"); it != j.end()) {
        at("wrapMode");
        const std::string mode = it->is_string() ? it->get<std::string>() : "";
        auto found = std::find(std::begin(kWrapModeNames), std::end(kWrapModeNames), mode);
        if (found == std::end(kWrapModeNames))
            ctx.Error("expected a wrap mode Once, Loop, PingPong or ClampForever, found " +
                      (it->is_string() ? "'" + mode + "'" : JsonTypeName(*it)));
        else
            clip->wrapMode = static_cast<WrapMode>(found - std::begin(kWrapModeNames));
    }

    // Runs readOne on each element with ctx.field set to its place, such as "curves[2]", so that
    // nested readers extend that path. A missing member is fine and leaves the clip's list empty.
    auto readArray = [&](const char* member, auto readOne) {
        auto it = j.find(member);
        if (it == j.end()) return;
        at(member);
        if (!it->is_array()) {
            ctx.Error("expected an array, found " + JsonTypeName(*it));
            return;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            at(fmt::format("{}[{}]", member, i));
            readOne((*it)[i], i);
        }
    };
    // Refused elements are not stored, so positions in the clip and the document can differ. If
    // curves[0] is bad and curves[1] good, clip->curves[0] came from document position 1, and
    // curveIndex[0] holds that 1.
    std::vector<std::size_t> curveIndex, eventIndex;  // document positions, for messages
    readArray("curves", [&](const Json& c, std::size_t i) {
        AnimationCurve curve;
        if (AnimationCurve::FromJson(c, curve, ctx)) {
            clip->curves.push_back(std::move(curve));
            curveIndex.push_back(i);
        }
    });
    readArray("events", [&](const Json& e, std::size_t i) {
        AnimationEvent event;
        if (ReadEvent(e, event, ctx)) {
            clip->events.push_back(std::move(event));
            eventIndex.push_back(i);
        }
    });

    // Without a usable length the clip lasts until its latest key or event: keys up to 1.2 s and
    // an event at 2 s give 2 s. This also runs after a bad "length", which spares the checks below
    // from measuring against 0.
    if (!hasLength) {
        for (const auto& c : clip->curves) clip->length = std::max(clip->length, c.LastKeyTime());
        for (const auto& e : clip->events) clip->length = std::max(clip->length, e.time);
    }
    // Looking at the last key is enough, because key times never decrease within a curve.
    for (std::size_t i = 0; i < clip->curves.size(); ++i)
        if (clip->curves[i].LastKeyTime() > clip->length) {
            at(fmt::format("curves[{}].keys", curveIndex[i]));
            ctx.Error(fmt::format("a key at {} s lies beyond the clip's length of {} s", clip->curves[i].LastKeyTime(),
                                  clip->length));
        }
    for (std::size_t i = 0; i < clip->events.size(); ++i) {
        const float t = clip->events[i].time;
        if (t < 0.0f || t > clip->length) {
            at(fmt::format("events[{}].time", eventIndex[i]));
            ctx.Error(fmt::format("event '{}' at {} s lies outside the clip (0 to {} s)", clip->events[i].function, t,
                                  clip->length));
        }
    }
    ctx.field = outer;
    // Sorting has to wait until the range check is done, since eventIndex matches the events in
    // the order they were read. The stable sort keeps events with equal times in document order.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    if (ctx.errors.size() != errorsBefore) return nullptr;
    return clip;
}

// Looks up each path again on every call and keeps no pointers to the objects, so objects may be
// moved, added or removed between samples.
void AnimationClip::Sample(GameObject& root, float time) const {
    // Four floats hold the largest result of Evaluate, the quaternion of a rotation curve.
    float values[4];
    for (const auto& curve : curves) {
        GameObject* target = &root;
        if (!curve.path.empty()) {
            Transform* t = root.transform()->Find(curve.path);
            if (!t) continue;
            target = t->gameObject();
        }
        curve.Evaluate(time, values);
        ApplyAnimatedProperty(*target, curve.property, values);
    }
}

// With a length of 1.5, 4 s of playing gives 1 for Loop and 1.5 for Once and ClampForever. Loop
// gives 0 at exactly 1.5 s, so its end frame is shown as the start.
float AnimationClip::LocalTime(float playTime) const {
    // A clip of zero length has one frame; leaving here keeps the length from being a zero divisor
    // below.
    if (length <= 0.0f) return 0.0f;
    playTime = std::max(playTime, 0.0f);
    switch (wrapMode) {
        case WrapMode::Once:
        case WrapMode::ClampForever: return std::min(playTime, length);
        case WrapMode::Loop: return std::fmod(playTime, length);
        case WrapMode::PingPong: {
            // Even passes run forwards and odd ones backwards. With length 1.5, 2 s is pass 1 with
            // 0.5 s into it, so the result is 1.5 - 0.5 = 1. The clamp keeps float rounding from
            // leaving the clip's range.
            const float pass = std::floor(playTime / length);
            const float into = std::clamp(playTime - pass * length, 0.0f, length);
            return std::fmod(pass, 2.0f) == 0.0f ? into : length - into;
        }
    }
    return 0.0f;
}

}  // namespace engine
