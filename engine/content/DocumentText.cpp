#include "engine/content/DocumentText.h"

#include "engine/core/JsonLimits.h"

namespace engine {

bool ParseDocumentText(std::string_view text, nlohmann::json& out, std::string& error) {
    if (std::string tooDeep = CheckJsonDepth(text); !tooDeep.empty()) {
        error = "malformed JSON: " + tooDeep;
        return false;
    }
    try {
        out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        // what() reads "[json.exception.parse_error.101] parse error at line 3, column 7: ...";
        // keep the position and the reason, drop the library's prefix.
        std::string what = e.what();
        const auto at = what.find(" at line ");
        error = "malformed JSON" + (at == std::string::npos ? ": " + what : what.substr(at));
        return false;
    } catch (const nlohmann::json::exception& e) {
        error = std::string("malformed JSON: ") + e.what();
        return false;
    }
}

}  // namespace engine
