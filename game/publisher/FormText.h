#pragma once
#include <string>

#include "engine/ui/Text.h"

namespace Kilnvale {

// Writes a label of a form when the content has it.
inline void SetFormText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->text = text;
}

}  // namespace Kilnvale
