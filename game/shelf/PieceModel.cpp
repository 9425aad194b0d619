/*
 * Build takes the shapes in order, finds a mesh and a material for each, and grows one box around
 * the transformed vertices of the parts it accepts. A shape that names no mesh gets the piece's
 * own body, made by BodyMesh.
 */
#include "game/shelf/PieceModel.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/Log.h"

namespace Kilnvale {

std::shared_ptr<engine::Mesh> PieceModel::BodyMesh(const Piece& piece) {
    auto mesh = std::make_shared<engine::Mesh>("piece/" + piece.id);
    mesh->SetVertices(piece.body.vertices);
    mesh->SetUvs(piece.body.uvs);
    mesh->SetTriangles(piece.body.triangles);
    // Stored normals count only if there is one per vertex; otherwise they are worked out from the
    // triangles, which is why those are set first.
    if (piece.body.normals.size() == piece.body.vertices.size())
        mesh->SetNormals(piece.body.normals);
    else
        mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

PieceModel PieceModel::Build(const Piece& piece, engine::IAssetProvider& assets) {
    PieceModel model;
    std::shared_ptr<engine::Mesh> body;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // An inverted box, so that the first vertex sets both corners; it is reset below if no part
    // was accepted.
    model.bounds.min = engine::Vec3(kInf);
    model.bounds.max = engine::Vec3(-kInf);
    for (const PieceShape& shape : piece.shapes) {
        PieceModelPart part;
        part.path = shape.path;
        part.local = shape.local;
        std::string error;
        if (shape.mesh.empty()) {
            // Built on first need, then shared by every shape without a mesh name.
            if (!body) body = BodyMesh(piece);
            part.mesh = body;
        } else {
            part.mesh = assets.GetMesh(shape.mesh, error);
        }
        // Not asked for without a mesh, so the warning gives the mesh's own error.
        if (part.mesh) part.material = assets.GetMaterial(shape.material, error);
        if (!part.mesh || !part.material) {
            engine::Log::Warning(
                fmt::format("shelf: piece '{}' draws '{}' without it: {}", piece.id, shape.path, error));
            continue;
        }
        for (const engine::Vec3& v : part.mesh->Vertices())
            model.bounds.Encapsulate(engine::TransformPoint(part.local, v));
        model.parts.push_back(std::move(part));
    }
    if (model.parts.empty()) model.bounds = engine::Bounds{};
    return model;
}

}  // namespace Kilnvale
