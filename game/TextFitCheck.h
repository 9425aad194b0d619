#pragma once
// Every text a player can meet, in every language, measured in its rectangle with the font and
// the line breaking the renderer uses. A label's texts are its dictionary key, the keys it names
// in `alsoShows`, the words of a picture it captions, or, on the settlement, each result band's
// name and money; a label without a key shows its own text in every language.
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"

namespace Kilnvale {

struct MeasuredText {
    std::string file;        // the document's file
    std::string objectPath;  // the label inside it
    std::string language;    // "ChineseSimplified", "English"
    std::string text;
    float neededWidth = 0.0f, neededHeight = 0.0f;  // canvas units
    float boxWidth = 0.0f, boxHeight = 0.0f;
    bool Fits() const;
};

// Every text of every form template and scene. Problems that stop a text being measured (no
// font, a key with no text in a language, Chinese written into a label outside the dictionary)
// go to `errors`.
std::vector<MeasuredText> MeasureContentTexts(engine::ContentLibrary& library,
                                              std::vector<engine::ContentError>& errors);

// The content check: every text that does not fit, with what it needs and what it has.
void CheckTextFit(engine::ContentLibrary& library, std::vector<engine::ContentError>& errors);

}  // namespace Kilnvale
