/*
 * Binds each C++ component type to a fixed string by one Add call on the registry passed in, and
 * keeps no state of its own. Because the strings are spelled out, renaming a C++ class does not
 * change the name it is registered under.
 */
#include "engine/core/EngineTypes.h"

#include "engine/anim/Animation.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& r) {
    r.Add<Transform>("Transform");
    r.Add<Animation>("Animation");
    // A second template argument names the base type. Each such base is itself added on an earlier
    // line: Transform before RectTransform, Graphic before the Image types and Text, Collider
    // before its shapes. Keep to that order when adding a type.
    r.Add<RectTransform, Transform>("RectTransform");
    r.Add<Canvas>("Canvas");
    r.Add<CanvasScaler>("CanvasScaler");
    r.Add<CanvasGroup>("CanvasGroup");
    r.Add<Graphic>("Graphic");
    r.Add<Image, Graphic>("Image");
    r.Add<RawImage, Graphic>("RawImage");
    r.Add<Text, Graphic>("Text");
    r.Add<Button>("Button");
    r.Add<Collider>("Collider");
    r.Add<MeshCollider, Collider>("MeshCollider");
    r.Add<BoxCollider, Collider>("BoxCollider");
    r.Add<SphereCollider, Collider>("SphereCollider");
    r.Add<CapsuleCollider, Collider>("CapsuleCollider");
    r.Add<Camera>("Camera");
    r.Add<Light>("Light");
    r.Add<MeshFilter>("MeshFilter");
    r.Add<MeshRenderer>("MeshRenderer");
    r.Add<Outline>("Outline");
    r.Add<ParticleSystem>("ParticleSystem");
}

}  // namespace engine
