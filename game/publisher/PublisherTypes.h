#pragma once
namespace engine {
class TypeRegistry;
}

namespace Kilnvale {

// The publisher services' component types that content names: the helper and the SDK windows.
void RegisterPublisherTypes(engine::TypeRegistry& registry);

}  // namespace Kilnvale
