#pragma once
// A UTF-8 label (Chinese and Latin) laid out by the renderer inside its rectangle.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

template <>
struct EnumNames<TextAlign> {
    static constexpr const char* list[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                           "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    static constexpr const char* const* names = list;
    static constexpr int count = 9;
};

class Text : public Graphic {
public:
    std::string text;        // UTF-8
    float fontSize = 36.0f;  // reference units; scaled to the screen with the canvas
    TextAlign alignment = TextAlign::MiddleCenter;
    float lineSpacing = 1.0f;
    bool wrap = true;

    template <class B>
    static void Describe(B& t) {
        t.Field("text", &Text::text).Field("fontSize", &Text::fontSize).Field("alignment", &Text::alignment);
        t.Field("lineSpacing", &Text::lineSpacing).Field("wrap", &Text::wrap);
    }

protected:
    void FillDrawItem(UiDrawItem& item, float pixelsPerUnit) const override;
    bool DrawsAnything() const override { return !text.empty(); }
};

}  // namespace engine
