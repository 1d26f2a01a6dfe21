// The support mail as the mail app receives it, the support id, and the version number.
#include <gtest/gtest.h>

#include <string>

#include "platform/device/DeviceInfo.h"
#include "platform/device/Links.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/Url.h"
#include "platform/testing/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/Selectable.h"
#include "services/analytics/CCPA.h"
#include "services/rateme/RateMeManager.h"
#include "shell/localization/LanguageDetect.h"
#include "services/support/ContactHelp.h"
#include "services/support/VuvodVersion.h"

using namespace platform;

namespace {

// Each test gets fresh device facts from the constructor, then sets its preferences and calls
// Load. That order matters: the address on the screen is chosen by age when the component is
// enabled, so an age stored after Load would not change the shown text.
struct SupportMailTest : ::testing::Test {
    testkit::World world;
    ContactHelp* help = nullptr;

    SupportMailTest() {
        device::DeviceInfo::SetUniqueIdentifier("ab-cd");
        device::DeviceInfo::SetProductName("Nookhaven");
        device::DeviceInfo::SetModel("Pixel 9");
        device::DeviceInfo::SetOperatingSystem("Android 16");
        device::DeviceInfo::SetBatteryLevel(0.5f);
        device::DeviceInfo::SetSystemMemorySizeMB(8192);
        world.AddAsset("GameVersion", "1.4.2");
        // The record of opened links is static and outlasts a fixture, and a later check expects
        // it to be empty.
        device::Links::Reset();
    }
    // Without the warning fields the popup route is empty, and a minor's press would go straight
    // to the mail. The scene sets no inquiry kind, so the subject starts without one.
    void Load(bool withWarning) {
        world.AddAsset("Scenes/SupportTest", std::string(R"({"type": "Scene", "objects": [
          {"name": "Support", "components": [{"type": "ContactHelp", "userIDText": "./Id", "gameVersionText": "./Version",
             "mailTitle": "./Address")") + (withWarning ? R"(, "outAppPopupRoute": "Popups/OutAppMessage", "outAppMessage": "OUT_APP_MAIL_MESSAGE", "outAppTitle": "OUT_APP_TITLE")" : "") +
                                                  R"(}],
           "children": [{"name": "Id", "components": [{"type": "Text"}]}, {"name": "Version", "components": [{"type": "Text"}]},
                        {"name": "Address", "components": [{"type": "Text"}]}]}]})");
        SceneManager::LoadSceneNow("SupportTest");
        help = GameObject::Find("Support")->GetComponent<ContactHelp>();
        // Lets Start run, which fills the id and version that the tests read.
        world.Step(1);
    }
    std::string Mail() const {
        const std::string link = device::Links::LastOpened();
        return net::Url::Unescape(link);
    }
};

TEST_F(SupportMailTest, TheScreenShowsTheSupportIdVersionAndAddress) {
    Preferences::SetInt("PlayerAge", 30);
    Load(false);
    EXPECT_EQ(help->userID, "adcb");
    EXPECT_EQ(help->userIDText->text(), "ID: adcb");
    EXPECT_EQ(help->gameVersionText->text(), "1.4.2");
    EXPECT_EQ(help->mailTitle->text(), "support@brackenfold.example");
    // The picks are a (0 % 6), c (1 % 5), e (2 % 4), b (3 % 3), d (4 % 2) and f (5 % 1).
    EXPECT_EQ(ContactHelp::SupportId("abcdef"), "acebdf") << "no dash keeps the length";
    EXPECT_EQ(ContactHelp::SupportId("abcdef").size(), 6u);
}

TEST_F(SupportMailTest, TheMailCarriesTheSubjectAndTheExactBody) {
    Preferences::SetInt("PlayerAge", 30);
    Preferences::SetString("Lexmere.SelectedLanguage", "es");
    // Replaces the constructor's model with one holding both a plus and a blank, the two
    // characters that form escaping could mix up.
    device::DeviceInfo::SetModel("Pixel+ 9");
    Load(false);
    help->SendEmail();
    const std::string link = device::Links::LastOpened();
    EXPECT_EQ(link.rfind("mailto:support%40brackenfold.example?subject=Nookhaven%20-%20%3A1.4.2&body=", 0), 0u) << link;
    // The body does hold plus signs, in the model and after the battery level, so this also shows
    // that they went out as %2B.
    EXPECT_EQ(link.find('+'), std::string::npos) << "blanks are %20, never +";
    EXPECT_NE(link.find("System%3A%20Pixel%2B%209%20-%20Android%2016"), std::string::npos) << "a plus in the model survives";
    // Compared unescaped and whole, so a change to any wording, line break or order in Body has to
    // be made here too. The age of 30 gives the "+" after the battery level, and the mark after
    // the memory size is empty in this run.
    EXPECT_EQ(help->Body(),
              "The next information will help us understand your issue. You can delete any information that you don't feel comfortable "
              "sharing.\r\n\r\nSystem: Pixel+ 9 - Android 16\r\nLanguage: " +
                  Lexmere::LanguageDetect::GetISODevice() + "::" + Lexmere::LanguageDetect::GetISODetected() +
                  "::es\r\nBattery Level: 50 +\r\nMemory: 8192\r\n\r\nPlease make sure to check your Spam folder in case you don\u2019t hear "
                  "from us soon.");
    // Body is not affected by the inquiry kind; only the subject gains the upper-cased name at its
    // end.
    help->SetInquiry(EInquiryHelp::Purchase);
    EXPECT_EQ(help->Subject(), "Nookhaven - :1.4.2 - PURCHASE");
    EXPECT_EQ(ContactHelp::MyEscapeURL("a b+c"), "a%20b%2Bc") << "a plus the player typed survives";
}

// With no age stored, Body falls back to 0, which is below 16 and gives " -", while CCPA::isMinor
// answers false for the same player.
TEST_F(SupportMailTest, NoStoredAgeMarksTheBatteryLineWhileTheGateCountsAnAdult) {
    Load(false);
    EXPECT_FALSE(CCPA::isMinor());
    EXPECT_NE(help->Body().find("Battery Level: 50 -\r\n"), std::string::npos);
}

TEST_F(SupportMailTest, AMinorConfirmsLeavingFirstAndWritesToTheirOwnAddress) {
    Preferences::SetInt("PlayerAge", 12);
    Load(true);
    EXPECT_EQ(help->mailTitle->text(), "kids-support@brackenfold.example");
    help->SendEmail();
    world.Step(1);
    // The press has only put up the warning; the link waits in the callback until the accept
    // button runs it.
    EXPECT_TRUE(device::Links::Opened().empty());
    auto* warning = Engine::Get().FindObjectOfType<OutAppMessage>();
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(warning->message->text().empty());
    warning->acceptButton->Press();
    // The step gives the warning time to go away after the press, before the search for it below.
    world.Step(1);
    EXPECT_EQ(device::Links::LastOpened().rfind("mailto:kids-support%40brackenfold.example?", 0), 0u);
    EXPECT_EQ(Engine::Get().FindObjectOfType<OutAppMessage>(), nullptr) << "the warning destroys itself";
}

TEST(VuvodVersionTest, ParsingAndOrder) {
    EXPECT_EQ(VuvodVersion("1.2").ToString(), "1.2.0.0");
    // Only the digit runs count, so words and blanks separate parts just as dots do.
    EXPECT_EQ(VuvodVersion("beta 3 build 7").ToString(), "3.7.0.0");
    EXPECT_EQ(VuvodVersion("1.2.3.4.5").ToString(), "1.2.3.4");
    // Parts compare as numbers: as text, "10" would sort before "9".
    EXPECT_GT(VuvodVersion(1, 2, 0, 10), VuvodVersion(1, 2, 0, 9));
    // The first differing part decides, so 1 against 2 settles it and the nines are not looked at;
    // "2" reads as 2.0.0.0.
    EXPECT_LT(VuvodVersion("1.9.9.9"), VuvodVersion("2"));
    EXPECT_EQ(VuvodVersion("1.2"), VuvodVersion(1, 2, 0, 0));
    EXPECT_NE(VuvodVersion("1.2"), VuvodVersion(1, 2, 0, 1));
    VuvodVersion v(1, 0, 0, 0);
    ++v;
    EXPECT_EQ(v.ToString(), "1.0.0.1");
    // The oversized run still takes the major place, so the 1 after it stays the minor part.
    EXPECT_EQ(VuvodVersion("99999999999.1").ToString(), "0.1.0.0") << "a part too large for 32 bits reads as 0";
}

}  // namespace
