/*
 * Walks the teapot's object tree and copies what is shown into a Piece that no longer depends on
 * the scene. CapturePiece first makes sure there is a thrown body, then copies the grading and the
 * body's geometry, and last records one shape per visible opaque renderer. ShownUnder decides
 * visibility and builds the shape's path in the same walk; ShownVariant finds which variant of a
 * part is active.
 */
#include "game/shelf/PieceCapture.h"

#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/StepManager.h"
#include "game/teapot/Teapot.h"

namespace Kilnvale {

namespace {

// Shown once the teapot itself is: the settlement may hide the whole teapot behind a stock piece,
// but what the player made is kept all the same.
bool ShownUnder(const engine::GameObject* object, const engine::GameObject* root, std::string& path) {
    // Climbs from the object to just below the root, putting each parent's name in front: "leaf",
    // then "hugaizi1/leaf". One inactive ancestor hides the object. The root's own active flag is
    // not read, and the root itself gives an empty path.
    path.clear();
    for (const engine::GameObject* o = object; o && o != root; o = o->parent()) {
        if (!o->activeSelf()) return false;
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    return true;
}

// Returns the first active variant in the container's order, or -1 when the part is absent or has
// none active.
std::int32_t ShownVariant(const Teapot& teapot, const char* part) {
    auto it = teapot.Parts().find(part);
    if (it == teapot.Parts().end()) return -1;
    for (const auto& [index, variant] : it->second)
        if (variant->gameObject()->activeSelf()) return index;
    return -1;
}

}  // namespace

std::optional<Piece> CapturePiece(const Teapot& teapot, const StepManager& step) {
    const engine::GameObject* body = teapot.Hushen();
    const auto* bodyFilter = body ? body->GetComponent<engine::MeshFilter>() : nullptr;
    const engine::Mesh* thrown = bodyFilter ? bodyFilter->mesh() : nullptr;
    if (!thrown || thrown->TriangleCount() == 0) {
        engine::Log::Warning("shelf: the teapot has no thrown body; nothing kept");
        return std::nullopt;
    }
    Piece piece;
    piece.level = step.level;
    piece.lid = ShownVariant(teapot, Constant::TeapotPart::hugaizi);
    piece.handle = ShownVariant(teapot, Constant::TeapotPart::bashou);
    piece.spout = ShownVariant(teapot, Constant::TeapotPart::huzui);
    if (teapot.SealMaterial()) piece.seal = teapot.SealMaterial()->Name();
    // Without a result band the piece keeps its default grade, empty name and zero figures, and is
    // still captured.
    if (const LevelResultConfig* band = step.levelResultConfig) {
        piece.result = band->result;
        piece.evaluate = band->evualuate;
        piece.name = band->showTeapotName.value_or("");
        if (band->showTeapotName) piece.nameIn = band->showTeapotNameIn;
        piece.cost = band->showCost;
        piece.price = band->showPrice;
    }
    piece.firing = step.firingResult.value_or(0);
    piece.wheelPercent = step.wheelPercent;
    piece.body.vertices = thrown->Vertices();
    piece.body.normals = thrown->Normals();
    piece.body.uvs = thrown->Uvs();
    piece.body.triangles = thrown->Triangles();

    const engine::GameObject* root = teapot.gameObject();
    // Multiplying by this cancels the teapot's own place in the scene, so shapes are stored
    // relative to its root.
    const engine::Mat4 toRoot = root->transform()->worldToLocalMatrix();
    for (engine::MeshRenderer* r : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        PieceShape shape;
        if (!ShownUnder(r->gameObject(), root, shape.path)) continue;
        const auto* filter = r->gameObject()->GetComponent<engine::MeshFilter>();
        const engine::Mesh* mesh = filter ? filter->mesh() : nullptr;
        if (!mesh) continue;
        // The thrown body leaves shape.mesh empty, which marks it as the geometry held in
        // piece.body. Other meshes are stored by name alone, so one without a name could not be
        // found again.
        if (r->gameObject() != body) {
            if (mesh->Name().empty()) {
                engine::Log::Warning("shelf: '" + shape.path + "' draws a mesh without a name; it is not kept");
                continue;
            }
            shape.mesh = mesh->Name();
        }
        // The settlement's material for this renderer's name comes first; the renderer's own is
        // the fallback.
        std::shared_ptr<engine::Material> material = Teapot::SettlementMaterial(step, r->name());
        if (!material) material = r->sharedMaterial();
        // A decal without its texture would only show as a blank patch; the seal is kept by name.
        if (!material || material->IsTransparent()) continue;
        shape.material = material->Name();
        shape.local = toRoot * r->transform()->localToWorldMatrix();
        piece.shapes.push_back(std::move(shape));
    }
    return piece;
}

}  // namespace Kilnvale
