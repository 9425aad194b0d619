/*
 * Measures bracket nesting in raw JSON text in one pass and turns too great a depth into a
 * message.
 */
#include "engine/core/JsonLimits.h"

namespace engine {

int JsonNestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With the default limit of 129, depth 128 passes and the 129th open level ends the
            // scan.
            if (++depth > deepest && (deepest = depth) >= limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::string CheckJsonDepth(std::string_view text) {
    if (JsonNestingDepth(text) <= kMaxJsonDepth) return {};
    return "nested more than " + std::to_string(kMaxJsonDepth) + " levels deep";
}

}  // namespace engine
