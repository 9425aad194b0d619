#pragma once
#include "framework/core/IReference.h"

namespace framework {

// Arguments of one event. Pooled: acquire them from the ReferencePool, hand them to the
// EventPool, which releases them once every handler has seen them.
class GameEventArgs : public IReference {
public:
    virtual int Id() const = 0;
};

}  // namespace framework
