/*
 * Maps a layer name to its number through a fixed table.
 */
#include "engine/scene/Layers.h"

#include <array>
#include <utility>

namespace engine {

std::int32_t Layers::NameToLayer(std::string_view name) {
    // Ids are stored because they have gaps: "Water" is the fourth entry but has id 4. Raise the
    // array size only together with a new entry, since a spare slot would match an empty name and
    // give 0.
    static constexpr std::array<std::pair<std::string_view, std::int32_t>, 6> table{{{"Default", 0},
                                                                                     {"TransparentFX", 1},
                                                                                     {"Ignore Raycast", 2},
                                                                                     {"Water", 4},
                                                                                     {"UI", 5},
                                                                                     {"Targetable Object", 8}}};
    // The match is exact and case-sensitive, so "ui" gives -1.
    for (auto& [n, id] : table)
        if (n == name) return id;
    return -1;
}

}  // namespace engine
