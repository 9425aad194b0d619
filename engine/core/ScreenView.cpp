#include "engine/core/ScreenView.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenView FitScreenView(int surfaceWidth, int surfaceHeight, float aspect) {
    const int w = std::max(surfaceWidth, 0), h = std::max(surfaceHeight, 0);
    if (!(aspect > 0.0f) || !std::isfinite(aspect) || w == 0 || h == 0) return {0, 0, w, h};
    ScreenView view{0, 0, w, h};
    // Within a pixel of the shape already: keep the whole surface rather than a one-pixel bar.
    const float widthForHeight = static_cast<float>(h) * aspect;
    if (widthForHeight < static_cast<float>(w) - 1.0f) {
        view.width = std::max(1, static_cast<int>(std::lround(widthForHeight)));
        view.x = (w - view.width) / 2;
    } else if (widthForHeight > static_cast<float>(w) + 1.0f) {
        view.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) / aspect)));
        view.y = (h - view.height) / 2;
    }
    return view;
}

}  // namespace engine
