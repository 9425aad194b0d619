/*
 * Maps the game's layer names to engine layer numbers and its result enums to text. Each layer
 * function keeps its own cached number, and the enum functions hold no state.
 */
#include "game/flow/Constant.h"

#include "engine/scene/Layers.h"

namespace Kilnvale {

namespace Constant::Layer {
// The lookup runs on the first call and the static keeps that answer for the rest of the process,
// so layer names have to be set up before then.
std::int32_t DefaultLayerId() {
    static const std::int32_t id = engine::Layers::NameToLayer(DefaultLayerName);
    return id;
}
std::int32_t UILayerId() {
    static const std::int32_t id = engine::Layers::NameToLayer(UILayerName);
    return id;
}
std::int32_t TargetableObjectLayerId() {
    static const std::int32_t id = engine::Layers::NameToLayer(TargetableObjectLayerName);
    return id;
}
}  // namespace Constant::Layer

// Returns string literals, which callers must not free. A number cast from outside 0 to 4 ends at
// "Unknown".
const char* ToString(TeapotResult result) {
    switch (result) {
        case TeapotResult::FeiPin: return "FeiPin";
        case TeapotResult::PuTong: return "PuTong";
        case TeapotResult::JingPin: return "JingPin";
        case TeapotResult::JiPin: return "JiPin";
        case TeapotResult::ChuanQi: return "ChuanQi";
    }
    return "Unknown";
}

const char* ToString(TeapotEvaluate evaluate) {
    switch (evaluate) {
        case TeapotEvaluate::XueKui: return "XueKui";
        case TeapotEvaluate::kuiBen: return "kuiBen";
        case TeapotEvaluate::XiaoZuan: return "XiaoZuan";
        case TeapotEvaluate::XueZuan: return "XueZuan";
    }
    return "Unknown";
}

}  // namespace Kilnvale
