/*
 * Drives the time section through its widgets and checks the stored offset, the two clock labels
 * and the result text. Show fixes the clock, loads the scene and selects the section, so it must
 * run before Overwrite or Result, which use the pointers it fills. The offset lives in
 * NTimeManager, outside the section, so it can be set before the menu exists.
 */
#include "qa/menu/TimeCheatsUISection.h"

#include <gtest/gtest.h>

#include <string>

#include "core/time/NTimeManager.h"
#include "platform/engine/Preferences.h"
#include "qa/menu/CheatMenuTestSupport.h"

using namespace platform;
using Brackenfold::TimeManager::NTimeManager;
using VuvodFramework::Cheats::CheatsController;
using VuvodFramework::Cheats::TimeCheatsUISection;

namespace {

// The time section of the authored menu, on a fake clock at 2024-03-05 14:30 local time.
struct TimeSectionTest : cheatmenu::MenuFixture {
    CheatsController* menu = nullptr;
    TimeCheatsUISection* time = nullptr;
    void Show() {
        world.clock().SetUtc(DateTime(2024, 3, 5, 14, 30, 0));
        LoadScene();
        menu = Open();
        ASSERT_NE(menu, nullptr);
        for (size_t i = 0; i < menu->sections.size(); ++i)
            if (menu->sections[i]->name == "Time") menu->sectionsDropdown->SetValue(static_cast<int>(i));
        time = dynamic_cast<TimeCheatsUISection*>(menu->lastOpenedSection.Get());
        ASSERT_NE(time, nullptr) << "the menu lists the time section";
        // Update writes the two labels, so a step must pass before a test reads them.
        world.Step();
    }
    void Overwrite(const std::string& days, const std::string& hours) {
        time->daysInputField->SetText(days);
        time->hoursInputField->SetText(hours);
        // Pressing the button instead of calling the handler also covers the listener added in
        // Awake.
        time->overwriteTimeButton->Press();
        world.Step();
    }
    std::string Result() const { return menu->resultText->text(); }
};

TEST_F(TimeSectionTest, ADayAheadShowsTheNextDayAndAReplacesTheOffset) {
    NTimeManager::OverwriteCurrentTime(TimeSpan(5, 0, 0));
    Show();
    EXPECT_EQ(NTimeManager::OverwrittenTime(), TimeSpan()) << "the first show clears an offset set elsewhere";
    EXPECT_EQ(time->currentTimeText->text(), "Current: 05/03/2024 02:30 PM");
    EXPECT_EQ(time->overwrittenTimeText->text(), "Overwritten: 05/03/2024 02:30 PM");

    Overwrite("1", "");
    EXPECT_EQ(NTimeManager::OverwrittenTime(), TimeSpan(24, 0, 0));
    EXPECT_EQ(time->overwrittenTimeText->text(), "Overwritten: 06/03/2024 02:30 PM");
    EXPECT_EQ(Result(), "Cheat Result: Time Overwritten");

    // The offset counts from the unshifted clock, not from the day set just before: 14:30 on the
    // 5th less 3 hours is 11:30 AM on the 5th, not the 6th.
    Overwrite("", "-3");
    EXPECT_EQ(NTimeManager::OverwrittenTime(), TimeSpan(-3, 0, 0));
    EXPECT_EQ(time->overwrittenTimeText->text(), "Overwritten: 05/03/2024 11:30 AM");

    Overwrite("", "2");
    Overwrite("", "2");
    EXPECT_EQ(NTimeManager::OverwrittenTime(), TimeSpan(2, 0, 0)) << "an overwrite replaces the offset";

    time->resetTimeButton->Press();
    world.Step();
    EXPECT_EQ(NTimeManager::OverwrittenTime(), TimeSpan());
    // Cuts "Current: " (9 characters) and "Overwritten: " (13), so only the times are compared.
    EXPECT_EQ(time->currentTimeText->text().substr(9), time->overwrittenTimeText->text().substr(13));
    EXPECT_EQ(Result(), "Cheat Result: Time Reset");
}

// A text that is no whole number, or an offset that takes the clock off the calendar, changes nothing and
// says nothing.
TEST_F(TimeSectionTest, WhatIsNoWholeNumberOrLeavesTheCalendarIsRefused) {
    Show();
    Overwrite("", "2");
    // Leaves a result text that differs from the overwrite's, so the loop can tell that a refused
    // input reported nothing.
    time->reloadSceneButton->Press();
    EXPECT_EQ(Result(), "Cheat Result: Scene Reloaded");
    // "x" and "1.5" are not whole numbers, and 99999999999 does not fit 32 bits. The other three
    // parse but move 2024 off the calendar: -800000 days goes before year 1, and 3000000 days
    // passes 9999.
    for (auto [days, hours] : {std::pair{"x", ""}, {"", "1.5"}, {"2147483647", ""}, {"-800000", ""}, {"3000000", "0"}, {"", "99999999999"}}) {
        SCOPED_TRACE(std::string(days) + " / " + hours);
        Overwrite(days, hours);
        EXPECT_EQ(NTimeManager::OverwrittenTime(), TimeSpan(2, 0, 0));
        EXPECT_EQ(Result(), "Cheat Result: Scene Reloaded");
    }
    // The farthest day of the calendar is still taken.
    EXPECT_TRUE(TimeCheatsUISection::OffsetOf(std::to_string((DateTime(9999, 12, 31) - DateTime(2024, 3, 5)).Days()), ""));
}

}  // namespace
