#pragma once
// Parsing content text as JSON without letting a parse error escape.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// False on malformed JSON, with `error` like "malformed JSON at line 3, column 7: syntax error
// while parsing object - unexpected '}'; expected string literal", or when the text nests deeper
// than kMaxJsonDepth. `out` is left as it was.
bool ParseDocumentText(std::string_view text, nlohmann::json& out, std::string& error);

}  // namespace engine
