/*
 * Reads single JSON rows directly through their field descriptions, with no table around them, and
 * checks both the values and the exact error texts. Parsed does the reading and ErrorsOf builds on
 * it to return just the joined errors. A typed suite applies the Id and AssetName rules to all
 * listed row types, while a plain test covers optional fields and their defaults.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/datatable/DataRow.h"
#include "framework/datatable/rows/DREntity.h"
#include "framework/datatable/rows/DRMusic.h"
#include "framework/datatable/rows/DRScene.h"
#include "framework/datatable/rows/DRSound.h"
#include "framework/datatable/rows/DRUIForm.h"
#include "framework/datatable/rows/DRUISound.h"

namespace framework {
namespace {

// Returns the row even when some fields failed. Problems go to `errors`, and a caller that passes
// no string must notice them through the values it checks. The text has to be well-formed JSON,
// because nlohmann's parse throws otherwise.
template <DataRow TRow>
TRow Parsed(const char* json, std::string* errors = nullptr) {
    TRow row;
    engine::LoadContext context;
    // The last argument names the row in messages, as in "unknown field of row".
    engine::ReadFields(engine::DescribedFields<TRow>(), nlohmann::json::parse(json), row, context, "row");
    // The string is overwritten, so a row without problems leaves it empty. The separator keeps
    // several errors on one line for comparison.
    if (errors) *errors = engine::JoinErrors(context.errors, " | ");
    return row;
}

template <DataRow TRow>
std::string ErrorsOf(const char* json) {
    std::string errors;
    Parsed<TRow>(json, &errors);
    return errors;
}

// Holds no state; GoogleTest needs a class template here to instantiate the suite once per row
// type.
template <class TRow>
class StandardRowsTest : public ::testing::Test {};
using StandardRows = ::testing::Types<DRScene, DRSound, DRUISound, DRMusic, DRUIForm, DREntity>;
// Tests see the current row type as TypeParam. A type added to the list must satisfy DataRow and
// have `id` and `assetName`, or the suite does not compile.
TYPED_TEST_SUITE(StandardRowsTest, StandardRows);

TYPED_TEST(StandardRowsTest, IdAndAssetNameAreRequired) {
    struct Case {
        const char* json;
        const char* errors;
    };
    // 4000000000 lies above the 32-bit signed maximum of 2147483647, and its negative lies below
    // the minimum, so both must be reported instead of wrapping. In the last case the unknown
    // field comes first, followed by Id and then AssetName.
    const Case cases[] = {
        {R"({"AssetName": "Teapot"})", "field 'Id': is missing"},
        {R"({"Id": 1, "AssetName": ""})", "field 'AssetName': must not be empty"},
        {R"({"Id": "1", "AssetName": "Teapot"})", "field 'Id': expected an integer, found a string"},
        {R"({"Id": 1.5, "AssetName": "Teapot"})", "field 'Id': expected an integer, found a number"},
        {R"({"Id": 4000000000, "AssetName": "Teapot"})", "field 'Id': the integer 4000000000 is out of range"},
        {R"({"Id": -4000000000, "AssetName": "Teapot"})", "field 'Id': the integer -4000000000 is out of range"},
        // Every problem of a row is kept, not just the first.
        {R"({"Id": "x", "Colour": 3})",
         "field 'Colour': unknown field of row | field 'Id': expected an integer, found a string | field 'AssetName': "
         "is missing"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorsOf<TypeParam>(c.json), c.errors) << c.json;

    std::string errors;
    // A negative id is accepted: the integer range is checked, not the sign.
    TypeParam row = Parsed<TypeParam>(R"({"Id": -7, "AssetName": "Teapot"})", &errors);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(row.id, -7);
    EXPECT_EQ(row.assetName, "Teapot");
}

TEST(StandardRowsFieldsTest, OptionalFieldsAreReadByNameOrDefaulted) {
    DRScene scene = Parsed<DRScene>(R"({"Id": 1, "AssetName": "Menu", "BackgroundMusicId": 20001})");
    EXPECT_EQ(scene.backgroundMusicId, 20001);
    // Leaving an optional field out is no error; the row then holds its default, here 0.
    EXPECT_EQ(Parsed<DRScene>(R"({"Id": 1, "AssetName": "Menu"})").backgroundMusicId, 0);

    DRSound sound = Parsed<DRSound>(R"({"Id": 1, "AssetName": "Spin", "Priority": 3, "Loop": true, "Volume": 0.5,
                                        "SpatialBlend": 0.25, "MaxDistance": 12})");
    EXPECT_EQ(sound.priority, 3);
    EXPECT_TRUE(sound.loop);
    EXPECT_FLOAT_EQ(sound.volume, 0.5f);
    EXPECT_FLOAT_EQ(sound.spatialBlend, 0.25f);
    // The document says 12 without a decimal point, so a float field has to accept JSON integers
    // as well.
    EXPECT_FLOAT_EQ(sound.maxDistance, 12.0f);
    // Not all defaults are zero: a sound that names no volume plays at 1, and its distance
    // defaults to 100.
    DRSound plainSound = Parsed<DRSound>(R"({"Id": 1, "AssetName": "Spin"})");
    EXPECT_EQ(plainSound.priority, 0);
    EXPECT_FALSE(plainSound.loop);
    EXPECT_FLOAT_EQ(plainSound.volume, 1.0f);
    EXPECT_FLOAT_EQ(plainSound.spatialBlend, 0.0f);
    EXPECT_FLOAT_EQ(plainSound.maxDistance, 100.0f);

    DRUISound uiSound = Parsed<DRUISound>(R"({"Id": 1, "AssetName": "Click", "Priority": 1, "Volume": 0.8})");
    EXPECT_EQ(uiSound.priority, 1);
    // 0.8 has no exact binary form, so the comparison uses EXPECT_FLOAT_EQ, which tolerates a few
    // units in the last place.
    EXPECT_FLOAT_EQ(uiSound.volume, 0.8f);
    EXPECT_FLOAT_EQ(Parsed<DRUISound>(R"({"Id": 1, "AssetName": "Click"})").volume, 1.0f);

    DRUIForm form = Parsed<DRUIForm>(
        R"({"Id": 1, "AssetName": "Tips", "UIGroupName": "Popup", "AllowMultiInstance": true, "PauseCoveredUIForm": true})");
    EXPECT_EQ(form.uiGroupName, "Popup");
    EXPECT_TRUE(form.allowMultiInstance);
    EXPECT_TRUE(form.pauseCoveredUIForm);
    DRUIForm plainForm = Parsed<DRUIForm>(R"({"Id": 1, "AssetName": "Tips"})");
    EXPECT_EQ(plainForm.uiGroupName, "Default");
    EXPECT_FALSE(plainForm.allowMultiInstance);
    EXPECT_FALSE(plainForm.pauseCoveredUIForm);

    // Numbers are not converted to booleans: 1 is refused where `true` is expected.
    EXPECT_EQ(ErrorsOf<DRSound>(R"({"Id": 1, "AssetName": "Spin", "Loop": 1})"),
              "field 'Loop': expected a boolean, found an integer");
}

}  // namespace
}  // namespace framework
