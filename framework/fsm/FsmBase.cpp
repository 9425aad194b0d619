/*
 * Builds an fsm's full name from the owner type that the derived class supplies through
 * OwnerType().
 */
#include "framework/fsm/FsmBase.h"

#include "framework/core/TypeName.h"

namespace framework {

FsmBase::~FsmBase() = default;

std::string FsmBase::FullName() const {
    std::string owner = TypeName(OwnerType());
    return name_.empty() ? owner : owner + "." + name_;
}

}  // namespace framework
