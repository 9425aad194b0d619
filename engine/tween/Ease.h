#pragma once
// Ease curves for tweens: progress 0..1 in, eased progress out (OutBack overshoots past 1).
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,  // the default: starts quick, settles softly
    InOutQuad,
    OutBack,
};

float EaseValue(Ease ease, float t);

}  // namespace engine
