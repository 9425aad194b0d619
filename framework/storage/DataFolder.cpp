/*
 * Accepts a name only as 1 to 128 ASCII characters from a fixed set, so a slash, space or accented
 * letter refuses it.
 */
#include "framework/storage/DataFolder.h"

namespace framework {

bool DataFolder::IsPlainName(std::string_view name) {
    // Refusing a leading dot also rules out "." and "..".
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace framework
