/*
 * Turns JSON values into floats, rotations, colours, reference paths and assets for the codecs
 * declared in the header. The vector, rotation and colour readers share ReadFloats, which reports
 * the first bad component through the LoadContext and returns false, and they assign the field
 * only when it returns true. Reference paths are only extracted here; the Ref codec queues the
 * lookup until the document's objects exist.
 */
#include "engine/content/FieldCodec.h"

#include <cstdlib>

namespace engine {

// The article is part of each name because callers append it directly after "found ".
std::string JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "an unsupported value";
    }
}

// A value that is a number is quoted itself, since its type alone would not explain the rejection;
// anything else is described by its type.
std::string NumberProblem(const Json& j, const char* expected) {
    return std::string("expected ") + expected + ", found " + (j.is_number() ? j.dump() : JsonTypeName(j));
}

// Components may already be written to `out` when a later one fails, so callers pass a local
// buffer and copy it on success. `names` must hold `count` entries, in the same order as the array
// form.
bool ReadFloats(const Json& j, float* out, int count, const char* const* names, LoadContext& ctx) {
    if (j.is_array()) {
        if (static_cast<int>(j.size()) != count) {
            ctx.Error("expected " + std::to_string(count) + " numbers, found " + std::to_string(j.size()));
            return false;
        }
        for (int i = 0; i < count; ++i) {
            const Json& number = j[static_cast<std::size_t>(i)];
            if (!JsonToFloat(number, out[i])) {
                ctx.Error(NumberProblem(number, "numbers"));
                return false;
            }
        }
        return true;
    }
    if (j.is_object()) {
        for (int i = 0; i < count; ++i) {
            auto it = j.find(names[i]);
            if (it == j.end()) {
                ctx.Error(std::string("missing number '") + names[i] + "'");
                return false;
            }
            if (!JsonToFloat(*it, out[i])) {
                ctx.Error(std::string("'") + names[i] + "': " + NumberProblem(*it, "a number"));
                return false;
            }
        }
        return true;
    }
    ctx.Error("expected " + std::to_string(count) + " numbers, found " + JsonTypeName(j));
    return false;
}

void FieldCodec<Quat>::Read(const Json& j, Quat& out, LoadContext& ctx) {
    // Only an object with "w" is a quaternion. An array is always Euler degrees, so four numbers
    // in an array fail with "expected 3 numbers, found 4".
    if (j.is_object() && j.contains("w")) {
        static const char* const names[] = {"x", "y", "z", "w"};
        float v[4];
        // The Quat constructor takes w first, while the names list puts it last, hence v[3] in
        // front. Normalizing absorbs the rounding of hand-written components.
        if (ReadFloats(j, v, 4, names, ctx)) out = glm::normalize(Quat(v[3], v[0], v[1], v[2]));
        return;
    }
    static const char* const names[] = {"x", "y", "z"};
    float e[3];
    if (ReadFloats(j, e, 3, names, ctx)) out = EulerDegrees({e[0], e[1], e[2]});
}

void FieldCodec<Color>::Read(const Json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            char* end = nullptr;
            const unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
            // strtoul stops at the first character it can't use, so "#12345g" leaves `end` on the
            // g and falls through to the error.
            if (end && *end == '\0') {
                // With six digits red is the top byte: "#ff8000" gives 255, 128, 0. With eight
                // digits alpha takes the lowest byte and the others move up by eight bits.
                if (s.size() == 7)
                    out = Color::Rgba8((v >> 16) & 255, (v >> 8) & 255, v & 255);
                else
                    out = Color::Rgba8((v >> 24) & 255, (v >> 16) & 255, (v >> 8) & 255, v & 255);
                return;
            }
        }
        ctx.Error("expected a colour like \"#rrggbb\" or \"#rrggbbaa\", found \"" + s + "\"");
        return;
    }
    // Only the array form may omit alpha, which then becomes 1; an object without "a" is an error.
    if (j.is_array() && j.size() == 3) {
        static const char* const names[] = {"r", "g", "b"};
        float v[3];
        if (ReadFloats(j, v, 3, names, ctx)) out = {v[0], v[1], v[2], 1.0f};
        return;
    }
    static const char* const names[] = {"r", "g", "b", "a"};
    float v[4];
    if (ReadFloats(j, v, 4, names, ctx)) out = {v[0], v[1], v[2], v[3]};
}

bool ReadReferencePath(const Json& j, std::string& path, LoadContext& ctx) {
    if (j.is_string()) {
        path = j.get<std::string>();
        return true;
    }
    if (j.is_object() && j.contains("ref") && j["ref"].is_string()) {
        path = j["ref"].get<std::string>();
        return true;
    }
    ctx.Error("expected a reference {\"ref\": \"path\"}, found " + JsonTypeName(j));
    return false;
}

// These specialisations pick the provider's getter from the asset type, so AssetCodec can stay one
// template. A null result makes it report `e`, or a general message if `e` is empty.
template <>
std::shared_ptr<Texture> LookupAsset<Texture>(IAssetProvider& a, const std::string& n, std::string& e) {
    return a.GetTexture(n, e);
}
template <>
std::shared_ptr<Sprite> LookupAsset<Sprite>(IAssetProvider& a, const std::string& n, std::string& e) {
    return a.GetSprite(n, e);
}
template <>
std::shared_ptr<Material> LookupAsset<Material>(IAssetProvider& a, const std::string& n, std::string& e) {
    return a.GetMaterial(n, e);
}
template <>
std::shared_ptr<Mesh> LookupAsset<Mesh>(IAssetProvider& a, const std::string& n, std::string& e) {
    return a.GetMesh(n, e);
}
template <>
std::shared_ptr<AudioClip> LookupAsset<AudioClip>(IAssetProvider& a, const std::string& n, std::string& e) {
    return a.GetAudioClip(n, e);
}
template <>
std::shared_ptr<AnimationClip> LookupAsset<AnimationClip>(IAssetProvider& a, const std::string& n, std::string& e) {
    return a.GetAnimationClip(n, e);
}

}  // namespace engine
