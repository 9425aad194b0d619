// Reference probe files of the wheel step.
#include <string_view>

#include "game/shaping/ProbeData.h"

// Parses the input as probe data, then writes probes that pass IsFinite back to JSON and parses
// that text again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Kilnvale::ProbeData probes;
    if (Kilnvale::ProbeData::FromJson(std::string_view(reinterpret_cast<const char*>(data), size), probes))
        if (probes.IsFinite()) Kilnvale::ProbeData::FromJson(probes.ToJson(), probes);
    return 0;
}
