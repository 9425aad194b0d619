#pragma once
// Reading typed values out of JSON for component and record fields. Each codec reports a bad
// value through the LoadContext (file, object path, field) and leaves the field as it was.
//
// Value forms: numbers, strings, booleans; vectors as [x, y, z] or {"x":..,"y":..,"z":..};
// rotations as Euler degrees [x, y, z] (or a quaternion {"x","y","z","w"}); colours as [r, g, b, a]
// in 0..1 or "#rrggbb[aa]"; assets by name; object and component references as {"ref": "path"}
// relative to the document root (resolved once the whole document exists); lists as arrays;
// records as objects with their own fields.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/content/FieldList.h"
#include "engine/content/LoadContext.h"
#include "engine/core/JsonLimits.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/mesh/Mesh.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Enumerations may give their member names: `const char* EnumName(E)` is not required; numbers
// always work, names work when `EnumNames<E>::names` is specialised.
template <class E>
struct EnumNames {
    static constexpr const char* const* names = nullptr;
    static constexpr int count = 0;
};

#define KV_SIMPLE_CODEC(Type, check, expected)                                                 \
    template <>                                                                                \
    struct FieldCodec<Type> {                                                                  \
        static void Read(const Json& j, Type& out, LoadContext& ctx) {                         \
            if (!(check)) {                                                                    \
                ctx.Error(std::string("expected ") + expected + ", found " + JsonTypeName(j)); \
                return;                                                                        \
            }                                                                                  \
            out = j.get<Type>();                                                               \
        }                                                                                      \
    };

KV_SIMPLE_CODEC(bool, j.is_boolean(), "a boolean")
KV_SIMPLE_CODEC(std::string, j.is_string(), "a string")
#undef KV_SIMPLE_CODEC

// "expected an integer, found a string", or "... found 3000000000" when the number does not fit.
std::string NumberProblem(const Json& j, const char* expected);

template <>
struct FieldCodec<float> {
    static void Read(const Json& j, float& out, LoadContext& ctx) {
        if (!JsonToFloat(j, out)) ctx.Error(NumberProblem(j, "a number"));
    }
};

template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static void Read(const Json& j, I& out, LoadContext& ctx) {
        if (!j.is_number_integer()) {
            ctx.Error("expected an integer, found " + JsonTypeName(j));
            return;
        }
        if (!JsonToInteger(j, out)) ctx.Error("the integer " + j.dump() + " is out of range");
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const Json& j, E& out, LoadContext& ctx) {
        if (j.is_number()) {
            int value = 0;
            // A named enumeration has exactly its members; an unnamed one takes any int.
            if (!JsonToInteger(j, value) || (EnumNames<E>::count > 0 && (value < 0 || value >= EnumNames<E>::count))) {
                ctx.Error(NumberProblem(j, "an enumeration member"));
                return;
            }
            out = static_cast<E>(value);
            return;
        }
        if (j.is_string()) {
            for (int i = 0; i < EnumNames<E>::count; ++i)
                if (j.get<std::string>() == EnumNames<E>::names[i]) {
                    out = static_cast<E>(i);
                    return;
                }
            ctx.Error("unknown enumeration member '" + j.get<std::string>() + "'");
            return;
        }
        ctx.Error("expected an enumeration value, found " + JsonTypeName(j));
    }
};

bool ReadFloats(const Json& j, float* out, int count, const char* const* names, LoadContext& ctx);

template <>
struct FieldCodec<Vec2> {
    static void Read(const Json& j, Vec2& out, LoadContext& ctx) {
        static const char* const names[] = {"x", "y"};
        Vec2 v = out;
        if (ReadFloats(j, &v.x, 2, names, ctx)) out = v;
    }
};
template <>
struct FieldCodec<Vec3> {
    static void Read(const Json& j, Vec3& out, LoadContext& ctx) {
        static const char* const names[] = {"x", "y", "z"};
        Vec3 v = out;
        if (ReadFloats(j, &v.x, 3, names, ctx)) out = v;
    }
};
template <>
struct FieldCodec<Vec4> {
    static void Read(const Json& j, Vec4& out, LoadContext& ctx) {
        static const char* const names[] = {"x", "y", "z", "w"};
        Vec4 v = out;
        if (ReadFloats(j, &v.x, 4, names, ctx)) out = v;
    }
};
template <>
struct FieldCodec<Quat> {
    static void Read(const Json& j, Quat& out, LoadContext& ctx);
};
template <>
struct FieldCodec<Color> {
    static void Read(const Json& j, Color& out, LoadContext& ctx);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) {
            ctx.Error("expected an array, found " + JsonTypeName(j));
            return;
        }
        const std::string outer = ctx.field;
        std::vector<T> values(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.field = outer + "[" + std::to_string(i) + "]";
            FieldCodec<T>::Read(j[i], values[i], ctx);
        }
        ctx.field = outer;
        out = std::move(values);
    }
};

