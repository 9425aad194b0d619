/*
 * Builds a mesh from a document that names a generator and gives its parameters. Each generator
 * has a parameter struct whose Describe maps JSON members to fields, whose Check rejects counts
 * out of range and whose Build calls MeshGen. MakeGenerator wraps those three steps in one
 * function, and the table in Generators finds it by name. ReadMeshDocument takes out the members
 * common to all generators, runs the chosen one on the rest, then applies scale and translation to
 * the result.
 */
#include "engine/content/MeshDocument.h"

#include <functional>

#include <fmt/format.h>

#include "engine/mesh/MeshGenerators.h"

namespace engine {

namespace {

// A count outside what the generator takes is an error of the document, not a silent clamp.
void Limit(LoadContext& ctx, const char* field, int value, int minimum, int maximum) {
    // Both ends are allowed: with a minimum of 3, a value of 3 passes and 2 is reported.
    if (value >= minimum && value <= maximum) return;
    const std::string outer = ctx.field;
    // Inside an outer field "mesh", the error is placed at "mesh.segments". The outer name is put
    // back afterwards so that later errors are not filed under this one.
    ctx.field = outer.empty() ? field : outer + "." + field;
    ctx.Error(fmt::format("{} is {}, outside {} to {}", field, value, minimum, maximum));
    ctx.field = outer;
}

// The initial values are the defaults for members the document omits. The strings in Describe are
// the document format, so changing one makes documents that use the old name fail with an unknown
// field.
struct LatheParams {
    std::vector<Vec2> profile;
    int segments = 32;
    bool capBottom = false;
    bool capTop = false;
    static void Describe(FieldList<LatheParams>& f) {
        f.Field("profile", &LatheParams::profile).Field("segments", &LatheParams::segments);
        f.Field("capBottom", &LatheParams::capBottom).Field("capTop", &LatheParams::capTop);
    }
    void Check(LoadContext& ctx) const { Limit(ctx, "segments", segments, 3, MeshGen::kMaxSegments); }
    std::shared_ptr<Mesh> Build() const { return MeshGen::Lathe(profile, segments, capBottom, capTop); }
};

struct TubeParams {
    std::vector<Vec3> path;
    float radius = 0.1f;
    int sides = 12;
    std::vector<float> radii;
    bool caps = true;
    static void Describe(FieldList<TubeParams>& f) {
        f.Field("path", &TubeParams::path).Field("radius", &TubeParams::radius).Field("sides", &TubeParams::sides);
        f.Field("radii", &TubeParams::radii).Field("caps", &TubeParams::caps);
    }
    // Only the count is limited here; the path and the radii go to the generator as read.
    void Check(LoadContext& ctx) const { Limit(ctx, "sides", sides, 3, MeshGen::kMaxSides); }
    std::shared_ptr<Mesh> Build() const { return MeshGen::Tube(path, radius, sides, radii, caps); }
};

struct BoxParams {
    Vec3 size{1.0f};
    static void Describe(FieldList<BoxParams>& f) { f.Field("size", &BoxParams::size); }
    // There is no count to limit, but MakeGenerator calls Check on every parameter struct, so it
    // has to exist.
    void Check(LoadContext&) const {}
    std::shared_ptr<Mesh> Build() const { return MeshGen::Box(size); }
};

struct SphereParams {
    float radius = 0.5f;
    int rings = 16;
    int segments = 24;
    static void Describe(FieldList<SphereParams>& f) {
        f.Field("radius", &SphereParams::radius).Field("rings", &SphereParams::rings);
        f.Field("segments", &SphereParams::segments);
    }
    // Both limits are tested even if the first fails, so one load reports both counts.
    void Check(LoadContext& ctx) const {
        Limit(ctx, "rings", rings, 2, MeshGen::kMaxRings);
        Limit(ctx, "segments", segments, 3, MeshGen::kMaxSegments);
    }
    std::shared_ptr<Mesh> Build() const { return MeshGen::Sphere(radius, rings, segments); }
};

struct CylinderParams {
    float radius = 0.5f;
    float height = 1.0f;
    int segments = 24;
    bool caps = true;
    static void Describe(FieldList<CylinderParams>& f) {
        f.Field("radius", &CylinderParams::radius).Field("height", &CylinderParams::height);
        f.Field("segments", &CylinderParams::segments).Field("caps", &CylinderParams::caps);
    }
    void Check(LoadContext& ctx) const { Limit(ctx, "segments", segments, 3, MeshGen::kMaxSegments); }
    std::shared_ptr<Mesh> Build() const { return MeshGen::Cylinder(radius, height, segments, caps); }
};

struct DiscParams {
    float radius = 0.5f;
    int segments = 32;
    static void Describe(FieldList<DiscParams>& f) {
        f.Field("radius", &DiscParams::radius).Field("segments", &DiscParams::segments);
    }
    void Check(LoadContext& ctx) const { Limit(ctx, "segments", segments, 3, MeshGen::kMaxSegments); }
    std::shared_ptr<Mesh> Build() const { return MeshGen::Disc(radius, segments); }
};

struct PlaneParams {
    float width = 10.0f;
    float depth = 10.0f;
    int subdivisions = 1;
    static void Describe(FieldList<PlaneParams>& f) {
        f.Field("width", &PlaneParams::width).Field("depth", &PlaneParams::depth);
        f.Field("subdivisions", &PlaneParams::subdivisions);
    }
    void Check(LoadContext& ctx) const { Limit(ctx, "subdivisions", subdivisions, 1, MeshGen::kMaxSubdivisions); }
    std::shared_ptr<Mesh> Build() const { return MeshGen::Plane(width, depth, subdivisions); }
};

struct QuadParams {
    float width = 1.0f;
    float height = 1.0f;
    static void Describe(FieldList<QuadParams>& f) {
        f.Field("width", &QuadParams::width).Field("height", &QuadParams::height);
    }
    void Check(LoadContext&) const {}
    std::shared_ptr<Mesh> Build() const { return MeshGen::Quad(width, height); }
};

using Generator = std::function<std::shared_ptr<Mesh>(const Json& params, LoadContext& ctx)>;

// `P` needs default values, Describe, Check and Build. `name` is kept as a pointer, so it must
// outlive the generator; the table passes string literals.
template <class P>
Generator MakeGenerator(const char* name) {
    return [name](const Json& params, LoadContext& ctx) {
        P p;
        ReadFields(DescribedFields<P>(), params, p, ctx, std::string(name) + " mesh");
        // Counted after ReadFields, so only Check can prevent the build. A sphere whose radius is
        // a string reports that error and is still built with the default 0.5.
        const std::size_t errorsBefore = ctx.errors.size();
        p.Check(ctx);
        return ctx.errors.size() == errorsBefore ? p.Build() : nullptr;
    };
}

// The table is built on first use and shared afterwards. Its order is also the order of
// MeshGeneratorNames and of the list in the unknown-generator error.
const std::vector<std::pair<std::string, Generator>>& Generators() {
    static const std::vector<std::pair<std::string, Generator>> generators = {
        {"lathe", MakeGenerator<LatheParams>("lathe")},
        {"tube", MakeGenerator<TubeParams>("tube")},
        {"box", MakeGenerator<BoxParams>("box")},
        {"sphere", MakeGenerator<SphereParams>("sphere")},
        {"cylinder", MakeGenerator<CylinderParams>("cylinder")},
        {"disc", MakeGenerator<DiscParams>("disc")},
        {"plane", MakeGenerator<PlaneParams>("plane")},
        {"quad", MakeGenerator<QuadParams>("quad")},
    };
    return generators;
}

}  // namespace

std::vector<std::string> MeshGeneratorNames() {
    std::vector<std::string> names;
    for (auto& [name, generator] : Generators()) names.push_back(name);
    return names;
}

std::shared_ptr<Mesh> ReadMeshDocument(const std::string& name, const Json& doc, LoadContext& ctx) {
    if (!doc.is_object()) {
        ctx.Error("expected a mesh document (a JSON object), found " + JsonTypeName(doc));
        return nullptr;
    }
    const std::string outerField = ctx.field;
    ctx.field = "generator";
    const auto it = doc.find("generator");
    if (it == doc.end() || !it->is_string()) {
        ctx.Error("a mesh document needs a \"generator\" name");
        ctx.field = outerField;
        return nullptr;
    }
    const std::string generatorName = it->get<std::string>();
    for (auto& [candidate, generator] : Generators()) {
        if (candidate != generatorName) continue;
        // Works on a copy because ReadFields reports members a generator doesn't describe:
        // "generator", "scale" and "translate" must all be gone before the parameters are read.
        Json params = doc;
        params.erase("generator");
        // Placement of the generated shape inside its own mesh space: scaled, then moved.
        Vec3 scale(1.0f), translate(0.0f);
        // The field is set before each read so that a bad vector is reported under its own name. A
        // bad vector leaves its default, which means no scaling or no movement.
        ctx.field = outerField.empty() ? "scale" : outerField + ".scale";
        if (auto s = params.find("scale"); s != params.end()) FieldCodec<Vec3>::Read(*s, scale, ctx);
        ctx.field = outerField.empty() ? "translate" : outerField + ".translate";
        if (auto t = params.find("translate"); t != params.end()) FieldCodec<Vec3>::Read(*t, translate, ctx);
        params.erase("scale");
        params.erase("translate");
        ctx.field = outerField;
        std::shared_ptr<Mesh> mesh = generator(params, ctx);
        // Shapes left at the default placement keep the normals and bounds the generator gave
        // them.
        if (mesh && (scale != Vec3(1.0f) || translate != Vec3(0.0f))) {
            std::vector<Vec3> vertices = mesh->Vertices();
            // Scaling first keeps the translation in final units: x = 0.5 with scale 2 and
            // translation 1 becomes 2, not 3.
            for (auto& v : vertices) v = v * scale + translate;
            mesh->SetVertices(std::move(vertices));
            // Uneven scaling tilts surfaces and any placement moves the extents, so both are
            // derived again, after the new vertices are set.
            mesh->RecalculateNormals();
            mesh->RecalculateBounds();
        }
        if (mesh) mesh->SetName(name);
        // A mesh without triangles is still returned along with the error. A failed Check arrives
        // here as null, so a tube with 2 sides reports its limit and then this message.
        if (!mesh || mesh->TriangleCount() == 0)
            ctx.Error("the " + generatorName + " parameters make a mesh without triangles");
        return mesh;
    }
    std::string known;
    // Builds "lathe, tube, box, ..."; the separator is skipped while the list is still empty.
    for (auto& candidate : MeshGeneratorNames()) known += (known.empty() ? "" : ", ") + candidate;
    ctx.Error("unknown mesh generator '" + generatorName + "' (known: " + known + ")");
    ctx.field = outerField;
    return nullptr;
}

}  // namespace engine
