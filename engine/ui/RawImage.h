#pragma once
// A texture drawn as is (render targets, generated pictures), showing the part given by uvRect.
#include <memory>

#include "engine/assets/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;  // none: a plain colour
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    template <class B>
    static void Describe(B& t) {
        t.Field("texture", &RawImage::texture);
        t.Custom("uvRect", [](RawImage& image, const Json& j, LoadContext& ctx) { ReadUvRect(j, image.uvRect, ctx); });
    }

protected:
    void FillDrawItem(UiDrawItem& item, float pixelsPerUnit) const override;

private:
    // [x, y, width, height] or {"x", "y", "width", "height"}.
    static void ReadUvRect(const Json& j, Rect& out, LoadContext& ctx);
};

}  // namespace engine
