/*
 * Converts a Piece to one line of JSON and back, with the thrown body packed as compressed base64.
 * Encode writes the fields and leaves geometry to EncodeBody and placements to EncodeMatrix;
 * Decode mirrors them. A Reader passes through the whole of decoding and remembers the first
 * problem, so most fields are read one after another and the outcome is checked at the end. Decode
 * fills a local Piece and moves it to the caller only when nothing failed. The order and sizes of
 * the arrays in the body are a contract between EncodeBody and DecodeBody.
 */
#include "game/shelf/PieceFile.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/assets/Deflate.h"
#include "engine/core/Base64.h"
#include "game/flow/LevelResultConfig.h"

namespace Kilnvale {

namespace {

static_assert(std::endian::native == std::endian::little, "the body is stored little-endian as in memory");

using Json = nlohmann::json;

// The shortest decimal that reads back as the same float, so the file says 1.2 and not 1.2000000476.
double Short(float value) { return std::stod(fmt::format("{}", value)); }

// Copies the elements' memory as it stands, so T must be trivially copyable, and its layout
// becomes part of the file format.
template <class T>
void Append(std::vector<std::uint8_t>& bytes, const std::vector<T>& values) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(values.data());
    bytes.insert(bytes.end(), p, p + values.size() * sizeof(T));
}

// Copies count elements and moves offset past them. It does not check the length, so the caller
// must have made sure that bytes reaches offset + count * sizeof(T).
template <class T>
void Take(const std::vector<std::uint8_t>& bytes, std::size_t& offset, std::vector<T>& values, std::size_t count) {
    values.resize(count);
    std::memcpy(values.data(), bytes.data() + offset, count * sizeof(T));
    offset += count * sizeof(T);
}

// Expects enum values to run from 0 in the order of the name table; a value outside it gives an
// empty string, which EnumFromName will match only if the table holds one.
template <class E>
const char* EnumName(E value) {
    const int i = static_cast<int>(value);
    return i >= 0 && i < engine::EnumNames<E>::count ? engine::EnumNames<E>::names[i] : "";
}

// The match is exact, including case. When no name matches, out keeps its old value.
template <class E>
bool EnumFromName(const std::string& name, E& out) {
    for (int i = 0; i < engine::EnumNames<E>::count; ++i)
        if (name == engine::EnumNames<E>::names[i]) {
            out = static_cast<E>(i);
            return true;
        }
    return false;
}

// Reads fields and keeps the first problem, naming the field.
class Reader {
public:
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    // Reading goes on after a failure with fallback values, which can cause further failures;
    // keeping the first message means the reported one is the original cause.
    void Fail(const std::string& message) {
        if (error_.empty()) error_ = message;
    }

    // A null counts as missing. An optional field may be absent, but one that is present with the
    // wrong type still fails.
    const Json* Field(const Json& object, const char* key, Json::value_t type, bool required = true) {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) {
            if (required) Fail(fmt::format("field '{}' is missing", key));
            return nullptr;
        }
        // JSON may write a whole number without a fraction, so a wanted float accepts 3 as well as
        // 3.0.
        const bool numberWanted = type == Json::value_t::number_float;
        if (numberWanted ? !it->is_number() : it->type() != type) {
            Fail(fmt::format("field '{}' has the wrong type", key));
            return nullptr;
        }
        return &*it;
    }
    std::string Text(const Json& object, const char* key, bool required = true) {
        const Json* j = Field(object, key, Json::value_t::string, required);
        if (!j) return {};
        std::string s = j->get<std::string>();
        if (s.size() > PieceFile::kMaxText)
            Fail(fmt::format("field '{}' is longer than {} bytes", key, PieceFile::kMaxText));
        return s;
    }
    // Integers in [lo, hi].
    std::int64_t Integer(const Json& object, const char* key, std::int64_t lo, std::int64_t hi, bool required = true,
                         std::int64_t fallback = 0) {
        // Does its own lookup because the parser gives non-negative and negative integers
        // different types, and Field's exact comparison would turn one of them away.
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) {
            if (required) Fail(fmt::format("field '{}' is missing", key));
            return fallback;
        }
        if (!it->is_number_integer()) {
            Fail(fmt::format("field '{}' is not an integer", key));
            return fallback;
        }
        // An unsigned value above hi is replaced by hi + 1 before the signed conversion. Otherwise
        // 18446744073709551615 would turn into -1 and pass as "none" in a range of -1 to 64. This
        // needs hi to be at least 0 and below the largest int64.
        const std::int64_t v = it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(hi)
                                   ? hi + 1
                                   : it->get<std::int64_t>();
        if (v < lo || v > hi) {
            Fail(fmt::format("field '{}' is out of range ({})", key, it->dump()));
            return fallback;
        }
        return v;
    }
    float Number(const Json& object, const char* key) {
        const Json* j = Field(object, key, Json::value_t::number_float);
        if (!j) return 0.0f;
        const double v = j->get<double>();
        // The bound also keeps the double well inside the range of float before the cast.
        if (!std::isfinite(v) || std::fabs(v) > 1e9) {
            Fail(fmt::format("field '{}' is not a usable number", key));
            return 0.0f;
        }
        return static_cast<float>(v);
    }

