// Renders the option icons of the teapot parts from the templates and their mesh documents into
// content/textures/teapot/<design>_<part><index>.png (the icons TeapotConfig lists), for every
// design in content/designs. Run after make_teapot_content.py:
//   build/<dir>/tools/make_teapot_icons [repository root]
//
// Handles and spouts are drawn from the side the selection camera sees them from (the +x side:
// the body to the left of a handle, to the right of a spout); lids from that side too, a little to
// the front and above. A small z-buffered rasteriser shades each part in its materials' colours,
// over meshes the engine's own generators build, with a dark rim so that the icon reads on any
// background.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/RunTool.h"
#include "designs/DesignFiles.h"
#include "engine/content/LoadContext.h"
#include "engine/content/MeshDocument.h"
#include "tools/paint/Canvas.h"

namespace {

// Turns the lid, handle and spout variants of each design into small shaded pictures with a dark
// outline. Run loads the designs, collects their texture colours into one Content, and finds the
// parts by name among the children of the design's template. For each part, Gather walks the
// object tree into a flat list of coloured meshes, and Render projects, shades, outlines and
// shrinks them to an icon. Failures travel up as a false or empty result with the reason in a
// shared error string, and the first one ends the run, leaving the icons saved before it in place.
constexpr int kSize = 192;
// Drawing happens on a 384 x 384 grid, and each icon pixel is made from a 2 x 2 block of its
// samples.
constexpr int kSupersample = 2;
constexpr double kPi = 3.14159265358979323846;
const char* const kParts[] = {"hugaizi", "bashou", "huzui"};

struct V3 {
    double x = 0, y = 0, z = 0;
};
V3 operator-(const V3& a, const V3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator+(const V3& a, const V3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double Dot(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(const V3& a, const V3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// A zero vector comes back unchanged, which avoids a division by zero.
V3 Norm(const V3& v) {
    const double l = std::sqrt(Dot(v, v));
    return l > 0 ? V3{v.x / l, v.y / l, v.z / l} : v;
}

// One mesh with one flat material colour. Every three entries of triangles index the corners of
// one triangle in vertices.
struct Part {
    std::vector<V3> vertices;  // in the part's frame
    std::vector<std::int32_t> triangles;
    V3 colour;
};

// Reads documents under the content folder. Nothing is cached, so each call opens its file again.
class Content {
public:
    Content(std::filesystem::path dir, std::map<std::string, V3> iconColours)
        : dir_(std::move(dir)), iconColours_(std::move(iconColours)) {}

    // Parsing runs with exceptions off, so a missing file, broken JSON and a document that is not
    // an object all end in the same error text.
    std::optional<nlohmann::json> Document(const std::string& rel, std::string& error) const {
        std::ifstream in(dir_ / rel);
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (!in.is_open() || doc.is_discarded() || !doc.is_object()) {
            error = (dir_ / rel).string() + ": missing or not a JSON object";
            return std::nullopt;
        }
        return doc;
    }

    // Positions and triangles of a mesh document, built by the engine's generators.
    bool Mesh(const std::string& name, Part& out, std::string& error) const {
        const auto doc = Document("meshes/" + name + ".json", error);
        if (!doc) return false;
        engine::LoadContext ctx;
        ctx.file = (dir_ / "meshes" / (name + ".json")).string();
        const auto mesh = engine::ReadMeshDocument(name, *doc, ctx);
        // A mesh that was returned but left errors in the context is refused as well. The
        // context's own errors are reported first; "no mesh" is used only when there are none.
        if (!mesh || !ctx.Ok()) {
            error = ctx.Ok() ? ctx.file + ": no mesh" : engine::JoinErrors(ctx.errors, "; ");
            return false;
        }
        // Vertices are appended while triangles are replaced, so `out` must arrive empty or the
        // indices would point at the wrong vertices.
        for (const auto& v : mesh->Vertices()) out.vertices.push_back({v.x, v.y, v.z});
        out.triangles = mesh->Triangles();
        return true;
    }

    // A material's colour; a white textured one takes the colour its design gives the texture.
    bool Colour(const std::string& material, V3& out, std::string& error) const {
        const auto doc = Document("materials/" + material + ".json", error);
        if (!doc) return false;
        // This light grey stays when the document has no usable "_Color". A fourth component, if
        // present, is ignored.
        std::vector<double> c{0.8, 0.8, 0.8};
        const auto colour = (*doc).value("colors", nlohmann::json::object()).value("_Color", nlohmann::json());
        if (colour.is_array() && colour.size() >= 3 && colour[0].is_number() && colour[1].is_number() &&
            colour[2].is_number())
            c = {colour[0].get<double>(), colour[1].get<double>(), colour[2].get<double>()};
        out = {c[0], c[1], c[2]};
        const auto texture = (*doc).value("textures", nlohmann::json::object()).value("_MainTex", nlohmann::json());
        // Only an exactly white tint is replaced; a tinted material keeps its tint even when
        // textured. The texture string must match the "teapot/<name>" keys that Run builds, and a
        // texture without an entry gets a neutral beige.
        if (texture.is_string() && c[0] == 1 && c[1] == 1 && c[2] == 1) {
            const auto it = iconColours_.find(texture.get<std::string>());
            out = it != iconColours_.end() ? it->second : V3{0.7, 0.6, 0.5};
        }
        return true;
    }

private:
    std::filesystem::path dir_;
    std::map<std::string, V3> iconColours_;
};

// Euler degrees applied z, then x, then y (+x rotation turns +z towards -y), after the scale.
struct Transform {
    // Scale defaults to 1 on each axis, since a zero scale would collapse the mesh to a point.
    V3 position, rotation, scale{1, 1, 1};
    V3 Apply(V3 v) const {
        v = {v.x * scale.x, v.y * scale.y, v.z * scale.z};
        // Example: with rotation (0, 90, 0) and scale 1, the point (1, 0, 0) passes the z and x
        // turns unchanged and the y turn makes it (0, 0, -1); the position is added last.
        const double az = rotation.z * kPi / 180, ax = rotation.x * kPi / 180, ay = rotation.y * kPi / 180;
        double x = v.x * std::cos(az) - v.y * std::sin(az), y = v.x * std::sin(az) + v.y * std::cos(az), z = v.z;
        const double y2 = y * std::cos(ax) - z * std::sin(ax), z2 = y * std::sin(ax) + z * std::cos(ax);
        const double x3 = x * std::cos(ay) + z2 * std::sin(ay), z3 = -x * std::sin(ay) + z2 * std::cos(ay);
        return V3{x3, y2, z3} + position;
    }
};

// The fallback replaces the whole vector: one bad component or a wrong length discards the other
// values too.
V3 ReadVec(const nlohmann::json& t, const char* key, V3 fallback) {
    const auto v = t.value(key, nlohmann::json());
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) return fallback;
    return {v[0].get<double>(), v[1].get<double>(), v[2].get<double>()};
}

// Triangles of `o` and its descendants in the part's frame (the part's own transform left out).
bool Gather(const Content& content, const nlohmann::json& o, std::vector<Transform> chain, std::vector<Part>& out,
            bool top, std::string& error) {
    // The chain runs from the outermost transform to the innermost. It is passed by value, so what
    // one child adds is not seen by its siblings.
    if (!top) {
        const auto t = o.value("transform", nlohmann::json::object());
        chain.push_back({ReadVec(t, "position", {}), ReadVec(t, "rotation", {}), ReadVec(t, "scale", {1, 1, 1})});
    }
    std::string mesh, material;
    // If several components of one type name a mesh or material, the last one wins.
    for (const auto& c : o.value("components", nlohmann::json::array())) {
        if (!c.is_object()) continue;
        if (c.value("type", "") == "MeshFilter" && c.value("sharedMesh", nlohmann::json()).is_string())
            mesh = c["sharedMesh"];
        if (c.value("type", "") == "MeshRenderer" && c.value("material", nlohmann::json()).is_string())
            material = c["material"];
    }
    // An object needs both a mesh and a material to be drawn. One that lacks either still has its
    // children visited below.
    if (!mesh.empty() && !material.empty()) {
        Part part;
        if (!content.Mesh(mesh, part, error) || !content.Colour(material, part.colour, error)) return false;
        // The innermost transform goes first, hence the reverse walk. Example: under a parent
        // scaled by 2, a child at (0, 1, 0) puts its origin at (0, 1, 0) and then (0, 2, 0); the
        // other order would leave it at (0, 1, 0).
        for (auto& v : part.vertices)
            for (auto t = chain.rbegin(); t != chain.rend(); ++t) v = t->Apply(v);
        out.push_back(std::move(part));
    }
    // An object named "probe" is left out together with everything below it.
    for (const auto& child : o.value("children", nlohmann::json::array()))
        if (child.is_object() && child.value("name", "") != "probe" &&
            !Gather(content, child, chain, out, false, error))
            return false;
    return true;
}

// A projected vertex: x and y in supersampled pixels with y downwards, z the distance along the
// view direction (smaller is nearer), and keep the signed cut value, negative where the part is
// cut away.
struct Screen {
    double x, y, z, keep;
};

// Tests each pixel centre in the triangle's bounding box with barycentric weights and writes the
// nearest surface. The projection has no perspective, so depth and keep can be interpolated
// linearly.
void Rasterize(const Screen& a, const Screen& b, const Screen& c, const V3& fill, std::vector<double>& depth,
               std::vector<std::optional<V3>>& colour, int n) {
    const int x0 = std::max(0, static_cast<int>(std::min({a.x, b.x, c.x}))),
              x1 = std::min(n - 1, static_cast<int>(std::max({a.x, b.x, c.x})) + 1);
    const int y0 = std::max(0, static_cast<int>(std::min({a.y, b.y, c.y}))),
              y1 = std::min(n - 1, static_cast<int>(std::max({a.y, b.y, c.y})) + 1);
    const double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // A triangle seen edge-on covers no pixels, and its area could not be divided by below.
    if (std::fabs(area) < 1e-12) return;
    for (int y = y0; y <= y1; ++y) {
        const double py = y + 0.5;
        for (int x = x0; x <= x1; ++x) {
            const double px = x + 0.5;
            // Dividing by the signed area makes the weights positive inside for either winding.
            // Example: corners (0,0), (4,0), (0,4) give area 16, and the pixel centre (1.5, 1.5)
            // gets the weights 0.25, 0.375 and 0.375.
            const double w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
            const double w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
            const double w2 = 1.0 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            // The cut is made per pixel, so a triangle that crosses it is trimmed along the line
            // instead of kept or dropped whole.
            if (w0 * a.keep + w1 * b.keep + w2 * c.keep < 0.0) continue;
            const double z = w0 * a.z + w1 * b.z + w2 * c.z;
            const std::size_t i =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(n) + static_cast<std::size_t>(x);
            // At equal depth the triangle drawn first stays.
            if (z < depth[i]) {
                depth[i] = z;
                colour[i] = fill;
            }
        }
    }
}

// Square dilation of a coverage mask by r pixels.
std::vector<bool> Dilate(const std::vector<bool>& mask, int n, int r) {
    const auto at = [n](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(n) + static_cast<std::size_t>(x);
    };
    // Spreads along rows first and then spreads that result along columns, which equals a full
    // square at far less cost. With r = 3, a single set pixel becomes a 7 x 7 block, clipped at
    // the picture's border.
    std::vector<bool> rows(mask.size()), out(mask.size());
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            for (int k = std::max(0, x - r); k <= std::min(n - 1, x + r) && !rows[at(x, y)]; ++k)
                rows[at(x, y)] = mask[at(k, y)];
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (int k = std::max(0, y - r); k <= std::min(n - 1, y + r) && !out[at(x, y)]; ++k)
                out[at(x, y)] = rows[at(x, k)];
    return out;
}

// Projects the parts without perspective, fits them to the icon, rasterises at the larger size and
// then averages down. The part name selects both the camera angle and the side that is cut off.
paint::Canvas Render(const std::vector<Part>& parts, const std::string& part) {
    const bool lid = part == "hugaizi";
    // Lids from the selection camera's side, a little to the front and above; the others from +x.
    const double yaw = (lid ? -70.0 : -90.0) * kPi / 180, pitch = (lid ? 28.0 : 6.0) * kPi / 180;
    // For a handle or spout this is close to (-1, 0, 0), tilted slightly down. That makes `right`
    // equal to +z, so a handle extends to the right of the cut and a spout to the left.
    const V3 forward{std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
    const V3 right = Norm(Cross({0, 1, 0}, forward));
    const V3 up = Cross(forward, right);
    const V3 light = Norm({-0.5, 0.8, -0.45});
    // Handles and spouts run on into the body; the icon cuts them at the body's surface (z = 0).
    const double side = part == "bashou" ? 1.0 : part == "huzui" ? -1.0 : 0.0;
    // Values of 0 or more are kept. The 0.002 is slack at the cut: a handle keeps z >= -0.002 and
    // a spout z <= 0.002. Lids get a constant 1 and are not cut.
    const auto keep = [side](const V3& v) { return side != 0.0 ? side * v.z + 0.002 : 1.0; };
    // Only kept vertices count towards the bounds; the part hidden in the body would otherwise
    // shrink the icon and push it off centre.
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const auto& p : parts)
        for (const auto& v : p.vertices)
            if (keep(v) >= 0.0) {
                minX = std::min(minX, Dot(v, right)), maxX = std::max(maxX, Dot(v, right));
                minY = std::min(minY, Dot(v, up)), maxY = std::max(maxY, Dot(v, up));
            }
    const int n = kSize * kSupersample;
    paint::Canvas out(kSize, kSize);
    // With no kept vertex the bounds are still inverted and no scale can be derived, so the canvas
    // is returned undrawn.
    if (minX > maxX) return out;
    // The larger extent fills 78% of the grid, about 300 of 384 samples. That is some 150 icon
    // pixels, with about 21 left on each side for the outline.
    const double scale = n * 0.78 / std::max(maxX - minX, maxY - minY);
    const double cx = (maxX + minX) / 2, cy = (maxY + minY) / 2;
    std::vector<double> depth(static_cast<std::size_t>(n) * n, std::numeric_limits<double>::infinity());
    std::vector<std::optional<V3>> colour(depth.size());
    for (const auto& p : parts) {
        std::vector<Screen> sp;
        // The vertical axis is flipped here because picture rows run downwards while `up` points
        // upwards.
        for (const auto& v : p.vertices)
            sp.push_back({(Dot(v, right) - cx) * scale + n / 2.0, n / 2.0 - (Dot(v, up) - cy) * scale, Dot(v, forward),
                          keep(v)});
        for (std::size_t t = 0; t + 2 < p.triangles.size(); t += 3) {
            const auto ia = static_cast<std::size_t>(p.triangles[t]), ib = static_cast<std::size_t>(p.triangles[t + 1]),
                       ic = static_cast<std::size_t>(p.triangles[t + 2]);
            // A negative index becomes a huge value in the unsigned cast, so this one test covers
            // both ends of the range.
            if (ia >= sp.size() || ib >= sp.size() || ic >= sp.size()) continue;
            V3 normal = Cross(p.vertices[ib] - p.vertices[ia], p.vertices[ic] - p.vertices[ia]);
            // A triangle without area has no direction to light.
            if (Dot(normal, normal) < 1e-20) continue;
            normal = Norm(normal);
            if (Dot(normal, forward) > 0)
                normal = {-normal.x, -normal.y, -normal.z};  // seen from behind: lit as its front
            const double lambert = std::max(0.0, Dot(normal, light));
            const double rim = 1.0 - std::fabs(Dot(normal, forward));
            // The shade lies between 0.30 and 1.10, which is why the colour is capped at 1 below.
            // Example: lambert 0.5 and rim 0.25 give 0.42 + 0.34 - 0.03 = 0.73.
            const double shade = 0.42 + 0.68 * lambert - 0.12 * rim;
            const V3 fill{std::min(1.0, p.colour.x * shade), std::min(1.0, p.colour.y * shade),
                          std::min(1.0, p.colour.z * shade)};
            Rasterize(sp[ia], sp[ib], sp[ic], fill, depth, colour, n);
        }
    }
    std::vector<bool> covered(colour.size());
    for (std::size_t i = 0; i < colour.size(); ++i) covered[i] = colour[i].has_value();
    // The radius works out at 3 samples, or 1.5 icon pixels. The grown mask still contains the
    // part itself, so the loop below must test colour before rim.
    const std::vector<bool> rim = Dilate(covered, n, 3 * kSupersample / 2);
    const paint::Rgba outline{0.16f, 0.1f, 0.07f, 1.0f};
    constexpr double total = kSupersample * kSupersample;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            V3 acc;
            int k = 0, edge = 0;
            for (int dy = 0; dy < kSupersample; ++dy)
                for (int dx = 0; dx < kSupersample; ++dx) {
                    const std::size_t i = static_cast<std::size_t>(y * kSupersample + dy) * n +
                                          static_cast<std::size_t>(x * kSupersample + dx);
                    if (colour[i]) {
                        acc = acc + *colour[i];
                        ++k;
                    } else if (rim[i]) {
                        ++edge;
                    }
                }
            // The colour is averaged over the covered samples only and the coverage goes into
            // alpha; dividing by all four would darken the border. With three covered samples and
            // one rim sample, alpha is 0.75 and the outline is blended in at 0.25.
            if (k) {
                out.At(x, y) = {static_cast<float>(acc.x / k), static_cast<float>(acc.y / k),
                                static_cast<float>(acc.z / k), static_cast<float>(k / total)};
                if (edge) out.Blend(x, y, outline, static_cast<float>(edge / total));
            } else if (edge) {
                // Pixels with outline alone reach at most 0.85 opacity; two rim samples of four
                // give 0.425.
                out.At(x, y) = paint::WithAlpha(outline, static_cast<float>(0.85 * edge / total));
            }
        }
    return out;
}

}  // namespace

namespace {

int Run(int argc, char** argv) {
    const std::filesystem::path root = argc > 1 ? argv[1] : ".";
    const std::filesystem::path contentDir = root / "content";
    const std::filesystem::path outDir = contentDir / "textures" / "teapot";
    std::vector<designs::Design> all;
    std::string error;
    const auto fail = [&](const std::string& what) {
        std::fprintf(stderr, "make_teapot_icons: %s\n", what.c_str());
        return 1;
    };
    if (!designs::LoadDesigns(contentDir, all, error)) return fail(error);
    // Made once the designs are read: a wrong root leaves no folders behind.
    std::filesystem::create_directories(outDir);
    // Textured bodies tint white; the icon takes the colour the design gives for the texture instead.
    std::map<std::string, V3> iconColours;
    for (const auto& d : all) {
        const nlohmann::json textures = d.doc.value("textures", nlohmann::json::object());
        if (!textures.is_object()) continue;
        for (const auto& [name, t] : textures.items()) {
            // Textures without a usable three-number "iconColour" are skipped without an error,
            // and Content::Colour then uses its beige.
            const auto c = t.is_object() ? t.value("iconColour", nlohmann::json()) : nlohmann::json();
            if (c.is_array() && c.size() == 3 && c[0].is_number() && c[1].is_number() && c[2].is_number())
                iconColours["teapot/" + name] = {c[0].get<double>(), c[1].get<double>(), c[2].get<double>()};
        }
    }
    const Content content(contentDir, iconColours);
    int count = 0;
    for (const auto& d : all) {
        if (!d.doc.value("name", nlohmann::json()).is_string() ||
            !d.doc.value("template", nlohmann::json()).is_string())
            return fail(d.file + ": a design needs a \"name\" and a \"template\"");
        const std::string theme = d.doc["name"], templateName = d.doc["template"];
        const auto doc = content.Document("templates/Entities/" + templateName + ".json", error);
        if (!doc) return fail(error);
        // Indexes the template's direct children by name; of two with the same name, the later one
        // is used.
        std::map<std::string, nlohmann::json> children;
        for (const auto& c : (*doc).value("root", nlohmann::json::object()).value("children", nlohmann::json::array()))
            if (c.is_object() && c.value("name", nlohmann::json()).is_string()) children[c["name"]] = c;
        for (const char* part : kParts)
            for (int i = 0; i < 3; ++i) {
                // The first variant has no number in the template but does in the file name:
                // "bashou" is saved as bashou0, "bashou1" as bashou1. Variants the template lacks
                // are skipped, so the final count can be lower than nine per design.
                const auto it = children.find(i == 0 ? std::string(part) : part + std::to_string(i));
                if (it == children.end()) continue;
                std::vector<Part> parts;
                // Passing true for `top` drops the part's own placement, so it is drawn around its
                // own origin, where Render's cut at z = 0 applies.
                if (!Gather(content, it->second, {}, parts, true, error)) return fail(error);
                const auto path = outDir / (theme + "_" + part + std::to_string(i) + ".png");
                if (!Render(parts, part).Save(path.string(), error)) return fail(error);
                ++count;
            }
    }
    std::printf("wrote %d icons\n", count);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return tools::RunTool("make_teapot_icons", [&] { return Run(argc, argv); });
}
