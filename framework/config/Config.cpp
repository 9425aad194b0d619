#include "framework/config/Config.h"

#include <fmt/format.h>

#include "framework/core/JsonText.h"

namespace framework {

engine::LoadResult<> Config::AddConfigs(std::string_view jsonText, std::string_view configName) {
    auto fail = [&](const std::string& what) {
        return engine::LoadResult<>::Failure(fmt::format("Config '{}': {}", configName, what));
    };
    nlohmann::json document;
    if (engine::LoadResult<> parsed = ParseJsonText(jsonText, document); !parsed) return fail(parsed.ErrorText());
    if (std::string problem = ScalarStore::CheckShape(document); !problem.empty()) return fail(problem);
    for (const auto& [key, value] : document.items()) {
        if (values_.Has(key)) return fail(fmt::format("'{}' is already defined", key));
    }
    for (const auto& [key, value] : document.items()) values_.Set(key, value);
    return engine::LoadResult<>::Success();
}

}  // namespace framework
