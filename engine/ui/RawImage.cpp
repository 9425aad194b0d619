/*
 * Fills a draw item from a plain texture and reads its uv rectangle from content.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::FillDrawItem(UiDrawItem& item, float) const {
    item.kind = UiDrawItem::Kind::Image;
    item.texture = texture.get();
    item.uv = uvRect;
}

void RawImage::ReadUvRect(const Json& j, Rect& out, LoadContext& ctx) {
    static const char* const names[] = {"x", "y", "width", "height"};
    float v[4];
    // A failed read leaves the previous rectangle untouched.
    if (ReadFloats(j, v, 4, names, ctx)) out = {v[0], v[1], v[2], v[3]};
}

}  // namespace engine
