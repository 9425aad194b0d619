/*
 * Gathers the names and numbers by which the game's code and content refer to the same things.
 * They are plain constants grouped by namespace, followed by the enums for forms, modes and
 * results. Many groups are bare 32-bit integers, so the compiler does not notice when a number
 * from one group is used in place of another. Some enum values also serve as list positions, which
 * makes their numbering part of the content's layout.
 */
#pragma once
// The game's fixed names and numbers: steps, scenes, sounds, entity types, results, settings.
#include <cstdint>

namespace Kilnvale {

namespace Constant {

namespace Step {
inline constexpr const char* StepFlat = "StepFlat";
inline constexpr const char* StepDeform = "StepDeform";
inline constexpr const char* StepHole = "StepHole";
inline constexpr const char* StepComp = "StepComp";
inline constexpr const char* StepSeal = "StepSeal";
inline constexpr const char* StepFiring = "StepFiring";
}  // namespace Step

namespace ConfigSceneId {
// The numbers do not follow the order of the names in Step: StepDeform is 3 and StepFlat 4.
// Settlement has a scene but no name in Step. Neither group can be worked out from the other.
inline constexpr std::int32_t StepDeform = 3;
inline constexpr std::int32_t StepFlat = 4;
inline constexpr std::int32_t StepHole = 5;
inline constexpr std::int32_t StepComp = 6;
inline constexpr std::int32_t StepSeal = 7;
inline constexpr std::int32_t StepFiring = 8;
inline constexpr std::int32_t Settlement = 9;
}  // namespace ConfigSceneId

namespace Sound {
inline constexpr std::int32_t aumud = 30001;
inline constexpr std::int32_t aurotate = 30002;
inline constexpr std::int32_t audrag = 30003;
inline constexpr std::int32_t audrill = 30004;
inline constexpr std::int32_t aucut = 30005;
inline constexpr std::int32_t auset = 30006;
inline constexpr std::int32_t aucover = 30007;
inline constexpr std::int32_t aupress = 30008;
inline constexpr std::int32_t aufire = 30009;
inline constexpr std::int32_t audesk = 30010;
// 30011 is not used in this group, nor is 30017 further down, so these ids cannot be walked as an
// unbroken range.
inline constexpr std::int32_t auaround = 30012;
inline constexpr std::int32_t aufall = 30013;
inline constexpr std::int32_t auok = 30014;
inline constexpr std::int32_t aubow = 30015;
inline constexpr std::int32_t au321 = 30016;
inline constexpr std::int32_t aufire1 = 30018;
}  // namespace Sound

namespace UISound {
inline constexpr std::int32_t auclick = 10001;
inline constexpr std::int32_t aucomple = 10002;
inline constexpr std::int32_t aushow = 10003;
inline constexpr std::int32_t auchose = 10004;
}  // namespace UISound

// Grades of the press bar and the kiln ring; they share numbers with the UI sounds but are not them.
namespace Result {
// 10001 is low here and auclick in UISound, both of the same integer type, so a mix-up compiles
// silently. The three grades are consecutive: high - low is 2.
inline constexpr std::int32_t low = 10001;
inline constexpr std::int32_t mid = 10002;
inline constexpr std::int32_t high = 10003;
}  // namespace Result

namespace TeapotPart {
inline constexpr const char* hugaizi = "hugaizi";
inline constexpr const char* bashou = "bashou";
inline constexpr const char* huzui = "huzui";
inline constexpr const char* hushen = "hushen";
}  // namespace TeapotPart

namespace EntityType {
inline constexpr std::int32_t PotteryClod = 90001;
inline constexpr std::int32_t PotteryClodTool = 90002;
inline constexpr std::int32_t PotteryTeapot = 90003;
inline constexpr std::int32_t PotteryTeapot1 = 90004;
inline constexpr std::int32_t PotteryTeapot2 = 90005;
}  // namespace EntityType

namespace EntityID {
inline constexpr std::int32_t Desk = 80001;
inline constexpr std::int32_t Teapot = 80003;
}  // namespace EntityID

namespace Layer {
// Ids are found through these names, so a name has to match the engine's layer exactly.
inline constexpr const char* DefaultLayerName = "Default";
inline constexpr const char* UILayerName = "UI";
inline constexpr const char* TargetableObjectLayerName = "Targetable Object";
// Layer numbers, looked up by name when first used.
std::int32_t DefaultLayerId();
std::int32_t UILayerId();
std::int32_t TargetableObjectLayerId();
}  // namespace Layer

namespace Setting {
inline constexpr const char* Language = "Setting.Language";
// {0} takes a sound group's name: "Music" gives "Setting.MusicMuted", the same key as the constant
// MusicMuted below. The patterns and the fixed keys must therefore change together, or one setting
// would live under two keys.
inline constexpr const char* SoundGroupMuted = "Setting.{0}Muted";
inline constexpr const char* SoundGroupVolume = "Setting.{0}Volume";
inline constexpr const char* MusicMuted = "Setting.MusicMuted";
inline constexpr const char* MusicVolume = "Setting.MusicVolume";
inline constexpr const char* SoundMuted = "Setting.SoundMuted";
inline constexpr const char* SoundVolume = "Setting.SoundVolume";
inline constexpr const char* UISoundMuted = "Setting.UISoundMuted";
inline constexpr const char* UISoundVolume = "Setting.UISoundVolume";
}  // namespace Setting

namespace AssetPriority {
// Config, data table and dictionary share the value 100 but each has its own name, so one kind can
// be changed without moving the others.
inline constexpr std::int32_t ConfigAsset = 100;
inline constexpr std::int32_t DataTableAsset = 100;
inline constexpr std::int32_t DictionaryAsset = 100;
inline constexpr std::int32_t FontAsset = 50;
inline constexpr std::int32_t UIFormAsset = 50;
inline constexpr std::int32_t MusicAsset = 20;
inline constexpr std::int32_t SceneAsset = 0;
inline constexpr std::int32_t SoundAsset = 30;
inline constexpr std::int32_t UISoundAsset = 30;
inline constexpr std::int32_t PotteryItem = 90;
inline constexpr std::int32_t EffectAsset = 80;
}  // namespace AssetPriority

// The direction of a drag on the wheel.
enum class Direct : std::int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

}  // namespace Constant

// The underlying type holds 0 to 255, so a new form must stay within that; a larger number does
// not compile. Zero is kept for no form, which is what a zero-initialised id means.
enum class UIFormId : std::uint8_t {
    Undefined = 0,
    DialogForm = 1,
    MenuForm = 100,
    SettingForm = 101,
    AboutForm = 102,
    MainForm = 103,
    ShelfForm = 104,
    FlatForm = 201,
    DeformForm = 202,
    HoleForm = 203,
    SealForm = 204,
    FiringForm = 205,
    // Numbered after SealForm and FiringForm although StepComp stands before both in Step, so form
    // numbers do not give the order of the steps.
    CompForm = 206,
    SettlementForm = 210,
    MessageForm = 220,
    PauseForm = 230,
};

enum class GameMode : std::uint8_t { Common = 0 };

// Worst first: a zeroed result is a reject.
enum class TeapotResult : std::int32_t { FeiPin = 0, PuTong = 1, JingPin = 2, JiPin = 3, ChuanQi = 4 };

// SettlementForm uses these numbers, like those of TeapotResult, as indexes into its sprite lists:
// XueZuan (3) is the fourth picture. Reordering or inserting a value shifts the pictures unless
// the lists are changed to match.
enum class TeapotEvaluate : std::int32_t { XueKui = 0, kuiBen = 1, XiaoZuan = 2, XueZuan = 3 };

// Scoped enums convert to neither text nor integers by themselves, so a value needs these
// overloads to be written by name.
const char* ToString(TeapotResult result);
const char* ToString(TeapotEvaluate evaluate);

}  // namespace Kilnvale
