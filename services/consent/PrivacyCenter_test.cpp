// The privacy center over the popup stack of the settings test scene.
#include <gtest/gtest.h>

#include <string>

#include "platform/device/Links.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Screen.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/testing/World.h"
#include "services/consent/OptOutPopup.h"
#include "services/consent/PrivacyCenterController.h"
#include "services/consent/PrivacyCenterPopup.h"
#include "shell/popups/PopupNavigationController.h"

using namespace platform;
using namespace Brackenfold::CentrilizedManager::PrivacyCenter;
using Brackenfold::CentrilizedManager::PopupNavigationController;
using platform::sdk::ConsentForm;
using platform::sdk::ConsentStatus;

namespace {

// Loads the settings scene into a fresh engine world and opens the center through the controller,
// so the tests cover the template choice and the stack as well as the popup.
struct PrivacyCenterTest : ::testing::Test {
    testkit::World world;
    PopupNavigationController* popups = nullptr;

    void Load(int width = 1080, int height = 1920, const std::string& settings = "") {
        // The shape is set first because the controller picks the template from the screen's size
        // when it opens the center.
        Screen::SetResolution(width, height);
        // `settings` is spliced in after the type field, so it must begin with a comma, as in
        // `,"ESRBVerified":true`. An empty string leaves the asset as it is.
        if (!settings.empty()) world.AddAsset("BasicPackage/BasicSetupData", R"({"type":"BasicSetupData")" + settings + "}");
        // A failed assertion returns from Load alone; the calling test runs on with `popups` still
        // unset.
        ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/ConsentSettingsTest").IsValid());
        popups = GameObject::Find("Canvas/Popups")->GetComponent<PopupNavigationController>();
        popups->Init();
    }
    PrivacyCenterPopup* Open(PrivacyCenterController::PopupOpenMode mode = PrivacyCenterController::PopupOpenMode::Push) {
        PrivacyCenterController::OpenPrivacyCenter(static_cast<int>(mode));
        // Half a second lets the stack finish opening before its top is read. The cast gives null
        // when the top popup is of another type.
        world.StepSeconds(0.5);
        return dynamic_cast<PrivacyCenterPopup*>(popups->Top());
    }
    // Paths are relative to the popup's root and must match the template's object names; a path
    // that is not found gives null.
    static Button* Part(PrivacyCenterPopup* popup, const std::string& path) {
        Transform* t = popup->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<Button>() : nullptr;
    }
};

// The square 1200 by 1200 screen gets the portrait template, because landscape needs a width
// strictly greater than the height.
TEST_F(PrivacyCenterTest, TheScreenShapePicksTheTemplate) {
    for (auto [width, height, name] : {std::tuple{1920, 1080, "PrivacyCenterStandAloneLandscape Variant"},
                                       {1200, 1200, "PrivacyCenterStandAlonePortrait Variant"},
                                       {1080, 1920, "PrivacyCenterStandAlonePortrait Variant"}}) {
        SCOPED_TRACE(name);
        // Without the reset, the popup of the previous shape would still be on the stack.
        Engine::Reset();
        Load(width, height);
        PrivacyCenterPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Brackenfold::CentrilizedManager::NavigationItem::PopupName(popup->gameObject()), name);
    }
}

// Each status is tried with both buttons. With Required the form count goes to 1 and then 2; with
// NotRequired it stays 0, the panel shows, and the second button brings it to 1.
TEST_F(PrivacyCenterTest, DoNotSellOpensTheFormWhileConsentAppliesElseTheOptOutPanel) {
    for (auto [status, form] : {std::pair{ConsentStatus::Required, true}, {ConsentStatus::Obtained, true},
                                {ConsentStatus::NotRequired, false}, {ConsentStatus::Unknown, false}}) {
        SCOPED_TRACE(sdk::ConsentStatusName(status));
        // The exact counts below rely on this reset clearing the consent form's recorded calls
        // too.
        Engine::Reset();
        Load();
        ConsentForm::Get().SetStatus(status);
        PrivacyCenterPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        Part(popup, "Panel/DoNotSell")->Press();
        world.Step();
        EXPECT_EQ(ConsentForm::Get().Calls().Count("ShowPrivacyOptionsForm"), form ? 1u : 0u);
        EXPECT_EQ(popup->optOutPopup->gameObject()->activeSelf(), !form);
        // The privacy-options button always opens the form.
        Part(popup, "Panel/PrivacyOptions")->Press();
        world.Step();
        EXPECT_EQ(ConsentForm::Get().Calls().Count("ShowPrivacyOptionsForm"), form ? 2u : 1u);
    }
}

