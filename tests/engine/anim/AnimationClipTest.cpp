/*
 * Checks how clips are parsed from JSON, sampled onto objects and wrapped in time. The error cases
 * feed broken JSON to FromJson and read back the errors gathered in the LoadContext, while the
 * other cases start from a clip that parses. Sampling runs against a small rig built in a test
 * world, with the clip's paths resolved from the rig's root object. Nothing here advances the
 * world's frames: each sample or wrap time is passed in directly, so every expected value follows
 * from the keys alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationClip.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace engine;
using anim_test::ParseClip;

namespace {

// One row of the error table: the JSON to parse, the exact path of the field to be blamed, and a
// fragment that the message must contain.
struct BadClip {
    const char* json;
    const char* field;
    const char* message;
};

class ClipErrorsTest : public ::testing::TestWithParam<BadClip> {};

TEST_P(ClipErrorsTest, NameTheFileAndTheField) {
    const BadClip& bad = GetParam();
    LoadContext ctx;
    ctx.file = "content/clips/bad.json";
    EXPECT_EQ(AnimationClip::FromJson(Json::parse(bad.json), ctx), nullptr);
    // Exactly one error is allowed, so a fault in one field must not set off follow-on errors
    // about others. ASSERT stops here because front() on an empty list would be undefined.
    ASSERT_EQ(ctx.errors.size(), 1u) << JoinErrors(ctx.errors);
    const ContentError& e = ctx.errors.front();
    EXPECT_EQ(e.file, "content/clips/bad.json");
    EXPECT_EQ(e.field, bad.field) << e.ToString();
    // A substring match leaves the rest of the message free to change, whereas the file and the
    // field path above must match exactly.
    EXPECT_NE(e.message.find(bad.message), std::string::npos) << e.ToString();
}

INSTANTIATE_TEST_SUITE_P(
    AnimationClip, ClipErrorsTest,
    ::testing::Values(
        BadClip{R"({"curves": [{"path": "a", "property": "localSize", "keys": [[0, 1]]}]})", "curves[0].property",
                "unknown property 'localSize'"},
        BadClip{R"({"curves": [{"property": "alpha", "keys": [[0, 1]]},
                               {"property": "localPosition", "keys": [[0, 1, 2, 3], [1, 1, 2]]}]})",
                "curves[1].keys[1]", "expected a key [time, 3 values]"},
        BadClip{R"({"curves": [{"property": "alpha", "keys": [[0, 1], [1, 0], [0.5, 1]]}]})", "curves[0].keys[2]",
                "must not decrease"},
        BadClip{R"({"curves": [{"property": "alpha", "keys": []}]})", "curves[0].keys", "non-empty"},
        BadClip{R"({"length": 1, "curves": [{"property": "alpha", "keys": [[0, 1], [2, 0]]}]})", "curves[0].keys",
                "beyond the clip's length of 1 s"},
        BadClip{R"({"length": 1, "events": [{"time": 1.5, "function": "OnClodDown"}]})", "events[0].time",
                "event 'OnClodDown' at 1.5 s lies outside the clip"},
        BadClip{R"({"events": [{"time": 0.5}]})", "events[0].function", "the name of the method"},
        BadClip{R"({"events": [{"time": 0, "function": "F", "int": 1, "string": "x"}]})", "events[0]", "at most one"},
        BadClip{R"({"events": [{"time": 0, "function": "F", "int": 1.5}]})", "events[0].int", "expected an integer"},
        BadClip{R"({"wrapMode": "Bounce"})", "wrapMode", "found 'Bounce'"},
        BadClip{R"({"curves": [{"property": "alpha", "keys": [[0, 1]], "ease": "x"}]})", "curves[0].ease",
                "unknown field"},
        BadClip{R"({"curves": [{"property": "active", "keys": [[0, true]], "interpolation": "Cubic"}]})",
                "curves[0].interpolation", "found 'Cubic'"},
        BadClip{R"({"length": -1})", "length", "zero or more seconds"}));

// The JSON gives neither name nor length. The name comes from the file name without folder and
// extension, and the length from the latest time found: the last key is at 1.25 and the last event
// at 1.5, so the length is 1.5.
TEST(AnimationClip, NameAndLengthDefaultToTheFileAndTheLastKeyOrEvent) {
    LoadContext ctx;
    ctx.file = "content/clips/step1start01.json";
    auto clip = AnimationClip::FromJson(Json::parse(R"({
        "curves": [{"property": "alpha", "keys": [[0, 1], [1.25, 0]]}],
        "events": [{"time": 1.5, "function": "B"}, {"time": 0.5, "function": "A", "string": "x"}]})"),
                                        ctx);
    ASSERT_NE(clip, nullptr) << JoinErrors(ctx.errors);
    EXPECT_EQ(clip->name, "step1start01");
    EXPECT_EQ(clip->length, 1.5f);
    EXPECT_EQ(clip->wrapMode, WrapMode::Once);
    ASSERT_EQ(clip->events.size(), 2u);
    // The JSON lists B at 1.5 before A at 0.5, so finding A first shows that parsing sorted the
    // events.
    EXPECT_EQ(clip->events[0].function, "A") << "events are kept in time order";
    EXPECT_EQ(clip->events[0].argument, MethodArg(std::string("x")));
}

// One clip over a small rig; each row is what the rig shows at one time.
class ClipSamplingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The inner Create makes the "Objects" group under the root, and the later objects join it
        // through clod's parent. These names must match the paths in the clip, which start below
        // the root and do not include "Rig".
        clod = world.Create("clod", world.Create("Objects", root));
        tools = world.Create("tools", clod->parent());
        tools->SetActive(false);
        label = world.Create("label", clod->parent())->AddComponent<anim_test::Tint>();
        // The "missing" path has no object in the rig. The root's z curve comes after it, so the
        // expected root z also shows that an unresolved path does not stop the curves that follow.
        // The empty path means the sampled root itself.
        clip = ParseClip(R"({"name": "rig", "length": 1, "curves": [
            {"path": "Objects/clod", "property": "localPosition", "keys": [[0, 0, 0, 0], [1, 2, 4, 0]]},
            {"path": "Objects/clod", "property": "localScale.y", "keys": [[0, 1], [0.5, 3]], "interpolation": "Constant"},
            {"path": "Objects/tools", "property": "active", "keys": [[0, 0], [0.5, 1], [0.75, false]]},
            {"path": "Objects/label", "property": "alpha", "keys": [[0, 1], [1, 0]]},
            {"path": "Objects/missing", "property": "localPosition", "keys": [[0, 9, 9, 9]]},
            {"path": "", "property": "localPosition.z", "keys": [[0, 0], [1, 1]], "interpolation": "Smooth"}]})");
    }
    // Must stay declared before root, whose initializer already calls world.Create; members are
    // initialized in declaration order.
    anim_test::AnimWorld world;
    GameObject* root = world.Create("Rig");
    GameObject* clod = nullptr;
    GameObject* tools = nullptr;
    anim_test::Tint* label = nullptr;
    std::shared_ptr<AnimationClip> clip;
};

// Samples one clip at rising times and compares the whole rig after each sample, covering linear,
// constant, smooth and on/off curves together.
TEST_F(ClipSamplingTest, SetsEveryCurvesPropertyAtTheGivenTime) {
    struct Row {
        float time;
        Vec3 clodPosition;
        float clodScaleY;
        bool toolsActive;
        float labelAlpha;
        float rootZ;  // smooth: flat at both ends
    };
    // At 0.25 the position is a quarter of the way to (2, 4, 0), the constant scale still holds 1,
    // and the smooth z is 3t² - 2t³ = 0.1875 - 0.03125 = 0.15625. The rows at 0.5 and 0.75 land on
    // keys and already show the new key's value. The row at 2 lies past the end and holds the last
    // keys.
    const Row rows[] = {
        {0.0f, {0.0f, 0.0f, 0.0f}, 1.0f, false, 1.0f, 0.0f},
        {0.25f, {0.5f, 1.0f, 0.0f}, 1.0f, false, 0.75f, 0.15625f},
        {0.5f, {1.0f, 2.0f, 0.0f}, 3.0f, true, 0.5f, 0.5f},
        {0.7f, {1.4f, 2.8f, 0.0f}, 3.0f, true, 0.3f, 0.784f},
        {0.75f, {1.5f, 3.0f, 0.0f}, 3.0f, false, 0.25f, 0.84375f},
        {2.0f, {2.0f, 4.0f, 0.0f}, 3.0f, false, 0.0f, 1.0f},
    };
    // Gives the hue known values before sampling, so the check with alpha zeroed on both sides
    // compares red, green and blue alone.
    label->color = {0.2f, 0.4f, 0.6f, 1.0f};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.time);
        clip->Sample(*root, row.time);
        const Vec3 p = clod->transform()->localPosition();
        EXPECT_NEAR(p.x, row.clodPosition.x, 1e-5f);
        EXPECT_NEAR(p.y, row.clodPosition.y, 1e-5f);
        EXPECT_EQ(p.z, 0.0f);
        // The curve drives y alone, so x and z must keep their scale of 1.
        EXPECT_EQ(clod->transform()->localScale(), Vec3(1.0f, row.clodScaleY, 1.0f));
        EXPECT_EQ(tools->activeSelf(), row.toolsActive);
        EXPECT_NEAR(label->color.a, row.labelAlpha, 1e-5f);
        EXPECT_EQ(label->color.WithAlpha(0.0f), (Color{0.2f, 0.4f, 0.6f, 0.0f})) << "alpha keeps the hue";
        EXPECT_NEAR(root->transform()->localPosition().z, row.rootZ, 1e-5f);
        EXPECT_EQ(root->transform()->localPosition().x, 0.0f) << "a z curve leaves x alone";
    }
}

// Both properties take the same three-number keys but blend differently. Euler angles are
// interpolated as numbers, so 0 to 360 passes through 180 about y; rotations are blended as
// orientations, so the same keys never leave the start. From 0 to 90 the halfway turn is 45
// degrees, whose sine and cosine are 0.70710678.
TEST(AnimationClip, EulerCurvesSpinPerAxisWhileRotationCurvesSlerp) {
    anim_test::AnimWorld world;
    GameObject* root = world.Create("Rig");
    struct Case {
        const char* property;
        float endY;
        Vec3 forwardHalfWay;
    };
    const Case cases[] = {
        {"localEulerAngles", 360.0f, {0.0f, 0.0f, -1.0f}},  // half a turn: facing back
        {"localRotation", 360.0f, {0.0f, 0.0f, 1.0f}},      // 0 and 360 are one rotation
        {"localRotation", 90.0f, {0.70710678f, 0.0f, 0.70710678f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " to " + std::to_string(c.endY));
        // Doubled braces are literal braces to fmt; the two single pairs take the property name
        // and the final y angle.
        auto clip = ParseClip(fmt::format(
            R"({{"curves": [{{"property": "{}", "keys": [[0, 0, 0, 0], [1, 0, {}, 0]]}}]}})", c.property, c.endY));
        clip->Sample(*root, 0.5f);
        const Vec3 forward = root->transform()->forward();
        EXPECT_NEAR(forward.x, c.forwardHalfWay.x, 1e-5f);
        EXPECT_NEAR(forward.y, c.forwardHalfWay.y, 1e-5f);
        EXPECT_NEAR(forward.z, c.forwardHalfWay.z, 1e-5f);
    }
}

// With a length of 1, Loop keeps the remainder, so 1.25 shows 0.25 and exactly 2 shows 0 rather
// than 1. PingPong repeats every 2 s and runs backwards in the second half: 1.25 shows 2 - 1.25 =
// 0.75, and 2.25 shows 0.25 again. Once and ClampForever both hold the end.
TEST(AnimationClip, LocalTimeFollowsTheWrapMode) {
    struct Case {
        WrapMode mode;
        float played;
        float shown;
    };
    const Case cases[] = {
        {WrapMode::Once, 1.5f, 1.0f},       {WrapMode::ClampForever, 7.0f, 1.0f}, {WrapMode::Loop, 1.25f, 0.25f},
        {WrapMode::Loop, 2.0f, 0.0f},       {WrapMode::PingPong, 0.25f, 0.25f},   {WrapMode::PingPong, 1.25f, 0.75f},
        {WrapMode::PingPong, 2.25f, 0.25f},
    };
    AnimationClip clip;
    clip.length = 1.0f;
    for (const Case& c : cases) {
        clip.wrapMode = c.mode;
        // Exact equality works because these times are multiples of a quarter, which floats hold
        // without rounding.
        EXPECT_EQ(clip.LocalTime(c.played), c.shown) << static_cast<int>(c.mode) << " after " << c.played;
    }
}

}  // namespace
