#pragma once
#include <memory>

#include "engine/content/FieldCodec.h"
#include "engine/mesh/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

// Holds the mesh an object shows. The mesh may be shared with other holders and colliders.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
    Mesh* mesh() const { return sharedMesh.get(); }

    template <class B>
    static void Describe(B& t) {
        t.Field("sharedMesh", &MeshFilter::sharedMesh);
    }
};

}  // namespace engine
