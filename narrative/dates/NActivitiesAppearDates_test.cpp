/*
 * Checks that appear dates survive the trip through their saved text variable, that texts which
 * cannot be read whole are set aside before being overwritten, and that adding a date consults the
 * installed priority step. The class under test keeps its map and step in static state, so a test
 * that wants the stored text read again calls NextRun first. Expected texts are compared character
 * for character, which fixes the key order, the spacing and the date format of the save.
 */
#include "narrative/dates/NActivitiesAppearDates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "platform/engine/Preferences.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace Brackenfold::NarrativeEngine;
using Brackenfold::VuvodFramework::SaveManager;
using platform::DateTime;

namespace {

// The repository's save definitions hold the variable; each test is a fresh run.
struct AppearDatesTest : ::testing::Test {
    // Declared before previousStep, so the world exists when the installed step is read and is
    // still there when the destructor body puts the step back.
    platform::testkit::World world;
    NActivitiesAppearDates::PriorityStep previousStep = NActivitiesAppearDates::InstalledPriorityStep();
    // The step is static and would outlive the test. Without this, a later test could call a
    // lambda whose captured locals are gone.
    ~AppearDatesTest() override { NActivitiesAppearDates::InstallPriorityStep(previousStep); }

    // Writes the variable directly and leaves a map already in memory as it is, so a test follows
    // this with NextRun.
    static void Store(const std::string& text) {
        SaveManager::SetPersistentVariable<std::string>(std::string(NActivitiesAppearDates::VariableGuid), text);
    }
    // The next operation reads the variable again, as the next run would.
    static void NextRun() { NActivitiesAppearDates::Reset(); }
};

// The end is midnight at the start of 31 March, which is why MarchMember ends in 00:00:00 and not
// in 23:59:59.
NDateRange March() { return NDateRange(DateTime(2024, 3, 1), DateTime(2024, 3, 31)); }
const char* const MarchMember =
    R"({"activityId":3005,"dateRange":"start: 2024-03-01 00:00:00.0000000, end: 2024-03-31 00:00:00.0000000","recentlySet":true})";

}  // namespace

TEST_F(AppearDatesTest, AnAppearDateRoundTripsThroughTheSave) {
    // A step that declines keeps this test to storage alone, with nothing placed in a scene.
    NActivitiesAppearDates::InstallPriorityStep([](int32_t) { return NActivitiesAppearDates::PriorityResult::NotPrioritized; });
    NActivitiesAppearDates::AddDate(3005, March(), true);
    // The expected member has recentlySet true although no flag was passed: AddDate sets it
    // itself.
    EXPECT_EQ(NActivitiesAppearDates::ActivitiesAppearDatesRawData(), std::string(R"({"members":[)") + MarchMember + "]}");
    auto* variable = SaveManager::GetPersistentVariableBase("Activities", "ActivitiesAppearDates");
    ASSERT_NE(variable, nullptr) << "the save definitions hold the variable";

    // Without the reset the reads below would be answered from the map in memory and prove nothing
    // about the saved text.
    NextRun();
    EXPECT_TRUE(NActivitiesAppearDates::IsDateSet(3005));
    EXPECT_EQ(NActivitiesAppearDates::GetDate(3005), March());
    EXPECT_TRUE(NActivitiesAppearDates::GetRecentlyChangedState(3005));

    // The flag goes from true to false, so it differs and the save asked for takes place. Storing
    // the value it already had would write nothing.
    NActivitiesAppearDates::SetRecentlyChangedState(3005, false, true);
    NextRun();
    EXPECT_FALSE(NActivitiesAppearDates::GetRecentlyChangedState(3005));
    EXPECT_TRUE(NActivitiesAppearDates::IsDateSet(3005));

    NActivitiesAppearDates::RemoveSetDate(3005, true);
    // Removing the last entry leaves a record with an empty list, not an empty text.
    EXPECT_EQ(NActivitiesAppearDates::ActivitiesAppearDatesRawData(), R"({"members":[]})");
}

TEST_F(AppearDatesTest, AnActivityWithoutAnEntryReadsAsUnsetOverAllDates) {
    EXPECT_FALSE(NActivitiesAppearDates::IsDateSet(4001));
    EXPECT_EQ(NActivitiesAppearDates::GetDate(4001), NDateRange::Default());
    EXPECT_FALSE(NActivitiesAppearDates::GetRecentlyChangedState(4001));
    // A save is asked for here, yet with no entry to change the call ends before writing, so the
    // variable keeps its initial empty text.
    NActivitiesAppearDates::SetRecentlyChangedState(4001, true, true);
    EXPECT_FALSE(NActivitiesAppearDates::IsDateSet(4001)) << "setting the flag adds no entry";
    EXPECT_EQ(NActivitiesAppearDates::ActivitiesAppearDatesRawData(), "") << "and writes nothing";
}

TEST_F(AppearDatesTest, EntriesKeepTheirOrderAndAReplacedRangeIsRecentlyChangedAgain) {
    NActivitiesAppearDates::InstallPriorityStep([](int32_t) { return NActivitiesAppearDates::PriorityResult::NotPrioritized; });
    const NDateRange april(DateTime(2024, 4, 1), DateTime(2024, 4, 30));
    NActivitiesAppearDates::AddDate(3005, March(), false);
    NActivitiesAppearDates::AddDate(1002, april, false);
    // Clears the flag so that the true checked at the end can only come from the second AddDate.
    NActivitiesAppearDates::SetRecentlyChangedState(3005, false, false);
    // Replaces the range in place: 3005 stays at index 0 ahead of 1002 and does not move to the
    // end.
    NActivitiesAppearDates::AddDate(3005, april, true);
    const auto& map = NActivitiesAppearDates::AppearDates();
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map[0].first, 3005);
    EXPECT_EQ(map[1].first, 1002);
    EXPECT_EQ(map[0].second.dateRange, april);
    EXPECT_TRUE(map[0].second.recentlyChanged);
}

