/*
 * Checks the listing and the search against a small save definition put into a test world. The
 * fixture adds the asset before a test makes its first SaveManager call, and the tests then
 * compare complete result lists, so both the choice and the order of the names count. The cases
 * combine plain and qualified keys, matching at the start or anywhere, and filtering by data type.
 */
#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Brackenfold::VuvodFramework;

namespace {

using Names = std::vector<std::string>;

// Two collections whose variables' names share parts with the other collection's name.
struct VariableSearchTest : ::testing::Test {
    testkit::World world;
    // The type numbers 0 to 3 stand for int, float, string and bool, as the filtered results below
    // show. EconomyHints is defined before Name but belongs to the second collection. Lost names a
    // collection that isn't in the list.
    VariableSearchTest() {
        auto def = [](const char* id, const char* name, const char* coll, int type) {
            return std::string("{\"idVariable\":\"") + id + "\",\"nameVariable\":\"" + name + "\",\"nameCollection\":\"" + coll +
                   "\",\"owner\":2,\"idType\":" + std::to_string(type) + ",\"defaultValue\":\"\"}";
        };
        world.AddAsset("SaveManager/CollectionsNew",
                       std::string("{\"type\":\"SaveController\",\"Collections\":{\"Collections\":[") +
                           "{\"nameCollection\":\"Economy\"},{\"nameCollection\":\"Settings\"}]},\"Variables\":[" +
                           def("00000000-0000-4000-8000-000000000001", "Coins", "Economy", 0) + "," +
                           def("00000000-0000-4000-8000-000000000002", "Gems", "Economy", 0) + "," +
                           def("00000000-0000-4000-8000-000000000003", "EconomyHints", "Settings", 3) + "," +
                           def("00000000-0000-4000-8000-000000000004", "Name", "Economy", 2) + "," +
                           def("00000000-0000-4000-8000-00000000000A", "Volume", "Settings", 1) + "," +
                           def("00000000-0000-4000-8000-000000000006", "coinSound", "Settings", 2) + "," +
                           def("00000000-0000-4000-8000-000000000007", "Lost", "Nowhere", 0) + "]}");
    }
    static Names Match(std::string_view key, bool atStart, const std::type_info* type = nullptr) {
        return SaveManager::GetPersistentVariableMatchWith(key, atStart, type);
    }
};

}  // namespace

// Collections come first in the order, then the definitions within each: Name is listed before
// EconomyHints although it is defined after it. The GUID defined with a capital A comes back in
// lower case.
TEST_F(VariableSearchTest, AllKeysListQualifiedNamesWithGuidTextsInListOrder) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(SaveManager::GetAllVariablesKeys(), (Pairs{
                                                       {"Economy:Coins", "00000000-0000-4000-8000-000000000001"},
                                                       {"Economy:Gems", "00000000-0000-4000-8000-000000000002"},
                                                       {"Economy:Name", "00000000-0000-4000-8000-000000000004"},
                                                       {"Settings:EconomyHints", "00000000-0000-4000-8000-000000000003"},
                                                       {"Settings:Volume", "00000000-0000-4000-8000-00000000000a"},
                                                       {"Settings:coinSound", "00000000-0000-4000-8000-000000000006"},
                                                   }));
    EXPECT_EQ(SaveManager::GetAllVariablesKeys(&typeid(float)), (Pairs{{"Settings:Volume", "00000000-0000-4000-8000-00000000000a"}}));
    // No variable here holds a date, so the filter leaves an empty list.
    EXPECT_TRUE(SaveManager::GetAllVariablesKeys(&typeid(DateTime)).empty());
}

TEST_F(VariableSearchTest, KeysMatchCollectionsAndVariableNamesInLowerCase) {
    // The start of a collection's name lists all of it, and the other collections' names that start so.
    EXPECT_EQ(Match("eCO", true), (Names{"Economy:Coins", "Economy:Gems", "Economy:Name", "Settings:EconomyHints"}));
    // With the colon, Economy must be the collection's whole name, so Settings:EconomyHints, found
    // by eCO above, is no longer listed.
    EXPECT_EQ(Match("Economy:", true), (Names{"Economy:Coins", "Economy:Gems", "Economy:Name"}));
    EXPECT_EQ(Match("economy:", false), (Names{"Economy:Coins", "Economy:Gems", "Economy:Name"}));
    EXPECT_EQ(Match("ECONOMY:co", true), (Names{"Economy:Coins"}));
    EXPECT_EQ(Match("settings:O", false), (Names{"Settings:EconomyHints", "Settings:Volume", "Settings:coinSound"}));
    EXPECT_EQ(Match("econ:", true), Names{});  // the collection part must be a whole name
    EXPECT_EQ(Match("coin", true), (Names{"Economy:Coins", "Settings:coinSound"}));
    EXPECT_EQ(Match("oin", false), (Names{"Economy:Coins", "Settings:coinSound"}));
    EXPECT_EQ(Match("oin", true), Names{});
    // The text lies inside the name Settings, so that whole collection is listed, including
    // variables whose own names don't contain it.
    EXPECT_EQ(Match("ting", false), (Names{"Settings:EconomyHints", "Settings:Volume", "Settings:coinSound"}));
    // Two colons don't make a qualified key; the whole text is then searched for, and no name
    // contains it.
    EXPECT_EQ(Match("a:b:c", false), Names{});
    EXPECT_EQ(Match("lost", false), Names{});  // a variable in no collection is never listed
}

TEST_F(VariableSearchTest, ATypeKeepsOnlyVariablesOfThatDataType) {
    // The empty key matches everything, so the type alone decides.
    EXPECT_EQ(Match("", false, &typeid(int32_t)), (Names{"Economy:Coins", "Economy:Gems"}));
    // eco matches the collection Economy and the variable EconomyHints, but Name is the one string
    // among them.
    EXPECT_EQ(Match("eco", true, &typeid(std::string)), (Names{"Economy:Name"}));
    EXPECT_EQ(Match("Settings:", false, &typeid(bool)), (Names{"Settings:EconomyHints"}));
    // Seven variables are defined, and Lost is the one not counted.
    EXPECT_EQ(Match("", false).size(), 6u);
}
