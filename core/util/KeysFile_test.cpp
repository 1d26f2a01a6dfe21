/*
 * Checks the build keys from the settings to the generated getters. The first test reads the
 * settings of the build and compares each value with a pattern chosen by key name; the other two
 * put their own settings asset into a fresh world and check the fallback to empty texts. A log
 * capture runs beside each test, because what is logged, and what is not, is part of the behaviour
 * under test.
 */
#include "core/util/KeysFile.h"

#include <gtest/gtest.h>

#include "platform/system/Regex.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;

namespace {

// The form of every key of the shipped settings, by role.
const std::pair<std::string_view, const char*> kForms[] = {
    {"ProjectName", "^Wadewell$"},
    {"DefaultShareText", "^#Game @Brackenfold https://\\S+$"},
    {"Ironsource_IOSNormal", "^[0-9a-f]{9}$"},
    {"Ironsource_AndroidNormal", "^[0-9a-f]{9}$"},
    {"Ironsource_IOSCoppa", "^[0-9a-f]{8}$"},
    {"Ironsource_AndroidCoppa", "^[0-9a-f]{8}$"},
    {"Admob_IOS", "^\\S+-\\d{16}~\\d{10}$"},
    {"Admob_Android", "^\\S+-\\d{16}~\\d{10}$"},
    {"Project_ID", "^xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx$"},
    {"ShareURL", "^[a-z0-9.-]+$"},
    {"IDGame", "^0$"},
    {"LevelPlay_Interstitial_AdUnit_IOS", "^[0-9a-z]{16}$"},
    {"LevelPlay_Banner_AdUnit_IOS", "^[0-9a-z]{16}$"},
    {"LevelPlay_Interstitial_AdUnit_Android", "^$"},
    {"LevelPlay_Banner_AdUnit_Android", "^$"},
    {"FirebaseURL", "^https://\\S+$"},
    {"GoogleWebClientId", "^[0-9A-Za-z]{11}-[0-9a-z]{26}\\.\\S+$"},
    {"Token_Android", "^x{12}$"},
    {"Token_IOS", "^x{12}$"},
};

// Searches kForms in order and falls back to the event token pattern for a name not listed there.
// A new key of another form therefore needs its own entry in the table, or it is held to six
// characters.
const char* FormOf(std::string_view name) {
    for (auto& [key, form] : kForms)
        if (key == name) return form;
    return "^x{6}$";  // the attribution event tokens
}

}  // namespace

TEST(KeysFile, EveryKeyReadsItsValueByRoleFromTheBuildSettings) {
    testkit::World world;
    testkit::LogCapture log;
    // Walks the Names array that the class macro builds, so a key added to a key list is checked
    // without a change here.
    auto check = [](std::string_view section, const auto& names) {
        for (std::string_view name : names) {
            SCOPED_TRACE(std::string(section) + "." + std::string(name));
            EXPECT_TRUE(Regex::IsMatch(VuvodFramework::BuildKeys::Get(section, name), FormOf(name)));
        }
    };
    check(VuvodFramework::KeysFile::Section, VuvodFramework::KeysFile::Names);
    check(Firebase::KeysFile::Section, Firebase::KeysFile::Names);
    check(AdjustKeys::KeysFile::Section, AdjustKeys::KeysFile::Names);
    // The counts catch a key dropped from a list, which the loop above would not notice: 28 is the
    // two application tokens plus 26 event tokens.
    EXPECT_EQ(std::size(VuvodFramework::KeysFile::Names), 15u);
    EXPECT_EQ(std::size(AdjustKeys::KeysFile::Names), 28u);
    // Get logs an error for a key it cannot find, so no errors means that each key checked above
    // is present as a text.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    EXPECT_EQ(VuvodFramework::KeysFile::ProjectName(), "Wadewell");
    // Both platforms share one pattern, so only exact values can show that the two keys are not
    // swapped.
    EXPECT_EQ(VuvodFramework::KeysFile::Ironsource_AndroidNormal(), "9ce4a0f62");
    EXPECT_EQ(VuvodFramework::KeysFile::Ironsource_IOSNormal(), "8fa0c19e4");
    EXPECT_EQ(VuvodFramework::KeysFile::DefaultShareText().size(), 58u);
    EXPECT_EQ(AdjustKeys::KeysFile::Subscription_Purchase_IOS(), "xxxxxx");
    EXPECT_EQ(Firebase::KeysFile::GoogleWebClientId().substr(0, 12), "XXXXXXXXXXX-");
    // The offerwall key: 60 letters and digits with an underscore as the fifth character.
    EXPECT_TRUE(Regex::IsMatch(TapJoyKeys::KeysFile::SdkKey(), "^[A-Za-z0-9]{4}_[A-Za-z0-9]{55}$"));
}

TEST(KeysFile, ValuesComeFromTheSettingsOfTheBuildAndAMissingKeyIsLoggedByNameOnly) {
    testkit::World world;
    testkit::LogCapture log;
    // The asset has to be in place before the first lookup, because that lookup reads the settings
    // and keeps them.
    world.AddAsset("KeysFile/KeysFile", R"({"VuvodFramework":{"ProjectName":"Other","IDGame":"s3cr3t"},"AdjustKeys":{"Token_IOS":7}})");
    EXPECT_EQ(VuvodFramework::KeysFile::ProjectName(), "Other");
    EXPECT_EQ(VuvodFramework::KeysFile::ShareURL(), "");
    // The second read of the same missing key must add no line; the list below expects a single
    // one for ShareURL.
    EXPECT_EQ(VuvodFramework::KeysFile::ShareURL(), "");
    EXPECT_EQ(AdjustKeys::KeysFile::Token_IOS(), "");  // not a text
    EXPECT_EQ(log.Lines(LogLevel::Error),
              (std::vector<std::string>{"[KeysFile] The build key \"VuvodFramework.ShareURL\" is not set; it reads as an empty text.",
                                        "[KeysFile] The build key \"AdjustKeys.Token_IOS\" is not set; it reads as an empty text."}));
    // A key that is set returns its value, and the checks after it make sure that the value did
    // not reach the log.
    EXPECT_EQ(VuvodFramework::KeysFile::IDGame(), "s3cr3t");
    EXPECT_FALSE(log.ContainsSubstring("s3cr3t"));
    EXPECT_FALSE(log.ContainsSubstring("Other"));
}

TEST(KeysFile, MissingSettingsReadAsEmptyTexts) {
    testkit::World world;
    testkit::LogCapture log;
    world.AddAsset("KeysFile/KeysFile", "not json");
    EXPECT_EQ(Firebase::KeysFile::FirebaseURL(), "");
    // The lookup logs twice, once for the unreadable settings and once for the missing key; this
    // looks for the first.
    EXPECT_TRUE(log.ContainsSubstring("[KeysFile] The build keys \"KeysFile/KeysFile\" could not be read; every key reads as an empty text."));
}
