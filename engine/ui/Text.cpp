/*
 * Fills a draw item from the label's fields; the font size alone is scaled to pixels.
 */
#include "engine/ui/Text.h"

namespace engine {

void Text::FillDrawItem(UiDrawItem& item, float pixelsPerUnit) const {
    item.kind = UiDrawItem::Kind::Text;
    item.text = text;
    item.fontSize = fontSize * pixelsPerUnit;
    item.align = alignment;
    item.lineSpacing = lineSpacing;
    item.wrap = wrap;
}

}  // namespace engine