TEST_F(AppearDatesTest, ARepeatedIdKeepsTheFirstAndTheStoredTextIsSetAsideBeforeItIsReplaced) {
    // Differs from the March member in both range and flag, so the checks can tell which of the
    // two was kept.
    const std::string later =
        R"({"activityId":3005,"dateRange":"start: 2025-01-01 00:00:00.0000000, end: 2025-01-02 00:00:00.0000000","recentlySet":false})";
    const std::string stored = std::string(R"({"members":[)") + MarchMember + "," + later + "]}";
    Store(stored);
    NextRun();
    // Must exist before GetDate, because the stored text is parsed, and its problems logged, at
    // the first operation after the reset.
    platform::testkit::LogCapture log;
    EXPECT_EQ(NActivitiesAppearDates::GetDate(3005), March());
    EXPECT_EQ(NActivitiesAppearDates::AppearDates().size(), 1u);
    EXPECT_TRUE(log.ContainsSubstring("Activity 3005 has a second stored appear date; the first is kept"));
    EXPECT_EQ(NActivitiesAppearDates::ActivitiesAppearDatesRawData(), stored) << "untouched until a write";

    // Nothing changed in the map, but the write still moves the old text to the set-aside key
    // first and then stores the one entry that was kept.
    NActivitiesAppearDates::UpdateSavedData();
    EXPECT_EQ(platform::Preferences::GetString(NActivitiesAppearDates::SetAsideKey, ""), stored);
    EXPECT_EQ(NActivitiesAppearDates::ActivitiesAppearDatesRawData(), std::string(R"({"members":[)") + MarchMember + "]}");
}

TEST_F(AppearDatesTest, UnreadableTextStartsEmptyAndIsKeptUntilTheFirstWrite) {
    // Three ways to fail: JSON that is cut off, members that is a text and not a list, and a
    // member without an activityId.
    for (const std::string stored : {std::string("{\"members\":[{\"activityId\":30"), std::string(R"({"members":"3005"})"),
                                     std::string(R"({"members":[{"dateRange":"start: x, end: y"}]})")}) {
        Store(stored);
        NextRun();
        platform::testkit::LogCapture log;
        EXPECT_FALSE(NActivitiesAppearDates::IsDateSet(3005)) << stored;
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u) << stored;
        EXPECT_EQ(NActivitiesAppearDates::ActivitiesAppearDatesRawData(), stored);

        // There is no entry to remove, but the requested save happens anyway, and that write is
        // what sets the old text aside.
        NActivitiesAppearDates::RemoveSetDate(3005, true);
        EXPECT_EQ(NActivitiesAppearDates::ActivitiesAppearDatesRawData(), R"({"members":[]})");
        EXPECT_TRUE(log.ContainsSubstring("set aside under \"ActivitiesAppearDates_unreadable"));
    }
    // Every unreadable text is kept, none replacing an earlier one.
    EXPECT_EQ(platform::Preferences::GetString("ActivitiesAppearDates_unreadable", ""), "{\"members\":[{\"activityId\":30");
    // The first text takes the plain key, and later ones get -1 and -2 appended.
    EXPECT_EQ(platform::Preferences::GetString("ActivitiesAppearDates_unreadable-1", ""), R"({"members":"3005"})");
    EXPECT_TRUE(platform::Preferences::HasKey("ActivitiesAppearDates_unreadable-2"));

    Store(R"({"other":1})");
    NextRun();
    platform::testkit::LogCapture quiet;
    EXPECT_TRUE(NActivitiesAppearDates::AppearDates().empty());
    EXPECT_EQ(quiet.Count(platform::LogLevel::Error), 0u) << "a record without members is simply empty";
}

TEST_F(AppearDatesTest, ThePriorityStepRunsOnEveryAddAndAnUnknownActivityIsLogged) {
    std::vector<int32_t> asked;
    // Captures the local list by reference, so the step must be replaced before the list goes out
    // of scope.
    NActivitiesAppearDates::InstallPriorityStep([&asked](int32_t id) {
        asked.push_back(id);
        return id == 9999 ? NActivitiesAppearDates::PriorityResult::NotInDatabase : NActivitiesAppearDates::PriorityResult::Inserted;
    });
    platform::testkit::LogCapture log;
    NActivitiesAppearDates::AddDate(3005, March(), false);
    // The NotInDatabase answer only leads to a log line, and the entry is stored as for a known
    // activity.
    NActivitiesAppearDates::AddDate(9999, March(), true);
    EXPECT_EQ(asked, (std::vector<int32_t>{3005, 9999}));
    EXPECT_TRUE(log.Contains("[NActivitiesAppearDates] Activity 9999 is not in the activity database; its appear date is stored "
                             "and no scene puts it first."));
    EXPECT_TRUE(NActivitiesAppearDates::IsDateSet(9999));

    // An empty function leaves the port unfilled. The log is cleared next so that the port's
    // message can only come from the add that follows.
    NActivitiesAppearDates::InstallPriorityStep(nullptr);
    log.Clear();
    NActivitiesAppearDates::AddDate(3006, March(), true);
    EXPECT_TRUE(NActivitiesAppearDates::IsDateSet(3006)) << "without the scene layer the date is still stored";
    EXPECT_TRUE(log.ContainsSubstring("[NActivitiesAppearDates] Nothing fills this port"));
}
