#include "framework/core/JsonText.h"

namespace framework {

engine::LoadResult<> ParseJsonText(std::string_view text, nlohmann::json& document) {
    try {
        document = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        document = nlohmann::json();
        return engine::LoadResult<>::Failure(std::string("malformed JSON: ") + e.what());
    }
    return engine::LoadResult<>::Success();
}

}  // namespace framework
