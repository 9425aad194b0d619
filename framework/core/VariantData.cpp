/*
 * Holds the lookup, removal and error reporting that the typed templates of VariantData share.
 */
#include "framework/core/VariantData.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace framework {

// The pointer refers to the map's own entry: it survives changes to other keys and sees a later
// SetData of this key, but dangles once the key is removed.
const Variant* VariantData::Find(std::string_view key) const {
    auto it = data_.find(key);
    return it == data_.end() ? nullptr : &it->second;
}

bool VariantData::RemoveData(std::string_view key) {
    auto it = data_.find(key);
    if (it == data_.end()) return false;
    data_.erase(it);
    return true;
}

void VariantData::ReportKindMismatch(std::string_view key, const Variant& stored, const std::string& wanted) {
    engine::Log::Error(fmt::format("Data '{}' holds {}, read as {}.", key, stored.KindName(), wanted));
}

}  // namespace framework
