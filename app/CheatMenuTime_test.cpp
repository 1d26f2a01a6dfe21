// A tester's phone: its data folder names this device in "QA_MENU", so the game scene shows the cheat-menu
// button. Taps open the menu, choose the time section, type a day and overwrite the time: the game clock
// reads a day ahead of the device.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/time/NTimeManager.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/PersistentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/testing/Taps.h"
#include "platform/testing/World.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/menu/CheatsController.h"
#include "qa/menu/TimeCheatsUISection.h"
#include "shell/popups/NavigationItem.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace {
using namespace platform;
using Brackenfold::TimeManager::NTimeManager;
using VuvodFramework::Cheats::CheatsController;
using VuvodFramework::Cheats::TimeCheatsUISection;

// Drives the cheat menu from a prepared data folder to a changed game clock. The preferences file
// and its store are set up before the scene loads, because the menu key must be readable by then.
// Each tap or typed text is queued and followed by steps, so that its effect is there before the
// next check. The last checks compare the game's time with the device clock, which the test fixed
// at the start.
TEST(AppCheatMenu, ATesterOpensTheMenuByTapsAndMovesTheGameClockADayAhead) {
    testkit::World world;
    testkit::TempDir dir;
    world.clock().SetUtc(DateTime(2024, 6, 10, 9, 0, 0));
    device::PersistentData::SetPath(dir.File("data"));
    const std::string device = device::DeviceInfo::UniqueIdentifier();
    // The identifier is spliced between two raw strings: for a device "abc" the stored value reads
    // "abc", the exact text that GetString must return below.
    dir.Write("data/preferences.json", R"({"QA_MENU": {"type": "string", "value": ")" + device + R"("}})");
    Preferences::SetStore(std::make_shared<FilePreferenceStore>(dir.File("data/preferences.json")));
    ASSERT_EQ(Preferences::GetString("QA_MENU"), device);

    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    auto* cheats = ::Vuvod::CheatsManager();
    ASSERT_NE(cheats, nullptr);
    ASSERT_TRUE(cheats->menu) << "the tester's device shows the menu button";
    testkit::TapOn(cheats->menu->transform()->Children().front()->gameObject());
    world.StepSeconds(1);
    auto* popups = ::Vuvod::PopUp();
    ASSERT_TRUE(popups->IsAnyPopupOpen()) << "the tap opened the cheat menu";
    EXPECT_EQ(Brackenfold::CentrilizedManager::NavigationItem::PopupName(popups->Top()->gameObject()), "CheatsPopup");
    auto* menu = popups->Top()->GetComponent<CheatsController>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->ShowOnMenu->isOn());

    // The selector's list, then its "Time" entry.
    testkit::TapOn(menu->sectionsDropdown->gameObject());
    world.Step(2);
    ASSERT_TRUE(menu->sectionsDropdown->IsExpanded());
    // Stays at -1 when no option is called "Time", which the assertion after the loop turns into a
    // failure before the index is used.
    int time = -1;
    for (size_t i = 0; i < menu->sectionsDropdown->options().size(); ++i)
        if (menu->sectionsDropdown->options()[i].text == "Time") time = static_cast<int>(i);
    ASSERT_GE(time, 0);
    // The entry is selected by calling the dropdown with its index, not by a tap on the list.
    menu->sectionsDropdown->OnSelectItem(time);
    world.Step();
    // lastOpenedSection can refer to different kinds of section, so the cast also proves that the
    // time section is the one that opened.
    auto* section = dynamic_cast<TimeCheatsUISection*>(menu->lastOpenedSection.Get());
    ASSERT_NE(section, nullptr);

    // The tap gives the field the focus, and the steps after it let that happen before the text is
    // queued; typed text has no target of its own.
    testkit::TapOn(section->daysInputField->gameObject());
    world.Step(2);
    Input::QueueText("1");
    world.Step();
    EXPECT_EQ(section->daysInputField->text(), "1");
    testkit::TapOn(section->overwriteTimeButton->gameObject());
    world.Step(3);
    EXPECT_EQ(menu->resultText->text(), "Cheat Result: Time Overwritten");
    // The span is hours, minutes, seconds, so one day typed in moves 09:00 to 09:00 on the next
    // day, while Today drops the time and gives that day's midnight.
    EXPECT_EQ(NTimeManager::CurrentTime(), DeviceClock::Now() + TimeSpan(24, 0, 0));
    EXPECT_EQ(NTimeManager::Today(), DeviceClock::Now().Date() + TimeSpan(24, 0, 0));
    // The path is static state that outlives this test, so it is reset while the temporary
    // folder's object still exists.
    device::PersistentData::SetPath("");
}

}  // namespace
