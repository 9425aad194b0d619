#pragma once
// One result band of a level: a percent range of the thrown shape and what the piece becomes.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Material.h"
#include "engine/content/FieldCodec.h"
#include "game/flow/Constant.h"

namespace Kilnvale {

struct LevelResultConfig {
    TeapotResult result = TeapotResult::FeiPin;
    TeapotEvaluate evualuate = TeapotEvaluate::XueKui;
    float percentStart = 0.0f;  // inclusive
    float percentEnd = 0.0f;    // inclusive
    std::shared_ptr<engine::Material> mSettlement;
    std::shared_ptr<engine::Material> mHuhenSettlement;  // none: the body takes mSettlement too
    std::optional<std::string> showTeapotName;
    // The name for readers of other languages, by language name ("English"); without one they
    // read showTeapotName.
    std::map<std::string, std::string> showTeapotNameIn;
    std::optional<std::string> showTeapotPrefab;  // empty: show the player's own teapot
    float showCost = 0.0f;                        // units of ten thousand
    float showPrice = 0.0f;                       // units of ten thousand

    static void Describe(engine::FieldList<LevelResultConfig>& f);
};

}  // namespace Kilnvale

namespace engine {
template <>
struct EnumNames<Kilnvale::TeapotResult> {
    static constexpr const char* list[] = {"FeiPin", "PuTong", "JingPin", "JiPin", "ChuanQi"};
    static constexpr const char* const* names = list;
    static constexpr int count = 5;
};
template <>
struct EnumNames<Kilnvale::TeapotEvaluate> {
    static constexpr const char* list[] = {"XueKui", "kuiBen", "XiaoZuan", "XueZuan"};
    static constexpr const char* const* names = list;
    static constexpr int count = 4;
};
}  // namespace engine
