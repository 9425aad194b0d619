/*
 * Works out how a sprite fills its rectangle: its size in pixels, the part of the rectangle drawn,
 * and the texture, uv and fill values of the draw item. SpriteSize feeds both SetNativeSize and
 * DrawRect, which leave the rectangle as it is when that size is zero.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

Vec2 Image::SpriteSize() const {
    if (!sprite) return Vec2(0.0f);
    if (sprite->rect.width > 0.0f && sprite->rect.height > 0.0f) return {sprite->rect.width, sprite->rect.height};
    if (sprite->texture)
        return {static_cast<float>(sprite->texture->Width()), static_cast<float>(sprite->texture->Height())};
    return Vec2(0.0f);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const Vec2 native = SpriteSize();
    if (!rt || native.x <= 0.0f || native.y <= 0.0f) return;
    // Through sizeDelta, so stretched axes still follow the parent from here on.
    rt->SetSizeDelta(rt->sizeDelta() + native - rt->size());
}

Rect Image::DrawRect(const Rect& localRect) const {
    const Vec2 native = SpriteSize();
    if (!preserveAspect || native.x <= 0.0f || native.y <= 0.0f || localRect.width == 0.0f || localRect.height == 0.0f)
        return localRect;
    // Shrink the too-long side, keeping the pivot where it was.
    const float spriteAspect = native.x / native.y;
    const float rectAspect = localRect.width / localRect.height;
    Rect r = localRect;
    const Vec2 pivot = rectTransform()->pivot();
    // A 200 by 100 sprite in a 100 by 100 rectangle has aspect 2 against 1, so the height drops to
    // 50 and, with pivot.y 0.5, y moves up by 25.
    if (spriteAspect > rectAspect) {
        r.height = localRect.width / spriteAspect;
        r.y += (localRect.height - r.height) * pivot.y;
    } else {
        r.width = localRect.height * spriteAspect;
        r.x += (localRect.width - r.width) * pivot.x;
    }
    return r;
}

void Image::FillDrawItem(UiDrawItem& item, float) const {
    item.kind = UiDrawItem::Kind::Image;
    if (sprite) {
        item.texture = sprite->texture.get();
        item.uv = sprite->UvRect();
    }
    // Simple images leave the item's fill fields as they came in.
    if (type == ImageType::Filled) {
        item.fill = fillMethod;
        item.fillAmount = glm::clamp(fillAmount, 0.0f, 1.0f);
        item.fillOrigin = fillOrigin;
        item.fillClockwise = fillClockwise;
    }
}

}  // namespace engine
