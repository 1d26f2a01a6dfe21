/*
 * Exercises the serializable containers: a dictionary saved as parallel lists, one with extra
 * values by index, and a table addressed by row and column keys. Each is tested in memory for its
 * contents and its error texts, and then as JSON or as part of a data asset loaded through
 * Resources. The small helpers turn exceptions into texts and dictionaries into plain maps, so
 * that EXPECT_EQ can compare them.
 */
#include <gtest/gtest.h>

#include "core/util/BidimensionalArray.h"
#include "core/util/SerializableDictionaryWithExtra.h"
#include "core/util/SheetToScript.h"
#include "core/util/VuvodSerializableDictionary.h"
#include "platform/engine/Resources.h"
#include "platform/system/JsonGlue.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace VuvodFramework;

namespace {

// Returns the message of the exception that f throws. A call that does not throw gives a marker
// text, so the comparison fails with a readable difference; exceptions not derived from
// std::exception pass through.
template <typename F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no error>";
}

using Pairs = std::unordered_map<std::string, int>;
// Views a dictionary as its plain map, so that a comparison covers the pairs alone, whatever their
// order, and leaves out the key and value lists.
const Pairs& AsMap(const Pairs& m) { return m; }

using Table = BidimensionalArray<int, std::string, int>;
// The values are laid out row by row: row "a" holds 1, 2, 3 and row "b" holds 4, 5, 6, under the
// column keys 1, 2, 3.
Table TwoByThree() { return Table({1, 2, 3, 4, 5, 6}, {"a", "b"}, {1, 2, 3}); }

}  // namespace

TEST(VuvodSerializableDictionary, SavesPairsAsParallelListsAndLoadsThemBack) {
    VuvodSerializableDictionary<std::string, int> d;
    EXPECT_TRUE(d.keys.empty() && d.values.empty());
    d["gold"] = 1;
    d["gems"] = 2;
    d["keys"] = 3;
    d.OnBeforeSerialize();
    ASSERT_EQ(d.keys.size(), 3u);
    ASSERT_EQ(d.values.size(), 3u);
    size_t i = 0;
    for (const auto& [k, v] : d) {  // enumeration order, pairs aligned
        EXPECT_EQ(d.keys[i], k);
        EXPECT_EQ(d.values[i], v);
        ++i;
    }

    Json stored = d;
    auto loaded = stored.get<VuvodSerializableDictionary<std::string, int>>();
    EXPECT_EQ(AsMap(loaded), (Pairs{{"gold", 1}, {"gems", 2}, {"keys", 3}}));
    // Between saves the lists are stale; a load replaces whatever the dictionary held.
    loaded["silver"] = 4;
    EXPECT_EQ(loaded.keys.size(), 3u);
    // Rebuilds the map from the three stored pairs, which is why "silver", never written to the
    // lists, disappears.
    loaded.OnAfterDeserialize();
    EXPECT_EQ(loaded.size(), 3u);
    EXPECT_FALSE(loaded.contains("silver"));
}

TEST(VuvodSerializableDictionary, ListsThatDoNotPairUpFailTheLoad) {
    VuvodSerializableDictionary<int, std::string> d;
    d.keys = {1, 2};
    d.values = {"one"};
    EXPECT_EQ(ErrorOf([&] { d.OnAfterDeserialize(); }),
              "there are 2 keys and 1 values after deserialization. Make sure that both key and value types are serializable.");
    EXPECT_THROW(d.OnAfterDeserialize(), SerializationError);
    // The lists now have equal lengths, but key 1 comes twice, and that also fails the load
    // instead of letting the last value win.
    d.keys = {1, 1};
    d.values = {"one", "uno"};
    EXPECT_THROW(d.OnAfterDeserialize(), SerializationError);

    // In a data asset the error refuses the asset, and the loader logs why.
    testkit::World world;
    testkit::LogCapture log;
    // Two keys against one value: Load has to turn the exception into a null result and a log
    // line, not pass it on to the caller.
    world.AddAsset("Samples/arrayTest", R"({"type":"arrayTest","level":[1,2],"test":{"keys":[1,2],"values":["a"]}})");
    EXPECT_EQ(Resources::Load<arrayTest>("Samples/arrayTest"), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("there are 2 keys and 1 values after deserialization."));
}

