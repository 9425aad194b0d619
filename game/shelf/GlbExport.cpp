/*
 * Bakes each part of a piece into glTF arrays and serialises the model as one binary stream.
 * ExportGlb moves positions and normals into metres and mirrored axes, so the nodes need no
 * transform of their own. AddView appends raw arrays to the single shared buffer, AddAccessor
 * describes them, and AddMaterial reuses materials by name. Objects refer to each other by index,
 * so each is pushed before the one that points to it: view, accessor, mesh, node, scene. On
 * failure the caller gets a message and its output bytes are left as they were.
 */
#include "game/shelf/GlbExport.h"

#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

#define TINYGLTF_IMPLEMENTATION
#include "game/shelf/TinyGltf.h"

namespace Kilnvale {

namespace {

// Our axes are left-handed; glTF's are right-handed with the same y up: z turns round.
const engine::Mat4 kMirror = glm::scale(engine::Mat4(1.0f), engine::Vec3(1.0f, 1.0f, -1.0f));

double Linear(float srgb) { return std::pow(std::clamp(static_cast<double>(srgb), 0.0, 1.0), 2.2); }

// Needs buffers[0] to exist already. A buffer of 10 bytes is padded to 12 and the view starts at
// 12; the padding belongs to no view, since byteLength counts only the values.
template <class T>
int AddView(tinygltf::Model& gltf, const std::vector<T>& values, int target) {
    tinygltf::Buffer& buffer = gltf.buffers[0];
    // Every view starts on a four-byte boundary.
    while (buffer.data.size() % 4 != 0) buffer.data.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.data.size();
    view.byteLength = values.size() * sizeof(T);
    view.target = target;
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    buffer.data.insert(buffer.data.end(), bytes, bytes + view.byteLength);
    gltf.bufferViews.push_back(view);
    return static_cast<int>(gltf.bufferViews.size() - 1);
}

// The count is in elements, not bytes: four VEC3 float positions fill 48 bytes but give a count of
// 4.
int AddAccessor(tinygltf::Model& gltf, int view, int componentType, int type, std::size_t count) {
    tinygltf::Accessor accessor;
    accessor.bufferView = view;
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    gltf.accessors.push_back(accessor);
    return static_cast<int>(gltf.accessors.size() - 1);
}

// The name alone is the key: a second material with a known name gets the first one's index, and
// its own colour and gloss are not looked at.
int AddMaterial(tinygltf::Model& gltf, std::map<std::string, int>& known, const engine::Material& m) {
    if (auto it = known.find(m.Name()); it != known.end()) return it->second;
    tinygltf::Material material;
    material.name = m.Name();
    const engine::Color c = m.MainColor();
    material.pbrMetallicRoughness.baseColorFactor = {Linear(c.r), Linear(c.g), Linear(c.b), 1.0};
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    // Glossy glazes read as smooth ceramic; plain clay stays rough.
    material.pbrMetallicRoughness.roughnessFactor = std::clamp(1.0 - 0.85 * m.GetFloat("_Smoothness", 0.2f), 0.05, 1.0);
    gltf.materials.push_back(material);
    return known[m.Name()] = static_cast<int>(gltf.materials.size() - 1);
}

}  // namespace

bool ExportGlb(const PieceModel& model, const std::string& title, std::vector<std::uint8_t>& out, std::string& error) {
    if (model.parts.empty()) {
        error = "the piece has nothing to draw";
        return false;
    }
    tinygltf::Model gltf;
    gltf.asset.version = "2.0";
    gltf.asset.generator = "Kilnvale " KILNVALE_VERSION;
    gltf.buffers.resize(1);
    std::map<std::string, int> materials;
    tinygltf::Scene scene;
    scene.name = title;
    const float metres = kMillimetresPerUnit / 1000.0f;
    for (const PieceModelPart& part : model.parts) {
        const engine::Mesh& mesh = *part.mesh;
        // Applied right to left: the part's placement in the piece, then units to metres, then the
        // mirror.
        const engine::Mat4 place = kMirror * glm::scale(engine::Mat4(1.0f), engine::Vec3(metres)) * part.local;
        // The inverse transpose keeps normals perpendicular to their surface when the placement
        // scales unevenly. It changes their length, so they are normalised below.
        const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(place)));
        std::vector<engine::Vec3> positions, normals;
        positions.reserve(mesh.VertexCount());
        engine::Vec3 lo(1e30f), hi(-1e30f);
        for (const engine::Vec3& v : mesh.Vertices()) {
            positions.push_back(engine::TransformPoint(place, v));
            lo = glm::min(lo, positions.back());
            hi = glm::max(hi, positions.back());
        }
        // Declared outside the branch because sourceNormals may point into it until the loop below
        // has finished.
        engine::Mesh withNormals;
        const std::vector<engine::Vec3>* sourceNormals = &mesh.Normals();
        if (sourceNormals->size() != mesh.VertexCount()) {
            withNormals.SetVertices(mesh.Vertices());
            withNormals.SetTriangles(mesh.Triangles());
            withNormals.RecalculateNormals();
            sourceNormals = &withNormals.Normals();
        }
        for (const engine::Vec3& n : *sourceNormals) {
            const engine::Vec3 turned = turnNormal * n;
            const float length = glm::length(turned);
            // A zero normal cannot be normalised; it becomes straight up, so that no NaN reaches
            // the file.
            normals.push_back(length > 1e-12f ? turned / length : engine::Vec3(0.0f, 1.0f, 0.0f));
        }
        // The mirror turns every triangle inside out; swapping two corners turns it back.
        std::vector<std::uint32_t> indices;
        indices.reserve(mesh.Triangles().size());
        const auto& t = mesh.Triangles();
        // A triangle (0, 1, 2) is written as (0, 2, 1). One or two leftover indices at the end are
        // dropped.
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            indices.push_back(static_cast<std::uint32_t>(t[i]));
            indices.push_back(static_cast<std::uint32_t>(t[i + 2]));
            indices.push_back(static_cast<std::uint32_t>(t[i + 1]));
        }
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        const int position = AddAccessor(gltf, AddView(gltf, positions, TINYGLTF_TARGET_ARRAY_BUFFER),
                                         TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, positions.size());
        // glTF requires the bounds on the POSITION accessor; they are taken after the transform so
        // that they match the stored values.
        gltf.accessors[static_cast<std::size_t>(position)].minValues = {lo.x, lo.y, lo.z};
        gltf.accessors[static_cast<std::size_t>(position)].maxValues = {hi.x, hi.y, hi.z};
        primitive.attributes["POSITION"] = position;
        primitive.attributes["NORMAL"] = AddAccessor(gltf, AddView(gltf, normals, TINYGLTF_TARGET_ARRAY_BUFFER),
                                                     TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, normals.size());
        // Attributes of one primitive must have equal counts, so texture coordinates are left out
        // unless there is one per vertex.
        if (mesh.Uvs().size() == mesh.VertexCount())
            primitive.attributes["TEXCOORD_0"] =
                AddAccessor(gltf, AddView(gltf, mesh.Uvs(), TINYGLTF_TARGET_ARRAY_BUFFER),
                            TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2, mesh.VertexCount());
        primitive.indices = AddAccessor(gltf, AddView(gltf, indices, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER),
                                        TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR, indices.size());
        primitive.material = AddMaterial(gltf, materials, *part.material);
        tinygltf::Mesh gltfMesh;
        gltfMesh.name = part.path;
        gltfMesh.primitives.push_back(primitive);
        gltf.meshes.push_back(gltfMesh);
        tinygltf::Node node;
        node.name = part.path;
        node.mesh = static_cast<int>(gltf.meshes.size() - 1);
        gltf.nodes.push_back(node);
        scene.nodes.push_back(static_cast<int>(gltf.nodes.size() - 1));
    }
    gltf.scenes.push_back(scene);
    gltf.defaultScene = 0;

    tinygltf::TinyGLTF writer;
    std::ostringstream stream;
    // The last two arguments turn pretty printing off and binary output on, which puts the JSON
    // and the buffer into one stream.
    if (!writer.WriteGltfSceneToStream(&gltf, stream, false, true)) {
        error = "the glTF writer failed";
        return false;
    }
    const std::string bytes = stream.str();
    out.assign(bytes.begin(), bytes.end());
    return true;
}

}  // namespace Kilnvale
