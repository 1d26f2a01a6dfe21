/*
 * Checks the saved list of named dates from both sides: what GetDate answers, and which position
 * and date texts are left in the preferences. Tests either write the stored texts by hand or let
 * UpdateDatePair write them. DateEvents loads once and then answers from memory, so hand-written
 * lists are put in place before the first call that loads them.
 */
#include "core/time/DateEvents.h"

#include <gtest/gtest.h>

#include "platform/engine/Preferences.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Brackenfold::TimeManager;

namespace {

struct DatesFixture : ::testing::Test {
    testkit::World world;
    std::string Stored(const std::string& key) { return Preferences::GetString(key, "<none>"); }
};

TEST_F(DatesFixture, NothingStoredReadsTheSmallestDateAndWritesNothing) {
    EXPECT_EQ(DateEvents::GetDate("SORRELBY_DealTime"), DateTime::MinValue());
    // GetDate did the loading itself, and an empty list still counts as loaded.
    EXPECT_TRUE(DateEvents::DataLoaded());
    EXPECT_TRUE(world.prefs().values.empty());
}

TEST_F(DatesFixture, NamesKeepTheirFirstPosition) {
    DateEvents::UpdateDatePair("A", DateTime(2024, 6, 1, 10, 0));
    DateEvents::UpdateDatePair("B", DateTime(2024, 6, 2));
    DateEvents::UpdateDatePair("A", DateTime(2024, 7, 1, 8, 30, 15));
    EXPECT_EQ(Stored("SavedTime_Key_0"), "A");
    EXPECT_EQ(Stored("SavedTime_Key_1"), "B");
    EXPECT_EQ(Stored("SavedTime_Key_2"), "<none>");
    EXPECT_EQ(Stored("A"), DateTime(2024, 7, 1, 8, 30, 15).ToString());

    // The reset drops the loaded list but not the preferences, so the dates below come from the
    // stored texts.
    Engine::Reset();  // a new run reads them back
    EXPECT_FALSE(DateEvents::DataLoaded());
    EXPECT_EQ(DateEvents::GetDate("A"), DateTime(2024, 7, 1, 8, 30, 15));
    EXPECT_EQ(DateEvents::GetDate("B"), DateTime(2024, 6, 2));
}

TEST_F(DatesFixture, ANameWithoutADateIsDroppedAndTheListCloses) {
    Preferences::SetString("SavedTime_Key_0", "A");
    Preferences::SetString("SavedTime_Key_1", "B");  // B has no date
    Preferences::SetString("SavedTime_Key_2", "C");
    Preferences::SetString("A", "2024-06-01 10:00:00.0000000");
    Preferences::SetString("C", "2024-06-03 10:00:00.0000000");
    EXPECT_EQ(DateEvents::GetDate("B"), DateTime::MinValue());
    EXPECT_EQ(DateEvents::GetDate("C"), DateTime(2024, 6, 3, 10, 0));
    // Loading left A and C in memory. The save numbers them 0 and 1, so C moves down from position
    // 2 and that position is removed.
    DateEvents::SaveDates();
    EXPECT_EQ(Stored("SavedTime_Key_0"), "A");
    EXPECT_EQ(Stored("SavedTime_Key_1"), "C");
    EXPECT_EQ(Stored("SavedTime_Key_2"), "<none>");
    // Position 2 named C until the save, yet C is still in the list, so clearing the position must
    // not delete its date.
    EXPECT_NE(Stored("C"), "<none>");
}

TEST_F(DatesFixture, AStalePositionTakesItsNamesDateAlong) {
    DateEvents::UpdateDatePair("A", DateTime(2024, 6, 1));
    // Left past the end of the list by someone else after the load.
    Preferences::SetString("SavedTime_Key_1", "Gone");
    Preferences::SetString("Gone", "2024-06-01 11:00:00.0000000");
    Preferences::SetString("SavedTime_Key_2", "Further");
    // The one-name list fills position 0, so the save looks at position 1, finds Gone there and
    // deletes both the position and Gone's date.
    DateEvents::UpdateDatePair("A", DateTime(2024, 6, 5));
    EXPECT_EQ(Stored("SavedTime_Key_0"), "A");
    EXPECT_EQ(Stored("SavedTime_Key_1"), "<none>");
    EXPECT_EQ(Stored("Gone"), "<none>");
    EXPECT_EQ(Stored("SavedTime_Key_2"), "Further") << "only the one position past the end is checked";
}

TEST_F(DatesFixture, AGapEndsTheList) {
    Preferences::SetString("SavedTime_Key_0", "A");
    Preferences::SetString("SavedTime_Key_2", "C");
    Preferences::SetString("A", "2024-06-01 10:00:00.0000000");
    Preferences::SetString("C", "2024-06-03 10:00:00.0000000");
    // Position 1 is missing, so loading stops there and never reaches C, although C's date is
    // readable.
    EXPECT_EQ(DateEvents::GetDate("C"), DateTime::MinValue());
    EXPECT_EQ(DateEvents::GetDate("A"), DateTime(2024, 6, 1, 10, 0));
}

TEST_F(DatesFixture, AnUnreadableDateIsLoggedAndSkippedAndItsTextKept) {
    testkit::LogCapture log;
    Preferences::SetString("SavedTime_Key_0", "Broken");
    Preferences::SetString("SavedTime_Key_1", "Fine");
    Preferences::SetString("Broken", "next Tuesday");
    Preferences::SetString("Fine", "2024-06-03 10:00:00.0000000");
    EXPECT_EQ(DateEvents::GetDate("Fine"), DateTime(2024, 6, 3, 10, 0));
    EXPECT_EQ(DateEvents::GetDate("Broken"), DateTime::MinValue());
    EXPECT_TRUE(log.ContainsSubstring("[DateEvents] The stored date of \"Broken\" is not a date"));
    // Fine is the only name in memory, so this save moves it from position 1 to 0 and Broken loses
    // its place in the list.
    DateEvents::UpdateDatePair("Fine", DateTime(2024, 6, 4));
    EXPECT_EQ(Stored("SavedTime_Key_0"), "Fine");
    EXPECT_EQ(Stored("SavedTime_Key_1"), "<none>");
    EXPECT_EQ(Stored("Broken"), "next Tuesday");
}

TEST_F(DatesFixture, AddDatePairKeepsAPresentDate) {
    DateEvents::UpdateDatePair("A", DateTime(2024, 6, 1));
    // True means the name is present afterwards, not that the given date was taken: A keeps its
    // 2024 date.
    EXPECT_TRUE(DateEvents::AddDatePair("A", "2030-01-01 00:00:00"));
    EXPECT_TRUE(DateEvents::AddDatePair("B", "2030-01-01 00:00:00"));
    EXPECT_FALSE(DateEvents::AddDatePair("C", "soon"));
    EXPECT_EQ(DateEvents::GetDate("A"), DateTime(2024, 6, 1));
    EXPECT_EQ(DateEvents::GetDate("B"), DateTime(2030, 1, 1));
    EXPECT_EQ(DateEvents::GetDate("C"), DateTime::MinValue());
}

}  // namespace
