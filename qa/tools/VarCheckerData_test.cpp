// The build keys' generator: the text of a new asset, merging the defaults into an edited one, and the
// lookups by collection and key.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/testing/World.h"
#include "qa/tools/VarCheckerData.h"

namespace {

struct KeysGeneratorTest : ::testing::Test {
    platform::testkit::World world;
    static int Count(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    static int Position(const std::vector<std::string>& list, const std::string& name) {
        const auto it = std::find(list.begin(), list.end(), name);
        return it == list.end() ? -1 : static_cast<int>(it - list.begin());
    }
};

// Pins fixed indices, so adding, removing or moving a default key shifts the expectations after
// it. A class outside a namespace takes 4 lines plus its keys, a namespaced one 7 plus its keys.
TEST_F(KeysGeneratorTest, ANewAssetsTextIsTheHeaderThenOneClassPerCollection) {
    const VarCheckerData data;
    const std::vector<std::string> lines = data.GenerateVarsFile();
    ASSERT_GE(lines.size(), 8u);
    // The header is one element although it holds three line breaks, so the first class starts at
    // index 1.
    EXPECT_EQ(lines[0], "//Warning: This script is generated automatically.\n//Any manual modifications will be overwritten.\n\n");
    // The store links outside any namespace, at depth 0.
    EXPECT_EQ(lines[1], "public static class KeysFile");
    EXPECT_EQ(lines[2], "{");
    EXPECT_EQ(lines[3].rfind("\tpublic static string RateURL_IOS = \"", 0), 0u);
    EXPECT_EQ(lines[4].rfind("\tpublic static string RateURL_Android = \"", 0), 0u);
    EXPECT_EQ(lines[5], "}");
    EXPECT_EQ(lines[6], "");
    // Then the three namespaced classes, one tab deeper, each followed by an empty line.
    EXPECT_EQ(lines[7], "namespace VuvodFramework");
    EXPECT_EQ(lines[8], "{");
    EXPECT_EQ(lines[9], "\tpublic static class KeysFile");
    EXPECT_EQ(lines[10], "\t{");
    EXPECT_EQ(lines[11], "\t\tpublic static string ProjectName = \"VuvodFramework\";");
    EXPECT_EQ(lines[21], "\t\tpublic static string IDGame = \"0\";");
    EXPECT_EQ(lines[22], "\t}");
    EXPECT_EQ(lines[23], "}");
    EXPECT_EQ(lines[24], "");
    for (const char* name : {"namespace VuvodFramework", "namespace Firebase", "namespace AdjustKeys"}) EXPECT_EQ(Count(lines, name), 1) << name;
    EXPECT_EQ(Count(lines, ""), 4);
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(Count(lines, "\t\tpublic static string Subscription_Purchase_IOS = \"xxxxxx\";"), 1);
    // The header, then 6, 18, 9 and 35 for the four classes with 2, 11, 2 and 28 keys: 69 in all.
    EXPECT_EQ(lines.size(), 1u + (4u + 2u) + (7u + 11u) + (7u + 2u) + (7u + 28u));
}

TEST_F(KeysGeneratorTest, EmptyCollectionsWriteNothingAndKeysAreNeverDoubled) {
    VarCheckerData data;
    const int firebase = Position(data.Namespace, "Firebase");
    ASSERT_GE(firebase, 0);
    // Taking both keys leaves the collection in `Namespace` with an empty key list; that is what
    // makes the generator pass over it.
    for (const std::string name : {"FirebaseURL", "GoogleWebClientId"}) data.Class[firebase].RemoveVariable(name);
    const auto lines = data.GenerateVarsFile();
    EXPECT_EQ(Count(lines, "namespace Firebase"), 0);
    // The four separators of a new asset minus the one of the skipped class.
    EXPECT_EQ(Count(lines, ""), 3);

    VarCheckerDataMember member;
    member.AddVariable("Key", "1");
    // The second value is dropped rather than written over the first, so "1" stays.
    member.AddVariable("Key", "2");
    member.AddVariable("", "3");
    EXPECT_EQ(member.Variable, std::vector<std::string>{"Key"});
    EXPECT_EQ(member.Value, std::vector<std::string>{"1"});
    member.RemoveVariable(5);
    member.RemoveVariable("");
    EXPECT_EQ(member.Variable.size(), 1u);
    // A table's missing value reads as empty.
    const VarCheckerDataMember fromTable(VarTable{std::vector<std::string>{"A", "B"}, std::vector<std::string>{"a"}});
    EXPECT_EQ(fromTable.Value, (std::vector<std::string>{"a", ""}));
}

TEST_F(KeysGeneratorTest, MergingPutsBackMissingCollectionsAndKeysWhereTheDefaultsHaveThem) {
    const VarCheckerData defaults;
    // An asset without "Firebase" gets it at position 2 with its two keys.
    VarCheckerData noFirebase;
    const int firebase = Position(noFirebase.Namespace, "Firebase");
    // `Namespace` and `Class` are parallel lists, so both lose the same index; erasing from one
    // alone would pair the later names with the wrong keys.
    noFirebase.Namespace.erase(noFirebase.Namespace.begin() + firebase);
    noFirebase.Class.erase(noFirebase.Class.begin() + firebase);
    // `UpdateJSON` changes its argument and also returns it as JSON, so the checks look at both.
    const nlohmann::json merged = nlohmann::json::parse(defaults.UpdateJSON(noFirebase));
    EXPECT_EQ(noFirebase.Namespace[2], "Firebase");
    EXPECT_EQ(noFirebase.Class[2].Variable, (std::vector<std::string>{"FirebaseURL", "GoogleWebClientId"}));
    EXPECT_EQ(merged["Namespace"][2], "Firebase");
    EXPECT_EQ(merged["Class"][2]["Variable"].size(), 2u);

    // One lacking only IDGame gets it back at position 10 with "0"; an edited value stays.
    VarCheckerData noId;
    // This reference is read again after the merge, so it must stay valid: with all four
    // collections present, none has to be inserted into `Class`.
    VarCheckerDataMember& vuvod = noId.Class[Position(noId.Namespace, "VuvodFramework")];
    vuvod.RemoveVariable("IDGame");
    vuvod.Value[0] = "MyGame";
    defaults.UpdateJSON(noId);
    EXPECT_EQ(vuvod.Variable[10], "IDGame");
    EXPECT_EQ(vuvod.Value[10], "0");
    EXPECT_EQ(vuvod.Value[0], "MyGame");

    // Another order merges by name; a short collection takes missing keys at its end.
    VarCheckerData reordered;
    // Two collections with one key each, in the reverse of the default order. The merge adds the
    // other two collections and fills up the keys: 1 + 27 for "AdjustKeys", 1 + 10 for
    // "VuvodFramework".
    reordered.Namespace = {"AdjustKeys", "VuvodFramework"};
    reordered.Class = {VarCheckerDataMember({"Token_IOS"}, {"tok"}), VarCheckerDataMember({"ProjectName"}, {"Mine"})};
    defaults.UpdateJSON(reordered);
    ASSERT_EQ(reordered.Namespace.size(), 4u);
    // The collection without a namespace goes back to position 0, which shifts the asset's own;
    // their positions are therefore looked up again by name.
    EXPECT_EQ(reordered.Namespace[0], "");
    EXPECT_EQ(reordered.GetStativVar("AdjustKeys", "Token_IOS"), "tok");
    EXPECT_EQ(reordered.GetStativVar("AdjustKeys", "Token_Android"), "xxxxxxxxxxxx");
    EXPECT_EQ(reordered.GetStativVar("VuvodFramework", "ProjectName"), "Mine");
    EXPECT_EQ(reordered.Class[Position(reordered.Namespace, "AdjustKeys")].Variable.size(), 28u);
    EXPECT_EQ(reordered.Class[Position(reordered.Namespace, "VuvodFramework")].Variable.size(), 11u);
}

TEST_F(KeysGeneratorTest, LookupsUseTheMatchingDefaultCollectionWhateverItsPosition) {
    VarCheckerData data;
    data.Namespace = {"AdjustKeys", "VuvodFramework", "Custom"};
    data.Class = {VarCheckerDataMember({"Token_IOS", "Subscription_Purchase_IOS", "Mine"}, {"a", "b", "c"}),
                  VarCheckerDataMember({"IDGame"}, {"7"}), VarCheckerDataMember({"Key"}, {"v"})};
    int col = -1;
    // "AdjustKeys" is at 0 in this asset and at 3 in the defaults; the out parameter reports the
    // latter, and -1 when no default matches.
    EXPECT_TRUE(data.IsSystemCollection(0, col));
    EXPECT_EQ(col, 3);
    EXPECT_FALSE(data.IsSystemCollection("Custom", col));
    EXPECT_EQ(col, -1);
    EXPECT_FALSE(data.IsSystemCollection("Nowhere", col));
    // The 28th key of "AdjustKeys" is found although the collection at position 0 of the defaults has two.
    EXPECT_TRUE(data.IsSystemVar(0, 1));
    // The default's text, not the "b" this asset holds for the key.
    EXPECT_EQ(data.DefaultValue(0, 1), "xxxxxx");
    EXPECT_FALSE(data.IsSystemVar(0, "Mine"));
    EXPECT_TRUE(data.IsSystemVar("VuvodFramework", "IDGame"));
    EXPECT_EQ(data.DefaultValue(1, 0), "0");
    EXPECT_FALSE(data.IsSystemVar("Custom", 0));
    // Out-of-range positions, of the collection here and of the key next, answer false.
    EXPECT_FALSE(data.IsSystemVar(7, 0));
    EXPECT_FALSE(data.IsSystemVar(0, 99));
    EXPECT_EQ(data.GetStativVar("Custom", "Key"), "v");
    EXPECT_EQ(data.GetStativVar("Custom", "Nope"), std::nullopt);
}

TEST_F(KeysGeneratorTest, ValuesAreEscapedAndTheDefaultsComeOutUnchanged) {
    VarCheckerData data;
    // Index 1 is "VuvodFramework" in a new asset, and its first key is ProjectName. The value
    // holds two quotes, one backslash and one line break.
    data.Class[1].Value[0] = "say \"hi\"\\\n";
    const auto lines = data.GenerateVarsFile();
    // Each quote and backslash gets a backslash in front, and the line break becomes a backslash
    // and an n, so the value stays on one line.
    EXPECT_EQ(Count(lines, "\t\tpublic static string ProjectName = \"say \\\"hi\\\"\\\\\\n\";"), 1);
    for (const std::string& line : VarCheckerData().GenerateVarsFile()) EXPECT_EQ(line.find('\\'), std::string::npos) << line;
}

TEST_F(KeysGeneratorTest, TheContentsAssetIsANewAsset) {
    VarCheckerData* asset = VarCheckerData::Instance();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset, VarCheckerData::Instance());
    // Compares the loaded asset's text with that of a default-built one, so a key or value changed
    // on one side only fails here.
    EXPECT_EQ(asset->GenerateVarsFile(), VarCheckerData().GenerateVarsFile());
}

}  // namespace
