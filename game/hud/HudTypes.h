#pragma once
namespace engine {
class TypeRegistry;
}

namespace Kilnvale {

// The HUD's and the menu side's component types, by the names their form content uses.
void RegisterHudTypes(engine::TypeRegistry& registry);

}  // namespace Kilnvale