// Walks the panel twice, first closing it and then opting out, to show that the choice is written
// by the opt-out button and not by the reset message's Ok.
TEST_F(PrivacyCenterTest, TheOptOutIsStoredAtOnceAndTheResetClosesAndQuits) {
    Load();
    PrivacyCenterPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    OptOutPopup* panel = popup->optOutPopup.Get();

    // Called directly, so the consent status has no say in whether the panel opens.
    popup->OpenCcpaPopup();
    Part(popup, "Panel/OptOut/CloseButton")->Press();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(Preferences::HasKey("GDPROut")) << "closing the panel stores nothing";

    popup->OpenCcpaPopup();
    Part(popup, "Panel/OptOut/OptOutButton")->Press();
    EXPECT_EQ(Preferences::GetInt("GDPROut"), 1) << "stored before the reset is confirmed";
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    ASSERT_TRUE(panel->resetAppMessage->activeSelf());
    EXPECT_FALSE(world.engine().QuitRequested());

    // Ok hides the message and requests the quit in the same press; the popup stack is given half
    // a second to empty.
    Part(popup, "Panel/ResetMessage/OkButton")->Press();
    EXPECT_FALSE(panel->resetAppMessage->activeSelf());
    EXPECT_TRUE(world.engine().QuitRequested());
    world.StepSeconds(0.5);
    EXPECT_FALSE(popups->IsAnyPopupOpen());
}

TEST_F(PrivacyCenterTest, TheRatingIconsFollowTheBootSettings) {
    for (auto [settings, shown] : {std::pair{R"(,"ESRBVerified":true)", true}, {R"(,"ESRBVerified":false)", false}, {"", false}}) {
        SCOPED_TRACE(settings);
        Engine::Reset();
        // An asset of another type at the same path makes the typed load find no settings, which
        // is the third case: no boot settings, no icons.
        if (std::string(settings).empty()) world.AddAsset("BasicPackage/BasicSetupData", R"({"type":"JsonThing"})");
        Load(1080, 1920, settings);
        PrivacyCenterPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->esrbIconGlobal->gameObject()->activeSelf(), shown);
        EXPECT_EQ(popup->esrbIconKids->gameObject()->activeSelf(), shown);
    }
}

// Covers the ways out of the popup: the two pages, the accept action that the controller
// installed, and the close button after a presented opening.
TEST_F(PrivacyCenterTest, LinksOpenTheSettingsAddressesAndTheCloseButtonsPopTheStack) {
    Load();
    PrivacyCenterPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    Part(popup, "Panel/PrivacyPolicy")->Press();
    EXPECT_EQ(device::Links::LastOpened(), "https://www.brackenfold.example/privacy-policy/");
    Part(popup, "Panel/TermsOfService")->Press();
    EXPECT_EQ(device::Links::LastOpened(), "https://www.brackenfold.example/terms-of-service/");
    ASSERT_TRUE(popup->onAcceptButton);
    popup->onAcceptButton();
    world.StepSeconds(0.5);
    EXPECT_FALSE(popups->IsAnyPopupOpen()) << "the accept action closes the top popup";

    // The first popup has been closed, so its pointer must be replaced before the close button is
    // pressed.
    popup = Open(PrivacyCenterController::PopupOpenMode::Present);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PrivacyCenterController::openMode, PrivacyCenterController::PopupOpenMode::Present);
    Part(popup, "Panel/Close")->Press();
    world.StepSeconds(0.5);
    EXPECT_FALSE(popups->IsAnyPopupOpen()) << "the close button pops the stack in either mode";
}

}  // namespace
