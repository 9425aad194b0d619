/*
 * Supplies the shelf tests with one ready-made piece and one content library. The piece carries
 * its body geometry itself, while its shapes name materials and meshes that are looked up in that
 * library.
 */
#include "tests/game/shelf/ShelfFixtures.h"

#include "engine/mesh/MeshGenerators.h"

namespace shelf_testing {

Kilnvale::Piece SamplePiece(std::int64_t created, const std::string& name) {
    Kilnvale::Piece p;
    p.created = created;
    p.name = name;
    p.nameIn["English"] = "Heirloom Clay Teapot";
    p.level = 0;
    p.lid = 1;
    p.handle = 0;
    p.spout = 2;
    p.seal = "seal_1";
    p.result = Kilnvale::TeapotResult::JiPin;
    p.evaluate = Kilnvale::TeapotEvaluate::XueZuan;
    p.firing = 10002;
    p.wheelPercent = 88;
    p.cost = 1.2f;
    p.price = 6.6f;
    // Outer wall up, rim, inner wall down, and no floor: the shape the wheel throws.
    auto body = engine::MeshGen::Lathe(
        {{0.10f, 0.0f}, {0.12f, 0.08f}, {0.09f, 0.16f}, {0.075f, 0.16f}, {0.105f, 0.08f}, {0.085f, 0.0f}}, 24);
    p.body.vertices = body->Vertices();
    p.body.normals = body->Normals();
    p.body.uvs = body->Uvs();
    p.body.triangles = body->Triangles();
    // The empty mesh path marks the shape that is drawn from the piece's own body rather than from
    // content.
    p.shapes.push_back({"hushen", "", "glaze_superb", engine::Mat4(1.0f)});
    p.shapes.push_back({"hugaizi1", "teapot/classic_hugaizi1", "glaze_superb",
                        engine::Trs({0.0f, 0.16f, 0.0f}, engine::Quat(1, 0, 0, 0), engine::Vec3(0.6f))});
    p.shapes.push_back(
        {"hudi", "teapot/bottom", "glaze_legend",
         engine::Trs({0.0f, 0.002f, 0.0f}, engine::EulerDegrees({-90, 0, 0}), engine::Vec3(0.09f, 0.09f, 1.0f))});
    return p;
}

engine::ContentLibrary& Content() {
    // Built on the first call and then shared by every test in the process, so a change made to it
    // through the returned reference is seen by later tests.
    static engine::ContentLibrary library(KILNVALE_SOURCE_DIR "/content");
    return library;
}

}  // namespace shelf_testing
