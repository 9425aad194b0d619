#pragma once
namespace engine {

class TypeRegistry;

// Registers every component type of the engine under the name content uses for it.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
