/*
 * Runs the migration through the save manager with a mapping asset and old documents held as JSON
 * text. The tests put the old text into the preferences first and then initialize, because the
 * migration happens during that load. They check the values, the log lines, the preference keys
 * and the written file, and cover putting the old save back as well as the inputs that must leave
 * it untouched.
 */
#include "core/save/OldSave.h"

#include <gtest/gtest.h>

#include "core/save/SaveTestSupport.h"
#include "platform/engine/Resources.h"

using namespace platform;
using namespace Brackenfold::VuvodFramework;
using namespace savetest;

namespace {

// The mapping asset: legacy "Economy" names to the current variables; "Lost" maps to a GUID that is not
// defined and "Bad" to a text that is not a GUID.
std::string MappingJson() {
    // Five names stand beside five entries and are matched by position, so a name added or moved
    // here needs the same change in the entries.
    return std::string("{\"type\":\"OldSave\",\"DataBase\":{\"m_keys\":[\"Economy\"],\"m_values\":[{\"Collection\":{") +
           "\"m_keys\":[\"Coins\",\"Name\",\"Lost\",\"Bad\",\"Speed\"],\"m_values\":[" + "{\"Type\":0,\"defaultData\":\"0\",\"idData\":\"" +
           kCoins + "\"}," + "{\"Type\":2,\"defaultData\":\"\",\"idData\":\"" + kName + "\"}," +
           "{\"Type\":0,\"defaultData\":\"\",\"idData\":\"99999999-0000-4000-8000-000000000000\"}," +
           "{\"Type\":0,\"defaultData\":\"\",\"idData\":\"nope\"}," + "{\"Type\":1,\"defaultData\":\"\",\"idData\":\"" + kSpeed +
           "\"}]}}]}}";
}

// The entries take different paths through the parser: "Coins" and "Name" migrate, "Lost" and
// "Bad" are dropped silently, "Speed" holds text that is no number, "Extra" has no mapping entry,
// and "Shop" is not mapped at all.
const char* kLegacy =
    "{\"DataBase\":{\"m_keys\":[\"Economy\",\"Shop\"],\"m_values\":["
    "{\"Collection\":{\"m_keys\":[\"Coins\",\"Name\",\"Lost\",\"Bad\",\"Speed\",\"Extra\"],\"m_values\":["
    "{\"Type\":0,\"defaultData\":\"120\",\"idData\":\"\"},{\"Type\":2,\"defaultData\":\"Old name\",\"idData\":\"\"},"
    "{\"Type\":0,\"defaultData\":\"1\",\"idData\":\"\"},{\"Type\":0,\"defaultData\":\"1\",\"idData\":\"\"},"
    "{\"Type\":1,\"defaultData\":\"fast\",\"idData\":\"\"},{\"Type\":0,\"defaultData\":\"1\",\"idData\":\"\"}]}},"
    "{\"Collection\":{\"m_keys\":[\"A\",\"B\"],\"m_values\":[{\"Type\":0,\"defaultData\":\"1\",\"idData\":\"\"},"
    "{\"Type\":0,\"defaultData\":\"2\",\"idData\":\"\"}]}}]}}";

// The mapping is added in the constructor, so it is in place before a test body triggers the first
// load.
struct OldSaveTest : SaveFixture {
    OldSaveTest() { world.AddAsset("SaveManager/Collections", MappingJson()); }
};

}  // namespace

// Follows one complete migration: values, skipped entries, exact log order, keys, stored text, and
// a second start that finds nothing to do.
TEST_F(OldSaveTest, ALegacySaveMigratesOnceWithItsLogLines) {
    Preferences::SetString("Collection", kLegacy);
    testkit::LogCapture logs;
    int changes = 0;
    SaveManager::Initialize();
    SaveManager::GetPersistentVariableBase(G(kCoins))->ChangeVariableEvent.Subscribe([&] { ++changes; });

    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), 0), 120);
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kName), std::string()), "Old name");
    // A value that does not read as its variable's type is not migrated.
    EXPECT_FALSE(SaveManager::GetPersistentVariableBase(G(kSpeed))->saved());
    EXPECT_TRUE(logs.ContainsSubstring("[SaveManager] The legacy value \"fast\" of \"Economy:Speed\" does not read as Float"));

    // Computed from the constant, so editing the old document does not break the two expected
    // lines that report its length.
    const std::string size = std::to_string(std::string(kLegacy).size()) + " characters";
    // "Lost" and "Bad" leave no line, and the one for "Speed" is a warning, so none of them
    // appears here. "Extra" comes before the "Shop" lines because collections are walked in order.
    const std::vector<std::string> expected = {
        "Exist",
        "Scriptble: Collections",
        "JSON: " + size,
        "Save: 2 collections",
        "The Variable \"Economy:Extra\" don't exist in NewCollection File (Or not parse Guid assigned)",
        "The Collection \"Shop:A\" don't exist in NewCollection File (Or not parse Guid assigned)",
        "The Collection \"Shop:B\" don't exist in NewCollection File (Or not parse Guid assigned)",
        "Reading",
        "Set : " + size,
        "Delete",
    };
    EXPECT_EQ(logs.Lines(LogLevel::Info), expected);
    EXPECT_FALSE(logs.ContainsSubstring("Old name"));  // the player's save is never logged

    EXPECT_FALSE(Preferences::HasKey("Collection"));
    // The backup must equal the original text exactly, since putting the save back copies it
    // unchanged.
    EXPECT_EQ(Preferences::GetString("OldCollection"), kLegacy);
    EXPECT_EQ(changes, 0);  // migrated values raise no change event
    // They are in "CollectionN" before the legacy key goes.
    EXPECT_FALSE(SaveController::Dirty());
    // The number is stored as quoted text, because the parser hands over the raw text.
    EXPECT_NE(Stored().find("\"value\":\"120\""), std::string::npos);

    // The next start-up migrates nothing.
    logs.Clear();
    // The log was cleared first, so an "Exist" found now could only come from this restart. That
    // line is written right after the key check, so its absence shows that the step ended there.
    SaveManager::RestartCollection();
    EXPECT_FALSE(logs.Contains("Exist"));
}

