/*
 * Parses single rows straight from JSON text, without a table around them, and checks the field
 * rules of the six row types. A typed suite repeats the Id and AssetName rules for each type, and
 * a plain test covers optional fields and their defaults. Messages here name the field alone; the
 * table name and row index seen in table errors are put in front by the table load.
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

// Returns the row even when Parse reported a fault, so a caller that cares about failure passes a
// string for the message. Text that is not valid JSON throws in nlohmann's parse before the row
// sees it.
template <DataRow TRow>
TRow Parsed(const char* json, std::string* error = nullptr) {
    TRow row;
    std::string message;
    row.Parse(nlohmann::json::parse(json), message);
    if (error) *error = message;
    return row;
}

template <DataRow TRow>
std::string ErrorOf(const char* json) {
    std::string error;
    Parsed<TRow>(json, &error);
    return error;
}

// Empty because the typed suite needs a fixture template to instantiate. A row type added to the
// list below gets the shared checks with no further code, as TypeParam stands for it in the test
// body.
template <class TRow>
class StandardRowsTest : public ::testing::Test {};
using StandardRows = ::testing::Types<DRScene, DRSound, DRUISound, DRMusic, DRUIForm, DREntity>;
TYPED_TEST_SUITE(StandardRowsTest, StandardRows);

TYPED_TEST(StandardRowsTest, IdAndAssetNameAreRequired) {
    EXPECT_EQ(ErrorOf<TypeParam>(R"({"AssetName": "Teapot"})"), "field 'Id' is missing");
    EXPECT_EQ(ErrorOf<TypeParam>(R"({"Id": 1})"), "field 'AssetName' is missing");
    EXPECT_EQ(ErrorOf<TypeParam>(R"({"Id": 1, "AssetName": ""})"), "field 'AssetName' is empty");
    EXPECT_EQ(ErrorOf<TypeParam>(R"({"Id": "1", "AssetName": "Teapot"})"), "field 'Id' is string, expected integer");
    // A fraction is reported as "number" and a whole value as "integer"; 1.5 is refused, not
    // rounded.
    EXPECT_EQ(ErrorOf<TypeParam>(R"({"Id": 1.5, "AssetName": "Teapot"})"), "field 'Id' is number, expected integer");
    // The largest int32 is 2147483647, so this value has the right kind but not the right range.
    // Without the check it could wrap to the negative Id -294967296.
    EXPECT_EQ(ErrorOf<TypeParam>(R"({"Id": 4000000000, "AssetName": "Teapot"})"),
              "field 'Id' is 4000000000, outside int32");

    TypeParam row = Parsed<TypeParam>(R"({"Id": 7, "AssetName": "Teapot"})");
    EXPECT_EQ(row.Id(), 7);
    EXPECT_EQ(row.AssetName(), "Teapot");
}

TEST(StandardRowsFieldsTest, OptionalFieldsAreReadByNameOrDefaulted) {
    DRScene scene = Parsed<DRScene>(R"({"Id": 1, "AssetName": "Menu", "BackgroundMusicId": 20001})");
    EXPECT_EQ(scene.BackgroundMusicId(), 20001);
    EXPECT_EQ(Parsed<DRScene>(R"({"Id": 1, "AssetName": "Menu"})").BackgroundMusicId(), 0);

    DRSound sound = Parsed<DRSound>(R"({"Id": 1, "AssetName": "Spin", "Priority": 3, "Loop": true, "Volume": 0.5,
                                        "SpatialBlend": 0.25, "MaxDistance": 12})");
    EXPECT_EQ(sound.Priority(), 3);
    EXPECT_TRUE(sound.Loop());
    EXPECT_FLOAT_EQ(sound.Volume(), 0.5f);
    EXPECT_FLOAT_EQ(sound.SpatialBlend(), 0.25f);
    // The document holds the integer 12, which a float field accepts.
    EXPECT_FLOAT_EQ(sound.MaxDistance(), 12.0f);
    DRSound plainSound = Parsed<DRSound>(R"({"Id": 1, "AssetName": "Spin"})");
    EXPECT_EQ(plainSound.Priority(), 0);
    EXPECT_FALSE(plainSound.Loop());
    // The defaults for Volume and MaxDistance are 1 and 100, so a row that merely zeroed its
    // absent fields would fail here.
    EXPECT_FLOAT_EQ(plainSound.Volume(), 1.0f);
    EXPECT_FLOAT_EQ(plainSound.SpatialBlend(), 0.0f);
    EXPECT_FLOAT_EQ(plainSound.MaxDistance(), 100.0f);

    DRUISound uiSound = Parsed<DRUISound>(R"({"Id": 1, "AssetName": "Click", "Priority": 1, "Volume": 0.8})");
    EXPECT_EQ(uiSound.Priority(), 1);
    EXPECT_FLOAT_EQ(uiSound.Volume(), 0.8f);
    EXPECT_FLOAT_EQ(Parsed<DRUISound>(R"({"Id": 1, "AssetName": "Click"})").Volume(), 1.0f);

    DRUIForm form = Parsed<DRUIForm>(
        R"({"Id": 1, "AssetName": "Tips", "UIGroupName": "Popup", "AllowMultiInstance": true, "PauseCoveredUIForm": true})");
    EXPECT_EQ(form.UIGroupName(), "Popup");
    EXPECT_TRUE(form.AllowMultiInstance());
    EXPECT_TRUE(form.PauseCoveredUIForm());
    DRUIForm plainForm = Parsed<DRUIForm>(R"({"Id": 1, "AssetName": "Tips"})");
    // Leaving the group out gives the name "Default", not an empty string.
    EXPECT_EQ(plainForm.UIGroupName(), "Default");
    EXPECT_FALSE(plainForm.AllowMultiInstance());
    EXPECT_FALSE(plainForm.PauseCoveredUIForm());

    // An optional field that is present must still have the right kind. The 1 is neither taken as
    // true nor replaced by the default.
    EXPECT_EQ(ErrorOf<DRSound>(R"({"Id": 1, "AssetName": "Spin", "Loop": 1})"),
              "field 'Loop' is integer, expected bool");
}

}  // namespace
}  // namespace framework
