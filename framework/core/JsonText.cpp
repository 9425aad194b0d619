/*
 * Checks nesting depth before parsing, then turns the JSON library's exceptions into a failed
 * LoadResult.
 */
#include "framework/core/JsonText.h"

#include "engine/core/JsonLimits.h"

namespace framework {

engine::LoadResult<> ParseJsonText(std::string_view text, nlohmann::json& document) {
    if (std::string tooDeep = engine::CheckJsonDepth(text); !tooDeep.empty()) {
        // Both failure paths reset the document to null, so content from an earlier use does not
        // survive a failed parse.
        document = nlohmann::json();
        return engine::LoadResult<>::Failure("malformed JSON: " + tooDeep);
    }
    try {
        document = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        document = nlohmann::json();
        return engine::LoadResult<>::Failure(std::string("malformed JSON: ") + e.what());
    }
    return engine::LoadResult<>::Success();
}

}  // namespace framework
