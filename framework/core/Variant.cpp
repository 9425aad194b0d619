/*
 * Names the kind of value a Variant holds by visiting its storage.
 */
#include "framework/core/Variant.h"

#include "framework/core/TypeName.h"

namespace framework {

std::string Variant::KindName() const {
    // Needs an exact overload for each alternative: without the uint8_t one, a uint8 would promote
    // to int32_t and be reported as "int32" with no compile error.
    struct Namer {
        std::string operator()(std::monostate) const { return "empty"; }
        std::string operator()(int32_t) const { return "int32"; }
        std::string operator()(uint8_t) const { return "uint8"; }
        std::string operator()(float) const { return "float"; }
        std::string operator()(bool) const { return "bool"; }
        std::string operator()(const std::string&) const { return "string"; }
        std::string operator()(const VariantObject& object) const { return "object " + TypeName(object.type); }
    };
    return std::visit(Namer{}, storage_);
}

}  // namespace framework
