/*
 * Defines the virtual destructor that lets the pool delete objects through IReference.
 */
#include "framework/core/IReference.h"

namespace framework {

IReference::~IReference() = default;

}  // namespace framework
