/*
 * Checks what leaves the shelf by turning a sample piece into files and reading the result back.
 * GLB bytes go through tinygltf, so counts, material names and triangle directions are judged by
 * an independent loader rather than by the exporter's own structures. The printable solid is
 * tested as a mesh first, for closed edges and positive volume, and then as encoded bytes. File
 * names are checked last, from piece names that hold separators, broken UTF-8 or nothing usable.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/mesh/MeshGenerators.h"
#include "game/shelf/GlbExport.h"
#include "game/shelf/PieceExporter.h"
#include "game/shelf/PieceModel.h"
#include "game/shelf/StlExport.h"
#include "game/shelf/TinyGltf.h"
#include "tests/game/shelf/ShelfFixtures.h"

namespace Kilnvale {
namespace {

using engine::Vec3;

TEST(ExportTest, GlbLoadsBackWithEveryVertexAndItsSettlementColours) {
    Piece piece = shelf_testing::SamplePiece();
    piece.id = "20231114-221320";
    const PieceModel model = PieceModel::Build(piece, shelf_testing::Content());
    // One part for each shape SamplePiece lists: body, lid and bottom.
    ASSERT_EQ(model.parts.size(), 3u);
    std::vector<std::uint8_t> glb;
    std::string error;
    ASSERT_TRUE(ExportGlb(model, piece.name, glb, error)) << error;

    tinygltf::TinyGLTF loader;
    tinygltf::Model back;
    std::string warning;
    ASSERT_TRUE(loader.LoadBinaryFromMemory(&back, &error, &warning, glb.data(), static_cast<unsigned>(glb.size())))
        << error;
    std::size_t vertices = 0, expected = 0;
    // Summed per part and compared with the sum over all primitives, so a dropped or merged part
    // shows up as a difference in the total.
    for (const auto& part : model.parts) expected += part.mesh->VertexCount();
    // A set, because two of the three parts share glaze_superb and only the distinct names matter.
    std::set<std::string> materials;
    for (const auto& mesh : back.meshes)
        for (const auto& primitive : mesh.primitives) {
            vertices += back.accessors[static_cast<std::size_t>(primitive.attributes.at("POSITION"))].count;
            materials.insert(back.materials[static_cast<std::size_t>(primitive.material)].name);
        }
    EXPECT_EQ(vertices, expected);
    EXPECT_EQ(materials, (std::set<std::string>{"glaze_superb", "glaze_legend"}));
    for (const auto& m : back.materials) {
        const engine::Color c = shelf_testing::Content().GetMaterial(m.name, error)->MainColor();
        // glTF stores base colours in linear light, so the material's display colour is raised to
        // 2.2 before comparing: a green of 0.5 should come back as about 0.218. Green stands for
        // the whole colour here; red and blue are not compared.
        EXPECT_NEAR(m.pbrMetallicRoughness.baseColorFactor[1], std::pow(c.g, 2.2), 1e-4) << m.name;
    }
}

// glTF is right-handed: after the mirror every triangle must still turn towards its normal.
TEST(ExportTest, GlbTrianglesFaceTheWayTheirNormalsDo) {
    Piece piece = shelf_testing::SamplePiece();
    piece.id = "x";
    // With one shape left, the first primitive of the first mesh is the body, which the fixed
    // indices below rely on.
    piece.shapes.resize(1);  // the body alone
    std::vector<std::uint8_t> glb;
    std::string error;
    ASSERT_TRUE(ExportGlb(PieceModel::Build(piece, shelf_testing::Content()), "body", glb, error));
    tinygltf::TinyGLTF loader;
    tinygltf::Model back;
    std::string warning;
    ASSERT_TRUE(loader.LoadBinaryFromMemory(&back, &error, &warning, glb.data(), static_cast<unsigned>(glb.size())));
    const auto& primitive = back.meshes[0].primitives[0];
    // Follows accessor to buffer view to buffer and adds both byte offsets. The pointer borrows
    // from `back`, which must stay alive and unchanged while it is used.
    auto data = [&](int accessor) {
        const auto& a = back.accessors[static_cast<std::size_t>(accessor)];
        const auto& v = back.bufferViews[static_cast<std::size_t>(a.bufferView)];
        return back.buffers[0].data.data() + v.byteOffset + a.byteOffset;
    };
    // The casts expect tightly packed float triples and 32-bit indices. Component type and stride
    // are not looked at, so an exporter that moved to 16-bit indices or interleaved attributes
    // would need this reading changed too.
    const auto* p = reinterpret_cast<const Vec3*>(data(primitive.attributes.at("POSITION")));
    const auto* n = reinterpret_cast<const Vec3*>(data(primitive.attributes.at("NORMAL")));
    const auto* t = reinterpret_cast<const std::uint32_t*>(data(primitive.indices));
    const std::size_t count = back.accessors[static_cast<std::size_t>(primitive.indices)].count;
    int agree = 0, disagree = 0;
    for (std::size_t i = 0; i < count; i += 3) {
        // The cross product points to the side from which the corners run counter-clockwise, and
        // its length is twice the area. Slivers of almost no area have no reliable direction and
        // are skipped. The sum of the three corner normals stands in for the face's intended
        // direction.
        const Vec3 face = glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]);
        if (glm::length(face) < 1e-12f) continue;
        (glm::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]) > 0.0f ? agree : disagree)++;
    }
    // Without this, a mesh with no indices or only degenerate triangles would pass, since nothing
    // could disagree.
    EXPECT_GT(agree, 0);
    EXPECT_EQ(disagree, 0);
}

// An open vessel, a ball sunk into its wall and a paper-thin sheet: overlapping, unclosed and flat
// shapes, which the solid must merge into one closed surface.
PieceModel AwkwardModel() {
    PieceModel model;
    auto add = [&](std::shared_ptr<engine::Mesh> mesh, const engine::Mat4& local) {
        model.parts.push_back({"part", std::move(mesh), std::make_shared<engine::Material>("m"), local});
    };
    // At height 0.05 the wall runs from radius 0.0875 to 0.11, and the ball reaches from 0.08 to
    // 0.16, so it pokes through both sides.
    add(engine::MeshGen::Lathe({{0.10f, 0.0f}, {0.12f, 0.1f}, {0.095f, 0.1f}, {0.08f, 0.0f}}, 20), engine::Mat4(1.0f));
    add(engine::MeshGen::Sphere(0.04f, 8, 12), engine::Trs({0.12f, 0.05f, 0.0f}, engine::Quat(1, 0, 0, 0), Vec3(1.0f)));
    add(engine::MeshGen::Quad(0.08f, 0.05f), engine::Trs({0.0f, 0.13f, -0.05f}, engine::Quat(1, 0, 0, 0), Vec3(1.0f)));
    return model;
}

TEST(ExportTest, StlSolidIsClosedAndEveryTriangleFacesOut) {
    StlOptions coarse;
    coarse.maxCells = 40;
    const StlSolid solid = MakePrintableSolid(AwkwardModel(), coarse);
    // `triangles` is a flat list of indices, three to a triangle, so 300 entries mean 100
    // triangles.
    ASSERT_GT(solid.triangles.size(), 300u);
    // Closed and consistently turned: each directed edge once, and its reverse once.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    const auto& t = solid.triangles;
    for (std::size_t i = 0; i < t.size(); i += 3)
        for (int k = 0; k < 3; ++k) ++edges[{t[i + k], t[i + (k + 1) % 3]}];
    int bad = 0;
    // A hole leaves an edge without its reverse, and a neighbour turned the wrong way uses the
    // same directed edge twice. `count` has to come before `at`, which throws on a missing key.
    for (const auto& [edge, uses] : edges)
        if (uses != 1 || edges.count({edge.second, edge.first}) == 0 || edges.at({edge.second, edge.first}) != 1) ++bad;
    EXPECT_EQ(bad, 0);
    // Facing out: the enclosed volume is positive.
    double volume = 0.0;
    // Each triangle forms a tetrahedron with the origin, and the signed volumes add up to the
    // enclosed one. The sum means this only for a closed surface, which is why the edges are
    // checked first; turned inside out, it would be negative.
    for (std::size_t i = 0; i < t.size(); i += 3)
        volume += glm::dot(solid.vertices[t[i]], glm::cross(solid.vertices[t[i + 1]], solid.vertices[t[i + 2]])) / 6.0;
    EXPECT_GT(volume, 0.0);
    // At print scale, up to the sheet's top edge (0.155 units) and a cell of thickness more.
    EXPECT_NEAR(solid.size.z, 0.155f * kMillimetresPerUnit, 3.0f);

    const std::vector<std::uint8_t> stl = EncodeStl(solid, "20231114-221320");
    // Binary STL is an 80-byte header, a 4-byte count and 50 bytes a triangle, so 100 triangles
    // take 5084 bytes.
    EXPECT_EQ(stl.size(), 84u + 50u * (t.size() / 3));
    const std::string header(stl.begin(), stl.begin() + 80);
    EXPECT_NE(header.find("units: millimetres"), std::string::npos);
    EXPECT_NE(header.rfind("solid", 0), 0u) << "a binary file must not look like an ASCII one";
}

TEST(ExportTest, FileNamesComeFromTheNameAndDateWithNothingUnsafe) {
    Piece piece;
    piece.created = 1700000000;
    const std::string date = "2023-11-1";  // the 14th or 15th, by the machine's time zone
    // A run of rejected characters becomes one dash and leading ones vanish, so "../../etc/passwd"
    // starts as "etc-passwd-". Chinese text is kept, and a name with nothing left falls back to a
    // fixed one.
    struct Case {
        std::string name;
        std::string start;
    } cases[] = {{"传世紫砂壶", "传世紫砂壶-"}, {"../../etc/passwd", "etc-passwd-"}, {"a/b\\c:d*e?", "a-b-c-d-e-"},
                 {"", "kilnvale-piece-"},       {"...", "kilnvale-piece-"},          {"bad\xff\xfe utf8", "bad-utf8-"}};
    for (const Case& c : cases) {
        piece.name = c.name;
        const std::string file = PieceExporter::FileName(piece, ExportFormat::Stl);
        // `rfind` with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(file.rfind(c.start + date, 0), 0u) << c.name << " -> " << file;
        EXPECT_EQ(file.substr(file.size() - 4), ".stl");
        EXPECT_EQ(file.find('/'), std::string::npos);
    }
}

}  // namespace
}  // namespace Kilnvale
