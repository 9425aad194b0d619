/*
 * Checks how JSON documents become typed rows in a DataTable and how a DataTableManager keeps
 * several such tables. A shared sound document is loaded and queried, then a faulty one is offered
 * to the same table to show that a refused load changes nothing. Failures come back in a
 * LoadResult whose text names the table, the row index and the field, and the tests compare that
 * wording directly.
 */
#include "framework/datatable/DataTable.h"

#include <gtest/gtest.h>

#include "framework/datatable/DataTableManager.h"
#include "framework/datatable/rows/DRScene.h"
#include "framework/datatable/rows/DRSound.h"

namespace framework {
namespace {

// The ids run 30001, 30003, 30002, so a table that sorted its rows by id would return a different
// sequence from one that keeps document order.
constexpr const char* kSounds = R"({"rows": [
  {"Id": 30001, "AssetName": "WheelSpin", "Loop": true, "Volume": 0.5},
  {"Id": 30003, "AssetName": "KilnFire", "Priority": 2, "SpatialBlend": 1, "MaxDistance": 20.5},
  {"Id": 30002, "AssetName": "ClayPress"}
]})";

TEST(DataTableTest, RowsAreFoundByIdAndKeepDocumentOrder) {
    DataTable<DRSound> table("Sound");
    ASSERT_TRUE(table.Load(kSounds));
    EXPECT_EQ(table.Count(), 3);
    // An ASSERT, because the row fetched next is dereferenced and an unknown id yields null, as
    // the lookup of 40000 below shows.
    ASSERT_TRUE(table.HasDataRow(30003));
    const DRSound* kiln = table.GetDataRow(30003);
    EXPECT_EQ(kiln->assetName, "KilnFire");
    EXPECT_EQ(kiln->priority, 2);
    EXPECT_FLOAT_EQ(kiln->spatialBlend, 1.0f);
    EXPECT_EQ(table.GetDataRow(40000), nullptr);

    std::vector<int> ids;
    for (const DRSound* row : table.GetAllDataRows()) ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<int>{30001, 30003, 30002}));
}

TEST(DataTableTest, EveryBadRowIsReportedWithTableIndexAndField) {
    DataTable<DRSound> table("Sound");
    ASSERT_TRUE(table.Load(kSounds));
    // Taken before the refused load, so the later comparison shows that lookups still lead to the
    // same row object.
    const DRSound* before = table.GetDataRow(30001);

    // Row indexes start at 0 and count faulty entries too: the bare string is rows[2], and rows[3]
    // repeats the id of rows[0]. The row with Id 30006 is valid but must stay out, since one bad
    // row refuses the whole document.
    engine::LoadResult<> result = table.Load(R"({"rows": [
      {"Id": 30001, "AssetName": "WheelSpin"},
      {"Id": 30004},
      "KilnFire",
      {"Id": 30001, "AssetName": "Again"},
      {"Id": 30005, "AssetName": "Loud", "Volume": "loud"},
      {"Id": 30006, "AssetName": "Fine"}
    ]})");
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.ErrorText(),
              "Data table 'Sound' rows[1], field 'AssetName': is missing\n"
              "Data table 'Sound' rows[2]: should be an object\n"
              "Data table 'Sound' rows[3]: duplicate Id 30001 (also rows[0])\n"
              "Data table 'Sound' rows[4], field 'Volume': expected a number, found a string");
    // The table still has what it had.
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.GetDataRow(30001), before);
    EXPECT_FALSE(table.HasDataRow(30006));
}

TEST(DataTableTest, DocumentsWithoutRowsAreRefused) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"rows": [)", "Data table 'DRScene': malformed JSON"},
        {R"({"row": []})", "Data table 'DRScene': \"rows\" should be an array"},
        {R"({"rows": {}})", "Data table 'DRScene': \"rows\" should be an array"},
        {R"([])", "Data table 'DRScene': expected an object with \"rows\", got array"},
    };
    for (const Case& c : cases) {
        DataTable<DRScene> table;  // unnamed: messages use the row type
        engine::LoadResult<> result = table.Load(c.json);
        EXPECT_FALSE(result.Ok());
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test and leaves room for parser details after the message.
        EXPECT_EQ(result.ErrorText().rfind(c.message, 0), 0u) << result.ErrorText();
    }
}

TEST(DataTableManagerTest, TablesAreKeptByRowTypeAndName) {
    DataTableManager manager;
    ASSERT_TRUE(manager.LoadDataTable<DRSound>(kSounds));
    // An empty "rows" array is a valid document. The name "Extra" lets a second table of the same
    // row type exist beside the unnamed one.
    ASSERT_TRUE(manager.LoadDataTable<DRSound>(R"({"rows": []})", "Extra"));
    ASSERT_TRUE(manager.HasDataTable<DRSound>());
    EXPECT_EQ(manager.GetDataTable<DRSound>()->Count(), 3);
    EXPECT_EQ(manager.GetDataTable<DRSound>("Extra")->Count(), 0);
    EXPECT_EQ(manager.GetDataTable<DRScene>(), nullptr);

    // Same row type and again no name, so this collides with the first table.
    engine::LoadResult<> duplicate = manager.LoadDataTable<DRSound>(kSounds);
    EXPECT_FALSE(duplicate.Ok());
    EXPECT_NE(duplicate.ErrorText().find("already exists"), std::string::npos);

    engine::LoadResult<> broken = manager.LoadDataTable<DRScene>(R"({"rows": [{"Id": 1}]})");
    EXPECT_EQ(broken.ErrorText(), "Data table 'DRScene' rows[0], field 'AssetName': is missing");
    EXPECT_FALSE(manager.HasDataTable<DRScene>());  // a failed load keeps no table

    EXPECT_TRUE(manager.DestroyDataTable<DRSound>("Extra"));
    EXPECT_FALSE(manager.DestroyDataTable<DRSound>("Extra"));
    // The unnamed sound table is the one left: the duplicate and the broken load added nothing,
    // and "Extra" was destroyed.
    EXPECT_EQ(manager.Count(), 1);
}

}  // namespace
}  // namespace framework
