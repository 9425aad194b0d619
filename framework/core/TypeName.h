#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

namespace framework {

// Readable C++ name of a type, e.g. "Kilnvale::ProcedureMenu".
std::string TypeName(std::type_index type);
inline std::string TypeName(const std::type_info& type) { return TypeName(std::type_index(type)); }

// The name without its namespaces, e.g. "DRSound" for framework::DRSound.
std::string UnqualifiedTypeName(std::type_index type);

}  // namespace framework