TEST(SerializableDictionaryWithExtra, KeepsOneExtraValuePerEntryIndexThroughItsNamedEntries) {
    using Extra = SerializableDictionaryWithExtra<std::string, int, std::string>;
    Extra d({{"a", 1}, {"b", 2}}, {"first", "second"});
    EXPECT_EQ(d.at("b"), 2);
    // Extra values are addressed by position and not by key; with two of them the valid indexes
    // are 0 and 1.
    EXPECT_EQ(d.GetExtraData(1), "second");
    EXPECT_EQ(ErrorOf([&] { d.GetExtraData(-1); }), "Index out of range");
    EXPECT_EQ(ErrorOf([&] { d.GetExtraData(2); }), "Index out of range");

    Json info = Json::object();
    d.GetObjectData(info);
    EXPECT_EQ(info["extraData"], Json({"first", "second"}));
    EXPECT_EQ(info["keys"].size(), 2u);
    Extra back(info, StreamingContext{});
    EXPECT_EQ(AsMap(back), (Pairs{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(back.ExtraData(), (std::vector<std::string>{"first", "second"}));

    // Extra data is optional on load: without it the pairs still arrive and the extra list stays
    // empty.
    info.erase("extraData");
    Extra noExtra(info, StreamingContext{});
    EXPECT_EQ(noExtra.size(), 2u);
    EXPECT_TRUE(noExtra.ExtraData().empty());
    // The two keys are still there, so an empty value list no longer pairs up with them.
    info["values"] = Json::array();
    EXPECT_THROW(Extra(info, StreamingContext{}), SerializationError);
}

TEST(BidimensionalArray, CellsRowsColumnsAndRowEnumerationOfATwoByThreeTable) {
    Table t = TwoByThree();
    // Keys are turned into positions first: "b" is row 1 and 1 is column 0, so the cell is 1 * 3 +
    // 0 = 3, which holds 4.
    EXPECT_EQ(t("b", 1), 4);
    t("a", 3) = 30;
    // Row 0, column 2 is index 2 of the flat list, so the write through the keys shows up there.
    EXPECT_EQ(t.InnerList()[2], 30);
    EXPECT_EQ(t.GetRowValues(1), (std::vector<int>{4, 5, 6}));
    // Unlike the cell operator, this takes a position: column 2 collects the indexes 2 and 5.
    EXPECT_EQ(t.GetColumnValues(2), (std::vector<int>{30, 6}));
    EXPECT_EQ(t.Length(), 6);
    EXPECT_EQ(t.Rank(), 2);
    EXPECT_EQ(t.GetLength(0), 2);
    EXPECT_EQ(t.GetLength(1), 3);

    std::vector<std::vector<int>> rows;
    for (const std::vector<int>& row : t) rows.push_back(row);
    EXPECT_EQ(rows, (std::vector<std::vector<int>>{{1, 2, 30}, {4, 5, 6}}));
    // The enumerator starts before the first row, so MoveNext has to come before Current. Reset
    // returns it to that place, where Current is empty.
    auto e = t.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), (std::vector<int>{1, 2, 30}));
    ASSERT_TRUE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    e.Reset();
    EXPECT_TRUE(e.Current().empty());
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current()[0], 1);
    EXPECT_EQ(t.ToArray2D(), rows);
}