private:
    std::string error_;
};

// The arrays go in as vertices, normals, uvs, triangles, with no markers between them. The two
// counts and two flags are all that DecodeBody has to find the boundaries, so a change of order
// here must be made there too.
Json EncodeBody(const PieceBody& body) {
    std::vector<std::uint8_t> bytes;
    Append(bytes, body.vertices);
    Append(bytes, body.normals);
    Append(bytes, body.uvs);
    Append(bytes, body.triangles);
    const std::vector<std::uint8_t> packed = engine::Deflate(bytes.data(), bytes.size());
    Json j;
    j["vertexCount"] = body.vertices.size();
    j["triangleCount"] = body.triangles.size() / 3;
    j["normals"] = !body.normals.empty();
    j["uvs"] = !body.uvs.empty();
    j["encoding"] = "zlib-base64";
    j["data"] = engine::EncodeBase64(packed.data(), packed.size());
    return j;
}

void DecodeBody(Reader& r, const Json& j, PieceBody& body) {
    const auto vertices = static_cast<std::size_t>(r.Integer(j, "vertexCount", 3, PieceFile::kMaxVertices));
    const auto triangles = static_cast<std::size_t>(r.Integer(j, "triangleCount", 1, PieceFile::kMaxTriangles));
    const Json* hasNormals = r.Field(j, "normals", Json::value_t::boolean);
    const Json* hasUvs = r.Field(j, "uvs", Json::value_t::boolean);
    if (r.Text(j, "encoding") != "zlib-base64") r.Fail("the body's encoding is not 'zlib-base64'");
    const Json* data = r.Field(j, "data", Json::value_t::string);
    // Must come before the pointers are used: a missing or mistyped field has left one of them
    // null. It also means nothing is unpacked once an earlier field has failed.
    if (r.Failed()) return;
    const bool normals = hasNormals->get<bool>();
    const bool uvs = hasUvs->get<bool>();
    // The exact unpacked size follows from the header. Four vertices with normals and uvs and two
    // triangles give 4 * 12 * 2 + 4 * 8 + 2 * 3 * 4 = 152 bytes. The count limits above keep this
    // figure bounded before Inflate is asked for it.
    const std::size_t size = vertices * sizeof(engine::Vec3) * (normals ? 2 : 1) +
                             (uvs ? vertices * sizeof(engine::Vec2) : 0) + triangles * 3 * sizeof(std::int32_t);
    std::vector<std::uint8_t> packed, bytes;
    if (!engine::DecodeBase64(data->get_ref<const std::string&>(), packed))
        return r.Fail("the body's data is not base64");
    if (!engine::Inflate(packed, size, bytes))
        return r.Fail(
            fmt::format("the body's data does not unpack to {} vertices and {} triangles", vertices, triangles));
    std::size_t offset = 0;
    Take(bytes, offset, body.vertices, vertices);
    if (normals) Take(bytes, offset, body.normals, vertices);
    if (uvs) Take(bytes, offset, body.uvs, vertices);
    Take(bytes, offset, body.triangles, triangles * 3);
    for (const auto& v : body.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return r.Fail("the body has a vertex that is not a number");
    // Code that uses the body can then index its vertices directly. The sign is tested first
    // because the cast would turn a negative index into a huge one.
    for (std::int32_t index : body.triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= vertices)
            return r.Fail(fmt::format("the body has a triangle index ({}) outside its {} vertices", index, vertices));
}

// Written column by column, so the translation lands in entries 12 to 14. DecodeMatrix reads entry
// c * 4 + row to match.
Json EncodeMatrix(const engine::Mat4& m) {
    Json j = Json::array();
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) j.push_back(Short(m[c][row]));
    return j;
}

