#pragma once
// Anything whose colour animation clips and tweens can read and write (UI graphics, renderers).
#include "engine/math/Color.h"

namespace engine {

class ColorTarget {
public:
    virtual ~ColorTarget();
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color&) = 0;
};

// Defined here so the interface needs no source file of its own.
inline ColorTarget::~ColorTarget() = default;

}  // namespace engine
