// The consent screens as authored: the start-up's number pad and GDPR notice, and the settings screen's
// privacy objects in their test scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/Links.h"
#include "platform/device/NativeDialogs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Screen.h"
#include "platform/sdk/BackendAnalytics.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/sdk/EngineAnalytics.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/Slider.h"
#include "services/analytics/BFAnalyticsAdapter.h"
#include "services/analytics/FirebaseManager.h"
#include "services/consent/AgeGate.h"
#include "services/consent/AgeGateNumpad.h"
#include "services/consent/GDPRPopUp.h"
#include "services/consent/OutOfAppPopup.h"
#include "services/consent/PrivacyLinks.h"
#include "services/consent/ShowCCPAOrUMP.h"

using namespace platform;
using Brackenfold::CentrilizedManager::FirebaseManager;
using platform::device::NativeDialogs;
using platform::sdk::ConsentForm;
using platform::sdk::ConsentStatus;

namespace {

// The number pad of the start-up, from its template.
struct NumpadTest : ::testing::Test {
    // A member, so it is constructed before the constructor body below starts creating objects,
    // and it lasts as long as the fixture.
    testkit::World world;
    AgeGateNumpad* gate = nullptr;
    GameObject* root = nullptr;

    // The gate is looked up on the instantiated root itself, so the template has to carry
    // AgeGateNumpad there; otherwise gate stays null and the first test's ASSERT_NE reports it.
    NumpadTest() {
        root = GameObject::Create("Canvas");
        GameObject* made = Instantiate(Resources::Load<GameObjectTemplate>("BasicPackage/NumericAgeGate"), root->transform());
        made->SetActive(true);
        gate = made->GetComponent<AgeGateNumpad>();
    }
    // Presses real buttons: '<' is back, and any other character has to be a digit, because k -
    // '0' is used directly as the index ('7' gives 7). This relies on numPadButtons being ordered
    // 0 to 9.
    void Type(const std::string& keys) {
        for (char k : keys) {
            if (k == '<') gate->backButton->Press();
            else gate->numPadButtons[k - '0']->Press();
        }
    }
};

// Covers what is shown together with whether accept is enabled, since both follow from the same
// age: an age of 0 shows "- -" and disables the button, however it was reached.
TEST_F(NumpadTest, TheDisplayKeepsTheLastTwoDigitsAndBackTakesTheLastOneOff) {
    ASSERT_NE(gate, nullptr);
    ASSERT_EQ(gate->numPadButtons.size(), 10u);
    struct Case {
        const char* keys;
        const char* shown;
        bool ok;
    };
    // Typing a third digit drops the first, so "157" goes 1, 15, 57. A leading zero leaves no
    // trace: "05" goes 0, 5. "15<<7" goes 15, 1, empty, 7, which shows that typing works again
    // after the display was emptied.
    for (const Case& c : {Case{"", "- -", false}, Case{"15", "15", true}, Case{"157", "57", true}, Case{"0", "- -", false},
                          Case{"15<", "1", true}, Case{"1<", "- -", false}, Case{"<", "- -", false}, Case{"05", "5", true},
                          Case{"15<<7", "7", true}}) {
        SCOPED_TRACE(c.keys);
        // The rows share one gate. Clearing ageInt first matters: adding the digit 0 to 0 keeps 0
        // and refreshes the display, while adding it to a left-over 15 would give 50.
        gate->ageInt = 0;
        gate->SetAgeButton(0);
        Type(c.keys);
        EXPECT_EQ(gate->ageText->text(), c.shown);
        EXPECT_EQ(gate->okButton->interactable(), c.ok);
    }
}

// The test assigns no agegateUI, so the gate's own object is the one expected to go inactive. An
// age of 15 is stored and counts as a minor's, hence the tracking limit.
TEST_F(NumpadTest, AcceptLogsAndStoresTheAgeAndHidesTheGate) {
    testkit::LogCapture log;
    Type("15");
    gate->okButton->Press();
    EXPECT_TRUE(log.Contains("AGE INT 15"));
    EXPECT_EQ(Preferences::GetInt("PlayerAge"), 15);
    EXPECT_FALSE(gate->gameObject()->activeSelf());
    EXPECT_TRUE(sdk::EngineAnalytics::Get().UserTrackingLimited()) << "a minor's age limits tracking at once";
}

// With agegateUI set, that object is hidden in place of the gate, which must stay active. An age
// of 30 is stored just like a minor's but must not switch the tracking limit on.
TEST_F(NumpadTest, AnAdultsAgeLeavesTrackingAloneAndAnOtherRootIsHidden) {
    GameObject* holder = GameObject::Create("Holder");
    gate->agegateUI = holder;
    Type("30");
    gate->okButton->Press();
    EXPECT_EQ(Preferences::GetInt("PlayerAge"), 30);
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_TRUE(gate->gameObject()->activeSelf());
    EXPECT_FALSE(sdk::EngineAnalytics::Get().UserTrackingLimited());
}

// The square 1200 x 1200 screen is the edge case: landscape needs a width strictly greater than
// the height, so equal sides get the portrait layout.
TEST(GDPRNoticeTest, TheScreenShapePicksTheLayout) {
    for (auto [width, height, landscape] : {std::tuple{1920, 1080, true}, {1080, 1920, false}, {1200, 1200, false}}) {
        SCOPED_TRACE(width);
        testkit::World world;
        // Has to come before SetGDPRStatus, which reads the screen's size at the moment it is
        // called.
        Screen::SetResolution(width, height);
        auto* gdpr = Instantiate(Resources::Load<GameObjectTemplate>("BasicPackage/GDPR"))->GetComponent<GDPRPopUp>();
        ASSERT_NE(gdpr, nullptr);
        gdpr->SetGDPRStatus(true);
        EXPECT_EQ(gdpr->GDPRChildLandscape->activeSelf(), landscape);
        EXPECT_EQ(gdpr->GDPRChildPortrait->activeSelf(), !landscape);
        // The shown layout's own button accepts.
        (landscape ? gdpr->GDPRChildLandscape : gdpr->GDPRChildPortrait)->GetComponentInChildren<Button>()->Press();
        // The press goes through the binding authored in the template, so a button not wired to
        // AcceptAndKill fails here. IsGDPROn being false means that neither layout is left active.
        EXPECT_EQ(Preferences::GetInt("HasShownGDPR"), 1);
        EXPECT_FALSE(gdpr->IsGDPROn());
    }
}

// The settings screen's privacy objects, in their test scene.
struct SettingsTest : ::testing::Test {
    testkit::World world;
    testkit::LogCapture log;