// On failure m may already hold some of the new entries, so the caller must not use it.
bool DecodeMatrix(const Json& j, engine::Mat4& m) {
    if (!j.is_array() || j.size() != 16) return false;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            const Json& v = j[static_cast<std::size_t>(c * 4 + row)];
            if (!v.is_number() || !std::isfinite(v.get<double>()) || std::fabs(v.get<double>()) > 1e6) return false;
            m[c][row] = v.get<float>();
        }
    return true;
}

}  // namespace

// The id doubles as a file name. Leaving out '.', '/' and '\' means it cannot carry an extension
// or lead into another folder.
bool PieceFile::IsValidId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-')) return false;
    return true;
}

std::string PieceFile::Encode(const Piece& piece) {
    // The ordered type keeps keys in the order they are added here; the plain type used for the
    // body sorts them by name.
    nlohmann::ordered_json j;
    j["format"] = kFormat;
    j["version"] = kVersion;
    j["id"] = piece.id;
    j["created"] = piece.created;
    j["starred"] = piece.starred;
    j["name"] = piece.name;
    if (!piece.nameIn.empty()) j["nameIn"] = piece.nameIn;
    j["level"] = piece.level;
    j["parts"] = {{Constant::TeapotPart::hugaizi, piece.lid},
                  {Constant::TeapotPart::bashou, piece.handle},
                  {Constant::TeapotPart::huzui, piece.spout}};
    j["seal"] = piece.seal;
    j["result"] = EnumName(piece.result);
    j["evaluate"] = EnumName(piece.evaluate);
    j["firing"] = piece.firing;
    // An absent percent is written as null, which keeps it apart from a real score of 0.
    j["wheelPercent"] = piece.wheelPercent ? nlohmann::ordered_json(*piece.wheelPercent) : nlohmann::ordered_json();
    j["cost"] = Short(piece.cost);
    j["price"] = Short(piece.price);
    nlohmann::ordered_json shapes = nlohmann::ordered_json::array();
    for (const PieceShape& s : piece.shapes) {
        nlohmann::ordered_json shape;
        shape["path"] = s.path;
        // Null stands for the thrown body. Decode reads the field as optional, so null comes back
        // as the empty name.
        shape["mesh"] = s.mesh.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(s.mesh);
        shape["material"] = s.material;
        shape["matrix"] = EncodeMatrix(s.local);
        shapes.push_back(std::move(shape));
    }
    j["shapes"] = std::move(shapes);
    j["body"] = EncodeBody(piece.body);
    // Names from content are UTF-8; anything else is replaced rather than failing the save.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool PieceFile::Decode(const std::string& text, Piece& piece, std::string& error) {
    // With exceptions turned off, bad input gives a discarded value to test for instead of a
    // throw.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not JSON (damaged or cut short)";
        return false;
    }
    if (!doc.is_object() || !doc.contains("format") || doc["format"] != kFormat) {
        error = "not a piece file (no \"format\": \"kilnvale-piece\")";
        return false;
    }
    Reader r;
    // The version is settled before other fields are read, so a file from a newer game is reported
    // as such and not as having some missing or mistyped field.
    const std::int64_t version = r.Integer(doc, "version", 1, 1 << 30);
    if (r.Failed()) {
        error = r.Error();
        return false;
    }
    if (version > kVersion) {
        error = fmt::format("made by a newer game (version {}, this game reads up to {})", version, kVersion);
        return false;
    }
    Piece p;
    p.id = r.Text(doc, "id");
    if (!r.Failed() && !IsValidId(p.id)) r.Fail("the id '" + p.id + "' is not letters, digits and '-'");
    p.created = r.Integer(doc, "created", 0, std::int64_t{1} << 40);
    if (const Json* starred = r.Field(doc, "starred", Json::value_t::boolean)) p.starred = starred->get<bool>();
    p.name = r.Text(doc, "name");
    if (const Json* names = r.Field(doc, "nameIn", Json::value_t::object, false)) {
        if (names->size() > PieceFile::kMaxNames)
            r.Fail(fmt::format("field 'nameIn' has more than {} names", PieceFile::kMaxNames));
        // The condition stops at the first bad entry. The count check above uses the same flag, so
        // an oversized table is not read at all.
        for (auto it = names->begin(); it != names->end() && !r.Failed(); ++it) {
            if (it.key().size() > PieceFile::kMaxText)
                r.Fail("field 'nameIn' has an overlong language name");
            else
                p.nameIn[it.key()] = r.Text(*names, it.key().c_str());
        }
    }
    // The bounds here and on the other narrowed fields fit in 32 bits, so the casts lose nothing.
    p.level = static_cast<std::int32_t>(r.Integer(doc, "level", 0, 1000));
    if (const Json* parts = r.Field(doc, "parts", Json::value_t::object)) {
        p.lid = static_cast<std::int32_t>(r.Integer(*parts, Constant::TeapotPart::hugaizi, -1, 64));
        p.handle = static_cast<std::int32_t>(r.Integer(*parts, Constant::TeapotPart::bashou, -1, 64));
        p.spout = static_cast<std::int32_t>(r.Integer(*parts, Constant::TeapotPart::huzui, -1, 64));
    }
    p.seal = r.Text(doc, "seal");
    // If the field is missing, Text has already recorded that and returned an empty string; this
    // second failure does not replace the message.
    if (!EnumFromName(r.Text(doc, "result"), p.result)) r.Fail("field 'result' is not a grade");
    if (!EnumFromName(r.Text(doc, "evaluate"), p.evaluate)) r.Fail("field 'evaluate' is not a badge");
    p.firing = static_cast<std::int32_t>(r.Integer(doc, "firing", 0, 99999));
    if (doc.contains("wheelPercent") && !doc["wheelPercent"].is_null())
        p.wheelPercent = static_cast<std::int32_t>(r.Integer(doc, "wheelPercent", 0, 100));
    p.cost = r.Number(doc, "cost");
    p.price = r.Number(doc, "price");
    if (const Json* shapes = r.Field(doc, "shapes", Json::value_t::array)) {
        if (shapes->size() > kMaxShapes) r.Fail(fmt::format("more than {} shapes", kMaxShapes));
        // Too many shapes sets the failure just above, so the loop body is then never entered.
        for (std::size_t i = 0; !r.Failed() && i < shapes->size(); ++i) {
            const Json& s = (*shapes)[i];
            if (!s.is_object()) {
                r.Fail(fmt::format("shape {} is not an object", i));
                break;
            }
            PieceShape shape;
            shape.path = r.Text(s, "path");
            shape.mesh = r.Text(s, "mesh", false);
            shape.material = r.Text(s, "material");
            if (!s.contains("matrix") || !DecodeMatrix(s["matrix"], shape.local))
                r.Fail(fmt::format("shape {} has no usable matrix", i));
            p.shapes.push_back(std::move(shape));
        }
    }
    // Read last, so a problem in an earlier field is found before the costly unpacking of the
    // body.
    if (const Json* body = r.Field(doc, "body", Json::value_t::object)) DecodeBody(r, *body, p.body);
    if (r.Failed()) {
        error = r.Error();
        return false;
    }
    piece = std::move(p);
    return true;
}

}  // namespace Kilnvale
