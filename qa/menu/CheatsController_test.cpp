/*
 * Opens cheat menu popups and checks what their selector, result line, toggle and message box do.
 * The first two tests build small templates with Popup and, where they need sections, use
 * ProbeSection; the others open the authored popup through the shared fixture. ProbeSection writes
 * to the global gEnabled, which outlives a test, so the fixture empties it before each one.
 */
#include "qa/menu/CheatsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/menu/CheatMenuTestSupport.h"
#include "qa/menu/WarningLogic.h"
#include "shell/startup/Vuvod.h"

using namespace platform;
using VuvodFramework::Cheats::CheatsController;
using VuvodFramework::Cheats::CheatsManager;
using VuvodFramework::Cheats::CheatsUISection;
using VuvodFramework::Cheats::WarningLogic;

namespace {

std::vector<std::string> gEnabled;

// A section that notes its enables and reports a result while it sets itself up.
class ProbeSection : public CheatsUISection {
public:
    // The report goes through onResultChanged, which the controller sets in its Awake; before that
    // the function is empty and NotifyResult drops the text.
    void OnEnable() override {
        gEnabled.push_back(gameObject()->Name());
        ReportResult("ready " + gameObject()->Name());
    }
};
NH_REGISTER_COMPONENT(ProbeSection);

// The argument is pasted in as the body of a JSON array, so it holds zero or more objects
// separated by commas. No ShowOnMenu is given, so the controller's Awake skips the toggle.
std::string Popup(const std::string& sections) {
    return R"({"type":"Template","root":{"name":"Probe","rectTransform":{},"components":[
        {"type":"CheatsController","sectionsDropdown":"./Selector","resultText":"./Result"}],"children":[
        {"name":"Selector","rectTransform":{},"components":[{"type":"Dropdown"}]},
        {"name":"Result","rectTransform":{},"components":[{"type":"Text"}]},
        {"name":"Sections","children":[)" + sections + "]}]}}";
}

struct CheatsControllerTest : cheatmenu::MenuFixture {
    CheatsControllerTest() { gEnabled.clear(); }
};

// With no sections, Start adds an empty list of options and returns before it chooses one.
TEST_F(CheatsControllerTest, APopupWithoutSectionsHasAnEmptySelector) {
    world.AddAsset("Popups/Empty", Popup(""));
    LoadScene();
    CheatsController* menu = OpenTemplate("Popups/Empty");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->sectionsDropdown->options().empty());
    EXPECT_FALSE(menu->lastOpenedSection);
    // Index 0 is already out of range here. The result line is set to the bare prefix before the
    // range check returns, so the text below is the prefix alone.
    menu->OnSectionDropdownChanged(0);
    EXPECT_EQ(menu->resultText->text(), "Cheat Result: ");
}

// Sections of one name stay apart by position; the first shows at once, and each reports while it sets
// itself up after the result line was cleared.
TEST_F(CheatsControllerTest, SectionsOfOneNameStayDistinctAndAResultOfTheSetUpStays) {
    // The outer "name" is the object's, which the probe reports; the inner one is the section's
    // label in the selector. B starts inactive and is still listed, because the controller's
    // search includes inactive children.
    world.AddAsset("Popups/Two", Popup(R"({"name":"A","components":[{"type":"ProbeSection","name":"Same"}]},
                                          {"name":"B","active":false,"components":[{"type":"ProbeSection","name":"Same"}]})"));
    LoadScene();
    CheatsController* menu = OpenTemplate("Popups/Two");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->sections.size(), 2u);
    ASSERT_EQ(menu->sectionsDropdown->options().size(), 2u);
    EXPECT_EQ(menu->sectionsDropdown->options()[0].text, "Same");
    EXPECT_EQ(menu->sectionsDropdown->options()[1].text, "Same");
    // Start chose this section itself: it disabled both, then called OnSectionDropdownChanged(0),
    // which cleared the line before A's OnEnable wrote "ready A".
    EXPECT_EQ(menu->lastOpenedSection.Get(), menu->sections[0].Get());
    EXPECT_EQ(menu->resultText->text(), "Cheat Result: ready A");

    menu->sectionsDropdown->SetValue(1);
    EXPECT_EQ(menu->lastOpenedSection.Get(), menu->sections[1].Get());
    EXPECT_FALSE(menu->sections[0]->gameObject()->activeSelf());
    EXPECT_TRUE(menu->sections[1]->gameObject()->activeSelf());
    EXPECT_EQ(menu->resultText->text(), "Cheat Result: ready B");
    // The first A comes from creating the popup, the second from Start disabling and enabling it,
    // and B from SetValue(1).
    EXPECT_EQ(gEnabled, (std::vector<std::string>{"A", "A", "B"})) << "A, active in the data, sets itself up again when chosen";
}