    // ASSERT_TRUE returns from the function it stands in, so Load has to return void; a failure
    // ends Load, not the test that called it.
    void Load() { ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/ConsentSettingsTest").IsValid()); }
    // Inactive parts too.
    static GameObject* Part(const std::string& path) {
        // Paths are relative to the canvas's "Settings" child: "AgeSlider/Ok" is looked up as
        // "Settings/AgeSlider/Ok". A missing canvas or part gives null.
        GameObject* canvas = GameObject::Find("Canvas");
        Transform* t = canvas ? canvas->transform()->Find("Settings/" + path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // Null stands both for a part that does not exist and for one without a T.
    template <typename T>
    static T* Get(const std::string& path) {
        GameObject* g = Part(path);
        return g ? g->GetComponent<T>() : nullptr;
    }
};

// The slider's top value is shown as "65+" but stored as plain 65, and 0 is shown as no age, with
// the Ok button hidden.
TEST_F(SettingsTest, TheSliderShowsAndStoresTheAge) {
    Load();
    auto* slider = Get<Slider>("AgeSlider/Slider");
    auto* gate = Get<Brackenfold::VuvodFramework::Settings::AgeGate>("AgeSlider");
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(gate, nullptr);
    struct Case {
        float value;
        const char* shown;
        bool ok;
        int stored;
    };
    // The row for 65 comes first, so PlayerAge is 65 when the row for 0 starts and the 1 expected
    // there cannot be left over from the row before.
    for (const Case& c : {Case{65, "65+", true, 65}, Case{0, "- -", false, 1}, Case{1, "1", true, 1}, Case{15, "15", true, 15}}) {
        SCOPED_TRACE(c.value);
        // Moves the slider to a different value first, so that the next call is a real change even
        // if the slider already stands at the row's value: 0 is reached from 1, the others from 0.
        slider->SetValue(c.value == 0 ? 1 : 0);
        slider->SetValue(c.value);
        EXPECT_EQ(gate->ageTxt->text(), c.shown);
        EXPECT_EQ(Part("AgeSlider/Ok")->activeSelf(), c.ok);
        // Called directly and not through the Ok button, which is hidden in the row for 0.
        gate->SetAge();
        EXPECT_EQ(Preferences::GetInt("PlayerAge"), c.stored);
    }
}

// Collection needs both an adult age and no opt-out: 15 fails on the age, 30 with GDPROut 1 fails
// on the flag, and 30 with 0 passes. The "AgeGate_Set" event follows the same rule.
TEST_F(SettingsTest, TheSliderLetsOnlyAnAllowedAdultBeCollectedAndReported) {
    Load();
    GameObject::Create("Analytics")->AddComponent<BFAnalyticsAdapter>()->usesFirebaseAnalytics = true;
    auto* slider = Get<Slider>("AgeSlider/Slider");
    struct Case {
        int age;
        int gdprOut;
        bool collects;
    };
    for (const Case& c : {Case{15, 0, false}, Case{30, 1, false}, Case{30, 0, true}}) {
        SCOPED_TRACE(c.age);
        // The recorded calls and the queued events are static state shared by the rows, so both
        // are cleared for the counts below to belong to this row alone.
        sdk::BackendAnalytics::Get().Reset();
        FirebaseManager::ResetStatics();
        // Stored before Ok is pressed, as the outcome depends on it: the last two rows have the
        // same age and differ in this flag alone.
        Preferences::SetInt("GDPROut", c.gdprOut);
        slider->SetValue(static_cast<float>(c.age));
        Part("AgeSlider/Ok")->GetComponent<Button>()->Press();
        EXPECT_EQ(Preferences::GetInt("PlayerAge"), c.age);
        EXPECT_EQ(sdk::BackendAnalytics::Get().Calls().Count("SetAnalyticsCollectionEnabled"), c.collects ? 1u : 0u);
        bool reported = false;
        // The comparison binds tighter than |=, so reported stays true once one queued event has
        // the name.
        for (auto& [name, params] : FirebaseManager::FIFOEvents) reported |= name == "AgeGate_Set";
        EXPECT_EQ(reported, c.collects);
    }
}

TEST_F(SettingsTest, AtMostOnePrivacyButtonShows) {
    struct Case {
        const char* name;
        int age;
        ConsentStatus status;
        const char* code;  // null: none stored
        bool options, doNotSell;
    };
    // An adult with obtained consent gets the options button; one without it gets do-not-sell for
    // USD or for no stored code, and neither for EUR. A minor gets neither, even with obtained
    // consent and USD.
    const Case cases[] = {
        {"adult, consent obtained", 30, ConsentStatus::Obtained, "EUR", true, false},
        {"adult, not obtained, EUR", 30, ConsentStatus::Required, "EUR", false, false},
        {"adult, USD", 30, ConsentStatus::Required, "USD", false, true},
        {"adult, no stored code", 30, ConsentStatus::NotRequired, nullptr, false, true},
        {"minor, obtained, USD", 12, ConsentStatus::Obtained, "USD", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Age, code and consent status are all put in place before Load, because the scene's
        // objects choose their visibility as they start. The log is cleared last, so the "CCPA"
        // line found below comes from this load.
        Engine::Reset();
        Preferences::DeleteAll();
        Preferences::SetInt("PlayerAge", c.age);
        // A null code leaves the key absent instead of storing an empty string; the screen then
        // logs "CCPA nan".
        if (c.code) Preferences::SetString("CountryCurrencyCode", c.code);
        ConsentForm::Get().SetStatus(c.status);
        log.Clear();
        Load();
        EXPECT_EQ(Part("PrivacyButtons/PrivacyOptions")->activeSelf(), c.options);
        EXPECT_EQ(Part("PrivacyButtons/DoNotSell")->activeSelf(), c.doNotSell);
        EXPECT_TRUE(log.Contains(std::string("CCPA ") + (c.code ? c.code : "nan")));
        // This button depends on the consent status alone: it shows for the minor in the last row
        // too, as ConsentSettings::Awake does not look at the age.
        EXPECT_EQ(Part("ConsentForm/Button")->activeSelf(), c.status == ConsentStatus::Obtained);
    }
    // A tester's device shows the do-not-sell button whatever the store.
    Engine::Reset();
    Preferences::DeleteAll();
    // No row above showed do-not-sell with this code, so the flag stored next is what has to bring
    // the button up.
    Preferences::SetString("CountryCurrencyCode", "EUR");
    Preferences::SetInt("IsQAPlaying", 1);
    Load();
    EXPECT_TRUE(Part("PrivacyButtons/DoNotSell")->activeSelf());
}

// Button 0 opts out and leads to a second dialog whose Ok quits the game; button 1 opts back in
// and quits nothing.
TEST_F(SettingsTest, TheCaliforniaDialogOptsOutAndResetsOrOptsBackIn) {
    Load();
    Part("PrivacyButtons/DoNotSell")->GetComponent<Button>()->Press();
    auto dialog = NativeDialogs::OpenDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title, "Are you a resident of California?");
    EXPECT_EQ(dialog->message, ShowCCPAOrUMP::DoNotSellMessage(PrivacyLinks::PrivacyPolicyUrl()));
    EXPECT_NE(dialog->message.find("https://www.brackenfold.example/privacy-policy/ for more information."), std::string::npos);
    EXPECT_EQ(dialog->buttons, (std::vector<std::string>{"Opt Out", "Return to Settings"}));

    // Starting from a stored opt-out makes the 0 below prove a write, and the default of -1 tells
    // a missing key from a stored 0.
    Preferences::SetInt("CCPAOut", 1);
    ASSERT_TRUE(NativeDialogs::PressOpen(1));
    world.Step();
    EXPECT_EQ(Preferences::GetInt("CCPAOut", -1), 0);
    EXPECT_FALSE(NativeDialogs::OpenDialog());
    EXPECT_FALSE(world.engine().QuitRequested());

    Part("PrivacyButtons/DoNotSell")->GetComponent<Button>()->Press();
    ASSERT_TRUE(NativeDialogs::PressOpen(0));
    world.Step();
    EXPECT_EQ(Preferences::GetInt("CCPAOut"), 1);
    auto reset = NativeDialogs::OpenDialog();
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->title, "");
    EXPECT_EQ(reset->message, "In order to apply your privacy choices, the game will now reset.");
    EXPECT_EQ(reset->buttons, (std::vector<std::string>{"Ok"}));
    // The opt-out is already stored here, but quitting waits until the reset message has been
    // answered.
    EXPECT_FALSE(world.engine().QuitRequested());
    ASSERT_TRUE(NativeDialogs::PressOpen(0));
    world.Step();
    EXPECT_TRUE(world.engine().QuitRequested());
}

// The CCPA pair writes GDPROut as well and leaves CCPAOut without a key. The expected values
// alternate 1, 0, 1, 0, so each press has to change what the one before it stored.
TEST_F(SettingsTest, TheOptOutButtonsAllWriteTheGDPRFlag) {
    Load();
    struct Case {
        const char* button;
        int gdpr;
    };
    for (const Case& c : {Case{"DisableGDPRTracking", 1}, Case{"EnableGDPRTracking", 0}, Case{"DisableCCPATracking", 1},
                          Case{"EnableCCPATracking", 0}}) {
        SCOPED_TRACE(c.button);
        Part(std::string("OptOuts/") + c.button)->GetComponent<Button>()->Press();
        EXPECT_EQ(Preferences::GetInt("GDPROut", -1), c.gdpr);
        EXPECT_FALSE(Preferences::HasKey("CCPAOut"));
    }
}

TEST_F(SettingsTest, LinksAndTheOutOfAppPanel) {
    // Set before Load, because ConsentSettings::Awake hides the form's button for any other
    // status.
    ConsentForm::Get().SetStatus(ConsentStatus::Obtained);
    Load();
    Part("ConsentForm/Button")->GetComponent<Button>()->Press();
    world.Step();
    EXPECT_EQ(ConsentForm::Get().Calls().Count("ShowPrivacyOptionsForm"), 1u);
    Part("Website/Button")->GetComponent<Button>()->Press();
    EXPECT_EQ(device::Links::LastOpened(), "https://www.brackenfold.example/");

    auto* outOfApp = Get<OutOfAppPopup>("OutOfApp");
    int accepted = 0;
    outOfApp->Show([&] { ++accepted; });
    EXPECT_TRUE(outOfApp->panel->activeSelf());
    // Last among the siblings means index childCount - 1: with five children, index 4.
    EXPECT_EQ(outOfApp->transform()->GetSiblingIndex(), outOfApp->transform()->parent()->childCount() - 1);
    Part("OutOfApp/Panel/Cancel")->GetComponent<Button>()->Press();
    EXPECT_FALSE(outOfApp->panel->activeSelf());
    EXPECT_EQ(accepted, 0);
    // Shown a second time after Cancel, so a count of exactly 1 proves that the cancelled action
    // did not run late.
    outOfApp->Show([&] { ++accepted; });
    Part("OutOfApp/Panel/Accept")->GetComponent<Button>()->Press();
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(outOfApp->panel->activeSelf());
}

}  // namespace
