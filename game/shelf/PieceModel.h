#pragma once
// A kept piece made drawable: its body as a mesh of its own and every other shape resolved to the
// content mesh and material it names. The shelf draws it, the exporters write it.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/content/LoadContext.h"
#include "engine/mesh/Mesh.h"
#include "game/shelf/Piece.h"

namespace Kilnvale {

// Print scale of the exported models: millimetres per unit of the piece, so that a classic teapot
// stands about ten centimetres tall.
inline constexpr float kMillimetresPerUnit = 300.0f;

struct PieceModelPart {
    std::string path;
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;
    engine::Mat4 local{1.0f};
};

struct PieceModel {
    std::vector<PieceModelPart> parts;
    engine::Bounds bounds;  // of every part, in the piece's own units

    // A shape whose mesh or material is missing from the content is left out, with a warning.
    static PieceModel Build(const Piece& piece, engine::IAssetProvider& assets);
    static std::shared_ptr<engine::Mesh> BodyMesh(const Piece& piece);
};

}  // namespace Kilnvale
