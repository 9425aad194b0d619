#pragma once
// A sprite (or a plain colour) filling its rectangle; a filled image shows only part of itself,
// cut horizontally, vertically or like a clock hand (progress bars, timers).
#include <memory>

#include "engine/assets/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };

template <>
struct EnumNames<ImageType> {
    static constexpr const char* list[] = {"Simple", "Filled"};
    static constexpr const char* const* names = list;
    static constexpr int count = 2;
};

template <>
struct EnumNames<FillMethod> {
    static constexpr const char* list[] = {"None", "Horizontal", "Vertical", "Radial360"};
    static constexpr const char* const* names = list;
    static constexpr int count = 4;
};

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;  // none: a plain colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1.0f;  // 0..1, clamped when drawn
    bool fillClockwise = true;
    bool preserveAspect = false;  // fit the sprite inside the rectangle without stretching it

    // Sprite size in pixels (its region, else its whole texture); zero without a sprite.
    Vec2 SpriteSize() const;
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    template <class B>
    static void Describe(B& t) {
        t.Field("sprite", &Image::sprite).Field("imageType", &Image::type).Field("fillMethod", &Image::fillMethod);
        t.Field("fillOrigin", &Image::fillOrigin).Field("fillAmount", &Image::fillAmount);
        t.Field("fillClockwise", &Image::fillClockwise).Field("preserveAspect", &Image::preserveAspect);
    }

protected:
    void FillDrawItem(UiDrawItem& item, float pixelsPerUnit) const override;
    Rect DrawRect(const Rect& localRect) const override;
};

}  // namespace engine
