/*
 * Turns probe sets into JSON text and back. Writing keeps a fixed member order, while reading
 * checks each member and point and stops at the first error. Nothing here refuses non-finite
 * points on writing, so a caller asks IsFinite before it saves.
 */
#include "game/shaping/ProbeData.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/JsonLimits.h"
#include "framework/core/JsonText.h"

namespace Kilnvale {

namespace {

// Uses the ordered JSON type because the plain one sorts its keys, which would put leftProbes
// before name in the file.
nlohmann::ordered_json PointsToJson(const std::vector<engine::Vec3>& points) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const engine::Vec3& p : points) {
        nlohmann::ordered_json point;
        point["x"] = p.x;
        point["y"] = p.y;
        point["z"] = p.z;
        list.push_back(std::move(point));
    }
    return list;
}

// On failure `out` may already hold the points read before the bad one, so callers pass a scratch
// set. An empty array is accepted and gives no points.
engine::LoadResult<> PointsFromJson(const nlohmann::json& doc, const char* member, std::vector<engine::Vec3>& out) {
    const auto it = doc.find(member);
    if (it == doc.end()) return engine::LoadResult<>::Failure(std::string("missing member \"") + member + "\"");
    if (!it->is_array()) return engine::LoadResult<>::Failure(std::string("\"") + member + "\" is not an array");
    out.clear();
    for (std::size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& p = (*it)[i];
        engine::Vec3 v{0.0f};
        for (int axis = 0; axis < 3; ++axis) {
            const char* key = axis == 0 ? "x" : axis == 1 ? "y" : "z";
            const auto c = p.is_object() ? p.find(key) : p.end();
            // The order of the tests matters: the iterator may be dereferenced only once the point
            // is known to be an object that has this key.
            if (!p.is_object() || c == p.end() || !engine::JsonToFloat(*c, v[axis]))
                return engine::LoadResult<>::Failure(std::string("\"") + member + "\"[" + std::to_string(i) +
                                                     "] needs a number \"" + key + "\" that a float can hold");
        }
        out.push_back(v);
    }
    return engine::LoadResult<>::Success();
}

}  // namespace

// An empty set counts as finite.
bool ProbeData::IsFinite() const {
    auto finite = [](const engine::Vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
    return std::all_of(leftProbes.begin(), leftProbes.end(), finite) &&
           std::all_of(rightProbes.begin(), rightProbes.end(), finite);
}

std::string ProbeData::ToJson(bool indent) const {
    nlohmann::ordered_json doc;
    doc["name"] = name;
    doc["leftProbes"] = PointsToJson(leftProbes);
    doc["rightProbes"] = PointsToJson(rightProbes);
    return indent ? doc.dump(4) : doc.dump();
}

engine::LoadResult<> ProbeData::FromJson(std::string_view text, ProbeData& out) {
    nlohmann::json doc;
    if (auto parsed = framework::ParseJsonText(text, doc); !parsed) return parsed;
    if (!doc.is_object()) return engine::LoadResult<>::Failure("a probe set must be a JSON object");
    const auto name = doc.find("name");
    if (name == doc.end() || !name->is_string()) return engine::LoadResult<>::Failure("missing string member \"name\"");
    // Everything is read into a local set and moved to `out` only after both lists succeed, which
    // is what leaves `out` untouched on failure. Members other than these three are ignored.
    ProbeData read(name->get<std::string>());
    if (auto r = PointsFromJson(doc, "leftProbes", read.leftProbes); !r) return r;
    if (auto r = PointsFromJson(doc, "rightProbes", read.rightProbes); !r) return r;
    out = std::move(read);
    return engine::LoadResult<>::Success();
}

}  // namespace Kilnvale
