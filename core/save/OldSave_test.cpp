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
    return std::string("{\"type\":\"OldSave\",\"DataBase\":{\"m_keys\":[\"Economy\"],\"m_values\":[{\"Collection\":{") +
           "\"m_keys\":[\"Coins\",\"Name\",\"Lost\",\"Bad\",\"Speed\"],\"m_values\":[" + "{\"Type\":0,\"defaultData\":\"0\",\"idData\":\"" +
           kCoins + "\"}," + "{\"Type\":2,\"defaultData\":\"\",\"idData\":\"" + kName + "\"}," +
           "{\"Type\":0,\"defaultData\":\"\",\"idData\":\"99999999-0000-4000-8000-000000000000\"}," +
           "{\"Type\":0,\"defaultData\":\"\",\"idData\":\"nope\"}," + "{\"Type\":1,\"defaultData\":\"\",\"idData\":\"" + kSpeed +
           "\"}]}}]}}";
}

const char* kLegacy =
    "{\"DataBase\":{\"m_keys\":[\"Economy\",\"Shop\"],\"m_values\":["
    "{\"Collection\":{\"m_keys\":[\"Coins\",\"Name\",\"Lost\",\"Bad\",\"Speed\",\"Extra\"],\"m_values\":["
    "{\"Type\":0,\"defaultData\":\"120\",\"idData\":\"\"},{\"Type\":2,\"defaultData\":\"Old name\",\"idData\":\"\"},"
    "{\"Type\":0,\"defaultData\":\"1\",\"idData\":\"\"},{\"Type\":0,\"defaultData\":\"1\",\"idData\":\"\"},"
    "{\"Type\":1,\"defaultData\":\"fast\",\"idData\":\"\"},{\"Type\":0,\"defaultData\":\"1\",\"idData\":\"\"}]}},"
    "{\"Collection\":{\"m_keys\":[\"A\",\"B\"],\"m_values\":[{\"Type\":0,\"defaultData\":\"1\",\"idData\":\"\"},"
    "{\"Type\":0,\"defaultData\":\"2\",\"idData\":\"\"}]}}]}}";

struct OldSaveTest : SaveFixture {
    OldSaveTest() { world.AddAsset("SaveManager/Collections", MappingJson()); }
};

}  // namespace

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

    const auto lines = logs.Lines(LogLevel::Info);
    const std::vector<std::string> expected = {
        "Exist",
        "Scriptble: Collections",
        std::string("JSON:") + kLegacy,
        "The Variable \"Economy:Extra\" don't exist in NewCollection File (Or not parse Guid assigned)",
        "The Collection \"Shop:A\" don't exist in NewCollection File (Or not parse Guid assigned)",
        "The Collection \"Shop:B\" don't exist in NewCollection File (Or not parse Guid assigned)",
        "Reading",
        std::string("Set : ") + kLegacy,
        "Delete",
    };
    std::vector<std::string> withoutSave;
    for (const auto& l : lines)
        if (l.rfind("Save: ", 0) != 0) withoutSave.push_back(l);
    EXPECT_EQ(withoutSave, expected);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Save: {\"DataBase\":", 0) == 0; }), 1);

    EXPECT_FALSE(Preferences::HasKey("Collection"));
    EXPECT_EQ(Preferences::GetString("OldCollection"), kLegacy);
    EXPECT_EQ(changes, 0);  // migrated values raise no change event
    // They are part of the next debounced write.
    EXPECT_TRUE(SaveController::Dirty());
    RunTimer(3000);
    EXPECT_NE(Stored().find("\"value\":\"120\""), std::string::npos);

    // The next start-up migrates nothing.
    logs.Clear();
    SaveManager::RestartCollection();
    EXPECT_FALSE(logs.Contains("Exist"));
}

TEST_F(OldSaveTest, ListenersOfTheLoadSeeTheMigratedValues) {
    Preferences::SetString("Collection", kLegacy);
    std::vector<int> seen;
    SaveManager::OnDeserializeSave().Subscribe([&] { seen.push_back(SaveManager::GetPersistentVariable(G(kCoins), 0)); });
    SaveManager::Initialize();
    EXPECT_EQ(seen, std::vector<int>{120});
}

TEST_F(OldSaveTest, PuttingTheLegacySaveBackMigratesItAgainOverNewerValues) {
    Preferences::SetString("Collection", kLegacy);
    SaveManager::Initialize();
    SaveManager::SetPersistentVariable(G(kCoins), 500);
    SaveManager::RestoreOldSave();
    EXPECT_EQ(Preferences::GetString("Collection"), kLegacy);
    EXPECT_FALSE(Preferences::HasKey("OldCollection"));
    SaveManager::RestartCollection();
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), 0), 120);
    EXPECT_FALSE(Preferences::HasKey("Collection"));
    // With nothing migrated there is nothing to put back.
    Preferences::DeleteKey("OldCollection");
    testkit::LogCapture logs;
    SaveManager::RestoreOldSave();
    EXPECT_FALSE(Preferences::HasKey("Collection"));
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1u);
}

TEST_F(OldSaveTest, ALegacySaveThatCannotBeMigratedStaysWhereItIs) {
    struct Case {
        const char* name;
        const char* legacy;
        bool withAsset;
    };
    for (const Case& c : {Case{"no mapping asset", kLegacy, false}, Case{"not JSON", "{\"DataBase\":", true},
                          Case{"not an object", "[1,2]", true}}) {
        SCOPED_TRACE(c.name);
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
        EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), 0), 7);
    }
}
