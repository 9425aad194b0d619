#pragma once

namespace framework {

class ReferencePool;

// Base of every pooled object (states, event args). Clear() puts the object back to a fresh state
// before the pool keeps it for the next Acquire.
class IReference {
public:
    virtual ~IReference();
    virtual void Clear() = 0;

private:
    friend class ReferencePool;
    bool inPool_ = false;  // set while the pool holds it, which catches a second release
};

}  // namespace framework
