#pragma once
// The content check behind `kilnvale --check-content`: loads every document and asset of the
// content folder and returns every problem found. Component types must be registered first.
//
// Built in: scenes and templates are instantiated (then dropped), clips parsed, materials, meshes,
// sprites, textures and sounds built, and tables, configuration, dictionaries and probe sets
// parsed as JSON objects. The framework and the game add what they know about their content (the
// data-table rows, the levels) as hooks.
#include <functional>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"

namespace engine {

struct ContentCheckHook {
    std::string name;  // a hook added again under the same name replaces the earlier one
    std::function<void(ContentLibrary&, std::vector<ContentError>&)> check;
};

// The hooks CheckContent(library) runs after the built-in checks.
void AddContentCheck(ContentCheckHook hook);
void RemoveContentCheck(const std::string& name);
const std::vector<ContentCheckHook>& ContentCheckHooks();

// The built-in checks, then the added hooks.
std::vector<ContentError> CheckContent(ContentLibrary& library);
// The built-in checks, then the given hooks only.
std::vector<ContentError> CheckContent(ContentLibrary& library, const std::vector<ContentCheckHook>& hooks);

}  // namespace engine
