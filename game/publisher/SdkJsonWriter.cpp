/*
 * Assigns the members one by one to an insertion-ordered JSON object, which gives the member order
 * and the handling of repeated keys.
 */
#include "game/publisher/SdkJsonWriter.h"

#include <nlohmann/json.hpp>

namespace Kilnvale {

std::string WriteSdkJson(const SdkJsonMembers& members) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : members) std::visit([&, &k = key](const auto& v) { object[k] = v; }, value);
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Kilnvale
