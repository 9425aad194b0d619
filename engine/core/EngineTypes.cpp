#include "engine/core/EngineTypes.h"

#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& r) {
    r.Add<Transform>("Transform");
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
