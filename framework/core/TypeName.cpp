/*
 * Turns a type_index into a readable name for messages, with or without its qualifiers.
 */
#include "framework/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace framework {

std::string TypeName(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string UnqualifiedTypeName(std::type_index type) {
    std::string name = TypeName(type);
    // Only qualifiers in front of the template arguments count.
    std::size_t end = name.find('<');
    // For "a::Box<b::C>" end is 6 and the separator is at 1, which gives "Box<b::C>". Without a
    // '<', end is npos and the whole name is searched.
    std::size_t separator = name.rfind("::", end);
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace framework