template <class T>
struct FieldCodec<std::map<std::string, T>> {
    static void Read(const Json& j, std::map<std::string, T>& out, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("expected an object, found " + JsonTypeName(j));
            return;
        }
        const std::string outer = ctx.field;
        for (auto it = j.begin(); it != j.end(); ++it) {
            ctx.field = outer + "." + it.key();
            FieldCodec<T>::Read(it.value(), out[it.key()], ctx);
        }
        ctx.field = outer;
    }
};

// Records: plain data with described fields, read in place.
template <class T>
struct FieldCodec<T, std::enable_if_t<DescribedRecord<T>>> {
    static void Read(const Json& j, T& out, LoadContext& ctx) {
        ReadFields(DescribedFields<T>(), j, out, ctx, "record");
    }
};

// Optional values: null or absent means none.
template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(const Json& j, std::optional<T>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        // Read into the field's own storage: a reference resolved later writes there.
        std::optional<T> previous = std::move(out);
        const std::size_t errorsBefore = ctx.errors.size();
        FieldCodec<T>::Read(j, out.emplace(), ctx);
        if (ctx.errors.size() != errorsBefore) out = std::move(previous);
    }
};

// Assets by name. `null` means none.
template <class A>
std::shared_ptr<A> LookupAsset(IAssetProvider& assets, const std::string& name, std::string& error);
template <>
std::shared_ptr<Texture> LookupAsset<Texture>(IAssetProvider&, const std::string&, std::string&);
template <>
std::shared_ptr<Sprite> LookupAsset<Sprite>(IAssetProvider&, const std::string&, std::string&);
template <>
std::shared_ptr<Material> LookupAsset<Material>(IAssetProvider&, const std::string&, std::string&);
template <>
std::shared_ptr<Mesh> LookupAsset<Mesh>(IAssetProvider&, const std::string&, std::string&);
template <>
std::shared_ptr<AudioClip> LookupAsset<AudioClip>(IAssetProvider&, const std::string&, std::string&);
template <>
std::shared_ptr<AnimationClip> LookupAsset<AnimationClip>(IAssetProvider&, const std::string&, std::string&);

template <class A>
struct AssetCodec {
    static void Read(const Json& j, std::shared_ptr<A>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        if (!j.is_string()) {
            ctx.Error("expected an asset name, found " + JsonTypeName(j));
            return;
        }
        if (!ctx.assets) {
            ctx.Error("no assets available to resolve '" + j.get<std::string>() + "'");
            return;
        }
        std::string error;
        auto asset = LookupAsset<A>(*ctx.assets, j.get<std::string>(), error);
        if (!asset) {
            ctx.Error(error.empty() ? "missing asset '" + j.get<std::string>() + "'" : error);
            return;
        }
        out = std::move(asset);
    }
};
template <>
struct FieldCodec<std::shared_ptr<Texture>> : AssetCodec<Texture> {};
template <>
struct FieldCodec<std::shared_ptr<Sprite>> : AssetCodec<Sprite> {};
template <>
struct FieldCodec<std::shared_ptr<Material>> : AssetCodec<Material> {};
template <>
struct FieldCodec<std::shared_ptr<Mesh>> : AssetCodec<Mesh> {};
template <>
struct FieldCodec<std::shared_ptr<AudioClip>> : AssetCodec<AudioClip> {};
template <>
struct FieldCodec<std::shared_ptr<AnimationClip>> : AssetCodec<AnimationClip> {};

// References to objects or components inside the same document: {"ref": "Objects/clod"}.
// A plain string is accepted too. null means none.
bool ReadReferencePath(const Json& j, std::string& path, LoadContext& ctx);

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& j, Ref<T>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out.Reset();
            return;
        }
        std::string path;
        if (!ReadReferencePath(j, path, ctx)) return;
        // Resolved once every object of the document exists; the field's storage outlives the load.
        ctx.deferred.push_back(
            [&out, path, file = ctx.file, objectPath = ctx.objectPath, field = ctx.field](LoadContext& c) {
                GameObject* target = c.FindByPath(path);
                auto fail = [&](const std::string& msg) { c.errors.push_back({file, objectPath, field, msg}); };
                if (!target) {
                    fail("reference to a missing object '" + path + "'");
                    return;
                }
                if constexpr (std::is_same_v<T, GameObject>) {
                    out = Ref<T>(target);
                } else {
                    T* component = target->GetComponent<T>();
                    if (!component) {
                        fail("object '" + path + "' has no component of the referenced type");
                        return;
                    }
                    out = Ref<T>(component);
                }
            });
    }
};

}  // namespace engine
