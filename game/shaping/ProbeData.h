#pragma once
// A reference probe set: points sampled on the left and right outlines of a target shape, in
// world coordinates of the wheel step. Stored as JSON with the members in this order:
//   {"name": "...", "leftProbes": [{"x": .., "y": .., "z": ..}, ...], "rightProbes": [...]}
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/LoadResult.h"
#include "engine/math/Math.h"

namespace Kilnvale {

class ProbeData {
public:
    ProbeData() = default;
    explicit ProbeData(std::string setName) : name(std::move(setName)) {}

    std::string name;
    std::vector<engine::Vec3> leftProbes;   // smaller world x
    std::vector<engine::Vec3> rightProbes;  // larger world x

    int Count() const { return static_cast<int>(leftProbes.size() + rightProbes.size()); }

    // Indented for reading when `indent` is set, else without whitespace.
    // JSON has no infinities or NaNs: such a point would be written as null, which no reader takes.
    bool IsFinite() const;
    std::string ToJson(bool indent = true) const;
    // Replaces `out` with the set in `text`; on failure `out` is left alone and the error says
    // which member is wrong.
    static engine::LoadResult<> FromJson(std::string_view text, ProbeData& out);
};

}  // namespace Kilnvale
