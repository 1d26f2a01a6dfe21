#include "platform/engine/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;

TEST(Preferences, SurviveARestartOfTheStore) {
    testkit::TempDir dir;
    {
        Preferences::SetStore(std::make_shared<FilePreferenceStore>(dir.File("prefs.json")));
        Preferences::SetInt("MySessions", 3);
        Preferences::SetFloat("MUSIC", 0.5f);
        Preferences::SetString("UserType", "EU");
        EXPECT_TRUE(Preferences::Save());
    }
    Preferences::SetStore(std::make_shared<FilePreferenceStore>(dir.File("prefs.json")));
    EXPECT_EQ(Preferences::GetInt("MySessions"), 3);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("MUSIC", 1), 0.5f);
    EXPECT_EQ(Preferences::GetString("UserType"), "EU");
    EXPECT_EQ(Preferences::GetInt("UserType", -1), -1);  // another kind reads as the default
    EXPECT_FALSE(Preferences::HasKey("Nope"));
    Preferences::DeleteKey("MUSIC");
    EXPECT_FALSE(Preferences::HasKey("MUSIC"));
    Preferences::SetStore(nullptr);
}

TEST(Preferences, TornWriteKeepsTheOldFileAndCorruptFilesAreKeptAside) {
    testkit::TempDir dir;
    const std::string file = dir.File("prefs.json");
    {
        auto store = std::make_shared<FilePreferenceStore>(file);
        Preferences::SetStore(store);
        Preferences::SetInt("Coins", 10);
        Preferences::Save();
    }
    // A crash during the next write leaves a half-written temp file behind.
    dir.Write("prefs.json.tmp", "{\"Coins\": {\"type\": \"in");
    Preferences::SetStore(std::make_shared<FilePreferenceStore>(file));
    EXPECT_EQ(Preferences::GetInt("Coins"), 10);

    dir.Write("prefs.json", "{ not json");
    testkit::LogCapture logs;
    auto store = std::make_shared<FilePreferenceStore>(file);
    Preferences::SetStore(store);
    EXPECT_FALSE(Preferences::HasKey("Coins"));
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
    ASSERT_FALSE(store->SetAsidePath().empty());
    EXPECT_EQ(dir.Read(std::filesystem::path(store->SetAsidePath()).filename().string()), "{ not json");
    Preferences::SetStore(nullptr);
}

TEST(Preferences, AFailedWriteKeepsTheChangesForTheNextSave) {
    testkit::TempDir dir;
    dir.Write("blocked", "a file where the folder should be");
    const std::string blockedFile = dir.File("blocked/prefs.json");
    Preferences::SetStore(std::make_shared<FilePreferenceStore>(blockedFile));
    Preferences::SetInt("Coins", 10);
    {
        testkit::LogCapture logs;
        EXPECT_FALSE(Preferences::SaveIfChanged());
        EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
    }
    EXPECT_TRUE(Preferences::Changed());

    // Once the folder can be made, the save at quit writes what the failed one could not.
    std::filesystem::remove(dir.File("blocked"));
    EXPECT_TRUE(Preferences::SaveIfChanged());
    EXPECT_FALSE(Preferences::Changed());
    Preferences::SetStore(std::make_shared<FilePreferenceStore>(blockedFile));
    EXPECT_EQ(Preferences::GetInt("Coins"), 10);
    Preferences::SetStore(nullptr);
}