TEST_F(OldSaveTest, ListenersOfTheLoadSeeTheMigratedValues) {
    Preferences::SetString("Collection", kLegacy);
    std::vector<int> seen;
    // Subscribed before the load, the listener records the value at the moment of the event. A
    // single 120 shows both that the migration came first and that the event was raised once.
    SaveManager::OnDeserializeSave().Subscribe([&] { seen.push_back(SaveManager::GetPersistentVariable(G(kCoins), 0)); });
    SaveManager::Initialize();
    EXPECT_EQ(seen, std::vector<int>{120});
}

TEST_F(OldSaveTest, PuttingTheLegacySaveBackMigratesItAgainOverNewerValues) {
    Preferences::SetString("Collection", kLegacy);
    SaveManager::Initialize();
    // A value different from the old 120 is needed to show that the second migration really
    // overwrites it.
    SaveManager::SetPersistentVariable(G(kCoins), 500);
    SaveManager::RestoreOldSave();
    EXPECT_EQ(Preferences::GetString("Collection"), kLegacy);
    EXPECT_FALSE(Preferences::HasKey("OldCollection"));
    SaveManager::RestartCollection();
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), 0), 120);
    EXPECT_FALSE(Preferences::HasKey("Collection"));
    // With nothing migrated there is nothing to put back.
    Preferences::DeleteKey("OldCollection");
    // Capturing starts here because both migrations above warn about "Speed"; the expected single
    // warning is then the one from the restore call.
    testkit::LogCapture logs;
    SaveManager::RestoreOldSave();
    EXPECT_FALSE(Preferences::HasKey("Collection"));
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1u);
}

// The three cases end at different checks: no mapping to cast, text that does not parse, and text
// that parses to an array.
TEST_F(OldSaveTest, ALegacySaveThatCannotBeMigratedStaysWhereItIs) {
    struct Case {
        const char* name;
        const char* legacy;
        bool withAsset;
    };
    for (const Case& c : {Case{"no mapping asset", kLegacy, false}, Case{"not JSON", "{\"DataBase\":", true},
                          Case{"not an object", "[1,2]", true}}) {
        SCOPED_TRACE(c.name);
        // The fixture is set up once for the whole loop, so each case resets the manager, the
        // preferences and the assets itself, and then adds the definitions again.
        SaveManager::ResetForNewWorld();
        Preferences::DeleteAll();
        Resources::ClearOverrides();
        world.AddAsset("SaveManager/CollectionsNew", DefinitionsJson());
        if (c.withAsset) world.AddAsset("SaveManager/Collections", MappingJson());
        Preferences::SetString("Collection", c.legacy);
        int loads = 0;
        SaveManager::OnDeserializeSave().Subscribe([&] { ++loads; });
        SaveManager::Initialize();
        EXPECT_EQ(loads, 1);  // the save manager still comes up
        EXPECT_EQ(Preferences::GetString("Collection"), c.legacy);
        EXPECT_FALSE(Preferences::HasKey("OldCollection"));
        // 7 is the value without a migration; the first case carries the full old document and
        // would give 120 had anything been copied.
        EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), 0), 7);
    }
}

TEST_F(OldSaveTest, TheFileWrittenByTheMigrationHoldsTheMigratedValues) {
    testkit::TempDir dir;
    const std::string file = dir.File("preferences.json");
    Preferences::SetStore(std::make_shared<FilePreferenceStore>(file));
    Preferences::SetString("Collection", kLegacy);
    // Puts the old save on disk first, so the file starts in the state from which a real migration
    // begins.
    Preferences::Save();
    SaveManager::Initialize();
    // Killed right after the migration's write: the next process reads the migrated save from the file.
    Preferences::SetStore(std::make_shared<FilePreferenceStore>(file));
    EXPECT_FALSE(Preferences::HasKey("Collection"));
    EXPECT_NE(Stored().find("\"value\":\"120\""), std::string::npos);
    EXPECT_NE(Stored().find("Old name"), std::string::npos);
    // Lets go of the file store before the temporary directory leaves scope.
    Preferences::SetStore(nullptr);
}

TEST_F(OldSaveTest, TheLegacyDocumentsMemberNamesMatchIgnoringLetterCase) {
    // Older versions read the player's legacy text without regard to the letter case of its member names.
    Preferences::SetString("Collection",
                           "{\"database\":{\"M_KEYS\":[\"Economy\"],\"m_Values\":[{\"collection\":{\"m_keys\":[\"Coins\"],"
                           "\"m_values\":[{\"type\":0,\"DefaultData\":\"75\",\"iddata\":\"\"}]}}]}}");
    SaveManager::Initialize();
    // This is the check that proves the match: a JSON object whose members were not recognized
    // would also be accepted and its key deleted, but it would yield no 75.
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), 0), 75);
    EXPECT_FALSE(Preferences::HasKey("Collection"));
}