TEST_F(CheatsControllerTest, TheToggleKeepsTheMenuButtonOnThisDevice) {
    LoadScene();
    CheatsController* menu = Open();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->ShowOnMenu);
    EXPECT_FALSE(menu->ShowOnMenu->isOn()) << "no key stored";
    EXPECT_EQ(Menu()->transform()->Children().size(), 0u);

    // SetIsOn raises the change, so OnMenuToggleChanged stores the device's identifier and has the
    // manager put its button under Canvas/Menu: from 0 children to 1.
    menu->ShowOnMenu->SetIsOn(true);
    EXPECT_EQ(Preferences::GetString("QA_MENU"), device::DeviceInfo::UniqueIdentifier());
    EXPECT_EQ(Menu()->transform()->Children().size(), 1u);
    ::Vuvod::CheatsManager()->ShowButtonInMenu();
    EXPECT_EQ(Menu()->transform()->Children().size(), 1u) << "a shown button is not shown twice";

    menu->ShowOnMenu->SetIsOn(false);
    EXPECT_FALSE(Preferences::HasKey("QA_MENU"));
    EXPECT_FALSE(::Vuvod::CheatsManager()->menu);

    // Opening again shows the key's presence, whoever's device it names.
    Preferences::SetString("QA_MENU", "another-device");
    // Awake asks only whether the key exists. It sets the toggle without notifying, since a
    // notified change would overwrite "another-device" with this device's identifier.
    CheatsController* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->ShowOnMenu->isOn());
    EXPECT_EQ(Preferences::GetString("QA_MENU"), "another-device") << "showing the state stores nothing";
}

TEST_F(CheatsControllerTest, TheManagersNotificationReachesTheResultLineAndNoSectionOnceClosed) {
    LoadScene();
    CheatsController* menu = Open();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->sections.size(), 4u);
    EXPECT_EQ(menu->sectionsDropdown->options()[0].text, "Save variables");
    ::Vuvod::CheatsManager()->TriggerResultNotification("Gems added");
    // The text travels from the manager's static event to a listening section's NotifyResult, and
    // from there through onResultChanged to the controller.
    EXPECT_EQ(menu->resultText->text(), "Cheat Result: Gems added");

    // The step gives the destroy a frame to take effect. The event is static and outlives the
    // popup, so a listener left on it would still be called for a destroyed section.
    Object::Destroy(menu->gameObject());
    world.Step();
    ::Vuvod::CheatsManager()->TriggerResultNotification("after the close");
    EXPECT_TRUE(CheatsManager::OnResultNotifyCheatSystem.Empty());
}

// The message box: an empty option hides its button, either button closes the box, and its handlers are
// replaced, not added to.
TEST_F(CheatsControllerTest, TheMessageBoxShowsItsOptionsAndClosesOnEither) {
    LoadScene();
    CheatsController* menu = Open();
    ASSERT_NE(menu, nullptr);
    // Warning climbs to the controller and searches down from there with inactive objects
    // included, which is how it finds a box that is still hidden.
    auto* box = menu->sections[0]->Warning();
    ASSERT_NE(box, nullptr) << "a section finds its menu's message box";
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "hidden until a notice";
    box->SetTexts("Downloading...", "", "");
    box->ShowWarning();
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_FALSE(box->yes->gameObject()->activeSelf());
    EXPECT_FALSE(box->no->gameObject()->activeSelf());

    int yes = 0, no = 0;
    box->SetTexts("Restore it?", "Restore", "Cancel");
    // Both handlers of this first pair count into no. If the second call added to them instead of
    // replacing them, pressing yes would leave no at 1.
    box->SetCallBacks([&] { ++no; }, [&] { ++no; });
    box->SetCallBacks([&] { ++yes; }, [&] { ++no; });
    box->ShowWarning();
    EXPECT_EQ(box->message->text(), "Restore it?");
    EXPECT_EQ(box->yes->transform()->Children()[0]->gameObject()->GetComponent<TextGraphic>()->text(), "Restore");
    box->yes->Press();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_EQ(box->yes->onClick().ListenerCount(), 0u) << "closing drops every handler";
}

}  // namespace
