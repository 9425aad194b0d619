/*
 * Builds a root object and hangs one child under it for each part of the model, in the model's
 * order; the caller owns the root and, through it, the children.
 */
#include "game/shelf/PieceObject.h"

#include <glm/gtx/matrix_decompose.hpp>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Kilnvale {

std::unique_ptr<engine::GameObject> MakePieceObject(const PieceModel& model, const std::string& name) {
    auto root = std::make_unique<engine::GameObject>(name);
    for (const PieceModelPart& part : model.parts) {
        auto child = std::make_unique<engine::GameObject>(part.path);
        engine::Vec3 scale, position, skew;
        engine::Quat rotation;
        engine::Vec4 perspective;
        // Splits the matrix into the three values a transform takes. Skew and perspective are
        // dropped, so a sheared part would not keep its shape.
        glm::decompose(part.local, scale, rotation, position, skew, perspective);
        child->transform()->SetLocalPosition(position);
        child->transform()->SetLocalRotation(rotation);
        child->transform()->SetLocalScale(scale);
        child->AddComponent<engine::MeshFilter>()->sharedMesh = part.mesh;
        child->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(part.material);
        root->AddChild(std::move(child));
    }
    return root;
}

}  // namespace Kilnvale