TEST(BidimensionalArray, MissingKeysPositionsAndDimensionsRaiseIndexErrors) {
    const std::string index = "Index was out of range. Must be non-negative and less than the size of the collection.";
    const std::string dimension = "Dimention was out of range. Must be non-negative and less than the dimentions of the collection.";
    Table t = TwoByThree();
    // The first two calls use unknown keys, the next three positions outside 2 rows and 3 columns;
    // all give the same message. Only a wrong dimension has its own.
    EXPECT_EQ(ErrorOf([&] { t("c", 1); }), index);
    EXPECT_EQ(ErrorOf([&] { t("a", 4); }), index);
    EXPECT_EQ(ErrorOf([&] { t.GetRowValues(2); }), index);
    EXPECT_EQ(ErrorOf([&] { t.GetRowValues(-1); }), index);
    EXPECT_EQ(ErrorOf([&] { t.GetColumnValues(3); }), index);
    EXPECT_EQ(ErrorOf([&] { t.GetLength(2); }), dimension);

    // Values that do not fill the table: the missing cells are errors, not reads past the values.
    Table shortTable({1, 2, 3, 4}, {"a", "b"}, {1, 2, 3});
    // The cell is 1 * 3 + 1 = 4, one past the last value at index 3. Row 1 fails as a whole for
    // the same reason, although its first cell exists.
    EXPECT_EQ(ErrorOf([&] { shortTable("b", 2); }), index);
    EXPECT_EQ(ErrorOf([&] { shortTable.GetRowValues(1); }), index);
    // The conversion to rows does not fail on the short table; it fills the two missing cells with
    // 0.
    EXPECT_EQ(shortTable.ToArray2D(), (std::vector<std::vector<int>>{{1, 2, 3}, {4, 0, 0}}));

    // An empty table has rank 0: no dimension, and no rows to enumerate.
    Table empty;
    EXPECT_EQ(ErrorOf([&] { empty.GetLength(0); }), dimension);
    EXPECT_FALSE(empty.GetEnumerator().MoveNext());
    EXPECT_EQ(empty.begin(), empty.end());
}

TEST(BidimensionalArray, TablesAndDictionariesReadFromADataAsset) {
    testkit::World world;
    world.AddAsset("Samples/arrayTest", R"({"type":"arrayTest","level":[1,2,3],"gacha_Monedas_Min":[5],"gacha_Monedas_Max":[9],
        "dad":{"innerList":[1,2,3,4,5,6],"rank":2,"rows":["a","b"],"columns":[10,20,30]},
        "test":{"keys":[7],"values":["seven"]}})");
    arrayTest* sample = Resources::Load<arrayTest>("Samples/arrayTest");
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->level, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(sample->gacha_Monedas_Max, (std::vector<int32_t>{9}));
    // Column keys are matched by value: 20 is column 1 and "b" is row 1, so index 1 * 3 + 1 = 4
    // holds 5.
    EXPECT_EQ(sample->dad("b", 20), 5);
    EXPECT_EQ(sample->test.at(7), "seven");
    Json back = sample->dad;
    // Compares the whole text, so the field names and their order are fixed along with the values.
    EXPECT_EQ(back.dump(), R"({"columns":[10,20,30],"innerList":[1,2,3,4,5,6],"rank":2,"rows":["a","b"]})");

    world.AddAsset("Samples/Sheets", R"({"type":"SheetToScript","sheetURL":"https://sheets.example/d/1",
        "sheets":[{"name":"Levels","gid":"0","enabled":true,"guid":"g1"},{"name":"Shop"}]})");
    SheetToScript* sheets = Resources::Load<SheetToScript>("Samples/Sheets");
    ASSERT_NE(sheets, nullptr);
    ASSERT_EQ(sheets->sheets.size(), 2u);
    EXPECT_TRUE(sheets->sheets[0].Enabled());
    EXPECT_EQ(sheets->sheets[0].Gid(), "0");
    EXPECT_EQ(sheets->sheets[1].Name(), "Shop");
    // The second sheet sets nothing but its name; the absent fields do not fail the load, and the
    // enabled flag reads as false.
    EXPECT_FALSE(sheets->sheets[1].Enabled());
}
