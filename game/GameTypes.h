#pragma once
namespace engine {
class TypeRegistry;
}

namespace Kilnvale {

// Registers every component type of the game (and of the layers below) for content to name.
void RegisterGameTypes(engine::TypeRegistry& registry);

}  // namespace Kilnvale
