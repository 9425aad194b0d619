#pragma once
#include <nlohmann/json.hpp>

#include <string_view>

#include "engine/content/LoadResult.h"

namespace framework {

// Parses JSON text without letting a parse error escape; the failure names line and column.
engine::LoadResult<> ParseJsonText(std::string_view text, nlohmann::json& document);

}  // namespace framework
