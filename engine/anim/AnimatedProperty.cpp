/*
 * Turns content names into animatable properties and writes sampled numbers onto a scene object.
 * One table maps a name to its property and key width; lookup and the name list for error messages
 * both read it, and the writer switches on the property found there. Transform values go to the
 * object's transform, colours to its first ColorTarget, and anchored positions to its
 * RectTransform. The module keeps no state between calls.
 */
#include "engine/anim/AnimatedProperty.h"

#include "engine/anim/ColorTarget.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

using P = AnimatedProperty;

// Row order is the order of names in error messages. The width counts numbers in a key, not
// numbers written: localRotation is keyed with 3 Euler angles but applied as a 4-number
// quaternion.
constexpr AnimatedPropertyInfo kProperties[] = {
    {"localPosition", P::LocalPosition, 3},
    {"localPosition.x", P::LocalPositionX, 1},
    {"localPosition.y", P::LocalPositionY, 1},
    {"localPosition.z", P::LocalPositionZ, 1},
    {"localEulerAngles", P::LocalEulerAngles, 3},
    {"localEulerAngles.x", P::LocalEulerAnglesX, 1},
    {"localEulerAngles.y", P::LocalEulerAnglesY, 1},
    {"localEulerAngles.z", P::LocalEulerAnglesZ, 1},
    {"localRotation", P::LocalRotation, 3},
    {"localScale", P::LocalScale, 3},
    {"localScale.x", P::LocalScaleX, 1},
    {"localScale.y", P::LocalScaleY, 1},
    {"localScale.z", P::LocalScaleZ, 1},
    {"active", P::Active, 1},
    {"color", P::Color, 4},
    {"alpha", P::Alpha, 1},
    {"anchoredPosition", P::AnchoredPosition, 2},
    {"anchoredPosition.x", P::AnchoredPositionX, 1},
    {"anchoredPosition.y", P::AnchoredPositionY, 1},
};

// Takes the first match in component order, so a second ColorTarget on the same object is not
// animated. Callers must handle null.
ColorTarget* FindColorTarget(GameObject& object) {
    for (auto& c : object.Components())
        if (auto* target = dynamic_cast<ColorTarget*>(c.get())) return target;
    return nullptr;
}

// One axis of a vector property: read, change one component, write back.
template <class V, class Get, class Set>
void SetAxis(int axis, float value, Get get, Set set) {
    // The setters take a whole vector, so the current one is fetched first to keep the other two
    // axes: axis 1 with value 5 turns (1, 2, 3) into (1, 5, 3).
    V v = get();
    v[axis] = value;
    set(v);
}

}  // namespace

// The match is exact, including case. The result points into the static table, so callers may keep
// it and must not free it.
const AnimatedPropertyInfo* FindAnimatedProperty(std::string_view name) {
    for (const auto& p : kProperties)
        if (name == p.name) return &p;
    return nullptr;
}

std::string AnimatedPropertyNames() {
    std::string names;
    for (const auto& p : kProperties) names += (names.empty() ? "" : ", ") + std::string(p.name);
    return names;
}

// The caller must supply as many numbers as the chosen case reads: up to v[3] for Color and
// LocalRotation, only v[0] for single-axis properties.
void ApplyAnimatedProperty(GameObject& object, AnimatedProperty property, const float* v) {
    Transform& t = *object.transform();
    auto localPosition = [&] { return t.localPosition(); };
    auto setLocalPosition = [&](const Vec3& p) { t.SetLocalPosition(p); };
    auto euler = [&] { return t.localEulerAngles(); };
    auto setEuler = [&](const Vec3& e) { t.SetLocalEulerAngles(e); };
    auto scale = [&] { return t.localScale(); };
    auto setScale = [&](const Vec3& s) { t.SetLocalScale(s); };
    switch (property) {
        case P::LocalPosition: t.SetLocalPosition({v[0], v[1], v[2]}); break;
        case P::LocalPositionX: SetAxis<Vec3>(0, v[0], localPosition, setLocalPosition); break;
        case P::LocalPositionY: SetAxis<Vec3>(1, v[0], localPosition, setLocalPosition); break;
        case P::LocalPositionZ: SetAxis<Vec3>(2, v[0], localPosition, setLocalPosition); break;
        case P::LocalEulerAngles: t.SetLocalEulerAngles({v[0], v[1], v[2]}); break;
        case P::LocalEulerAnglesX: SetAxis<Vec3>(0, v[0], euler, setEuler); break;
        case P::LocalEulerAnglesY: SetAxis<Vec3>(1, v[0], euler, setEuler); break;
        case P::LocalEulerAnglesZ: SetAxis<Vec3>(2, v[0], euler, setEuler); break;
        // The quaternion constructor takes w first while the samples arrive as x y z w, hence v[3]
        // in front.
        case P::LocalRotation: t.SetLocalRotation(Quat(v[3], v[0], v[1], v[2])); break;
        case P::LocalScale: t.SetLocalScale({v[0], v[1], v[2]}); break;
        case P::LocalScaleX: SetAxis<Vec3>(0, v[0], scale, setScale); break;
        case P::LocalScaleY: SetAxis<Vec3>(1, v[0], scale, setScale); break;
        case P::LocalScaleZ: SetAxis<Vec3>(2, v[0], scale, setScale); break;
        // The flag arrives as a float; exactly 0.5 counts as inactive.
        case P::Active: object.SetActive(v[0] > 0.5f); break;
        case P::Color:
            if (auto* c = FindColorTarget(object)) c->SetColor({v[0], v[1], v[2], v[3]});
            break;
        case P::Alpha:
            if (auto* c = FindColorTarget(object)) c->SetColor(c->GetColor().WithAlpha(v[0]));
            break;
        case P::AnchoredPosition:
        case P::AnchoredPositionX:
        case P::AnchoredPositionY: {
            // A plain Transform makes the cast null, and the property is then ignored.
            auto* rect = dynamic_cast<RectTransform*>(&t);
            if (!rect) break;
            Vec2 p = rect->anchoredPosition();
            if (property == P::AnchoredPosition)
                p = {v[0], v[1]};
            else
                p[property == P::AnchoredPositionX ? 0 : 1] = v[0];
            rect->SetAnchoredPosition(p);
            break;
        }
    }
}

}  // namespace engine
