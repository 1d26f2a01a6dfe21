/*
 * Checks how an activity's exclusion rules decide whether it is unlocked, one kind of rule at a
 * time, on a small database built in memory. The fixture fills a test world with one scene of six
 * activities that start out free to appear, and each test then tightens the rules of a few of them
 * and asks again. The answers also depend on state held outside the rules, namely the game clock,
 * inventory amounts, saved variables, tutorial states, appear dates and the stored list of forced
 * unlocks, so tests set that state before they evaluate. Rules that cannot be evaluated are
 * expected to lock, and several tests look for the logged reason too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/inventory/InventoryDatabase.h"
#include "core/inventory/InventoryItemData.h"
#include "core/save/SaveManager.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/activities/NActivityExclusionsManager.h"
#include "narrative/dates/NActivitiesAppearDates.h"
#include "platform/engine/Preferences.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "progression/tutorial/TutorialManager.h"

using namespace Brackenfold::NarrativeEngine;
using Brackenfold::TutorialBlockStateType;
using Brackenfold::TutorialKeys;
using Brackenfold::TutorialManager;
using Brackenfold::VuvodFramework::SaveManager;
using Brackenfold::VuvodFramework::Inventory::InventoryDatabase;
using Brackenfold::VuvodFramework::Inventory::InventoryItemData;
using platform::DateTime;
using platform::TimeSpan;
using SM = NActivitySMVariable;
using Op = SM::VariableCompareOperator;
using Mode = NActivityRequiredInventoryItem::Mode;

namespace {

// Saved variables of the repository's definitions, one of each type the rules compare.
constexpr const char* kLevel = "c405b288-45ff-45a4-8f0a-1d021278f953";         // System:Level, Int
constexpr const char* kPassText = "283cd81b-bbf3-416f-9fcc-edea6e7ec4c5";      // SeasonPass:SpringPass, String
constexpr const char* kClaimedDate = "8ed090d0-6842-4078-a9d4-1279efb5ed49";   // DailyRewards:LastClaimedDate, DateTime
constexpr const char* kSoftCurrency = "6f1d2c3a-8b4e-4f5a-9c7d-0e1f2a3b4c5d";  // Economy:SoftCurrency, Double
constexpr const char* kCoins = "70a5baba-5b1d-4603-97fd-797855b3d5c6";         // unlimited
constexpr const char* kLantern = "81ed4ae7-a20b-43e3-866c-92ffd308f307";       // top 3

// A fragment without outer braces, spliced into each activity's "exclusions" object. Hours 0 to 23
// take in the fixture's noon; without this interval the activities would start out locked, since
// an interval without elements admits nothing.
const std::string kAllDay = R"("timeInterval": {"intervals": [{"executionRange": {"start": 0, "end": 23}}]})";

// Scene 5 of a database of the test's own; its activities' rules are changed in place by the tests. The game
// clock reads 5 March 2024, 12:00.
struct RulesTest : ::testing::Test {
    // gtest builds a new fixture, and with it a new world, for each TEST_F, which is why tests can
    // edit rules and amounts without restoring them.
    platform::testkit::World world;
    const DateTime now{2024, 3, 5, 12, 0, 0};

    RulesTest() {
        // With a zero offset local time equals UTC, so the noon set next is also noon for rules
        // that read local hours or dates.
        world.clock().SetLocalOffset(TimeSpan(0));
        world.clock().SetUtc(now);
        std::string list;
        for (int local = 1; local <= 6; ++local) {
            const std::string path = "T/A500" + std::to_string(local);
            // The id is put together as text, "500" followed by the local number: 3 gives 5003,
            // the id A(3) looks up by adding 5000. The two agree for single digits only; a tenth
            // activity would be written as 50010 but looked up as 5010.
            world.AddAsset(path, R"({"type": "NBasicActivityData", "id": 500)" + std::to_string(local) + R"(, "dataName": "A)" +
                                     std::to_string(local) + R"(", "scene": "T/S5", "exclusions": {)" + kAllDay + "}}");
            // The first path gets just its opening quote and later ones a comma before it, which
            // keeps the array valid JSON.
            list += (list.empty() ? "\"" : ", \"") + path + "\"";
        }
        world.AddAsset("T/S5", R"({"type": "NBasicSceneData", "id": 5, "activities": [)" + list + "]}");
        world.AddAsset("ActivityDatabase/ActivityDatabase", R"({"type": "NActivityDatabase", "scenes": ["T/S5"]})");
    }
    // The lookup result is dereferenced unchecked, so local must be 1 to 6, the activities the
    // constructor adds. The reference is to the database's own activity, so a change made through
    // it or through Rules is what later checks see.
    static NActivityData& A(int local) { return *NActivityDatabase::GetActivityById(5000 + local); }
    static NNarrativeActivityExclusions& Rules(int local) { return A(local).ExclusionDependencies(); }
    static InventoryItemData& Item(const char* guid) { return *InventoryDatabase::GetItemByUniqueID(guid); }
    // Leaves comparisonMode at its default, in which the variable is compared with the literal
    // text in comparedValue; a test that compares two variables sets the mode itself.
    static SM Condition(const char* guid, Op op, std::string value) {
        SM c;
        c.variableGUID = guid;
        c.compareOperator = op;
        c.comparedValue = std::move(value);
        return c;
    }
    static NActivityRequiredInventoryItem Required(const char* guid, Mode mode, int quantity) {
        NActivityRequiredInventoryItem r(&Item(guid));
        r.mode = mode;
        r.quantity = quantity;
        return r;
    }
};

}  // namespace

TEST_F(RulesTest, AForcedActivityUnlocksOutsideItsWindowIntervalAndItems) {
    NNarrativeActivityExclusions& rules = Rules(1);
    rules.timeInterval = NTimeInterval();
    NDateModifierGroup never;
    never.SetLapseFlags(NDateLapseFlags::Month);  // an empty month list admits no month
    rules.dateModifier.SetGroups({never});
    // Now three rules lock the activity independently: no hours, no months, and more than 100
    // coins required. Forcing has to override them together.
    rules.requiredItems = {Required(kCoins, Mode::GreaterThan, 100)};
    EXPECT_FALSE(rules.IsUnlocked());

    NActivityExclusionsManager::AddForcedActivity(&A(1));
    EXPECT_TRUE(rules.IsUnlocked());
    EXPECT_TRUE(rules.IsUnlockedByForce());
    EXPECT_EQ(NActivityExclusionsManager::RawStoredData(), R"({"exclusions":[{"activityID":5001}]})");
    // The rules were not touched by forcing, so taking the activity off the list locks it again at
    // once.
    NActivityExclusionsManager::RemoveForcedActivity(&A(1));
    EXPECT_FALSE(rules.IsUnlocked());
}

TEST_F(RulesTest, TheWindowsOfTheDayAndTheAppearDateBoundTheActivity) {
    EXPECT_TRUE(Rules(2).IsUnlocked()) << "no stored range: every date passes";
    Rules(2).timeInterval = NTimeInterval();
    EXPECT_FALSE(Rules(2).IsUnlocked()) << "an interval without elements admits nothing";

    NNarrativeActivityExclusions& rules = Rules(3);
    // The start is inclusive: the range begins at exactly the clock's time and already counts.
    rules.SetAppearDateRange(NDateRange(now, now.AddDays(1)));
    EXPECT_TRUE(rules.IsUnlocked()) << "a range starting now";
    // TimeSpan(1) is a single tick, the smallest step, so this range ends as late as it can while
    // still being over.
    rules.SetAppearDateRange(NDateRange(now.AddDays(-1), now - TimeSpan(1)));
    EXPECT_FALSE(rules.IsUnlocked()) << "a range ending a tick before now";
    EXPECT_TRUE(rules.AppearDateRecentlyChanged());
    // The mark was set by changing the range. Clearing it through the rules must also show in
    // NActivitiesAppearDates, which is asked by activity id: both views share one record.
    rules.SetAppearDateRecentlyChanged(false);
    EXPECT_FALSE(NActivitiesAppearDates::GetRecentlyChangedState(5003));

    // In this mode a missing appear date locks, whereas activity 2 above passes without one.
    // Storing even the default range is enough to lift the lock.
    Rules(4).availabilityMode = NActivityExclusions::AvailabilityMode::WaitForAppearDateSet;
    EXPECT_FALSE(Rules(4).IsUnlocked());
    NActivitiesAppearDates::AddDate(5004, NDateRange::Default(), false);
    EXPECT_TRUE(Rules(4).IsUnlocked());
}

TEST_F(RulesTest, APresetModeWithoutAPresetLocksWithItsError) {
    platform::testkit::LogCapture log;
    // The mode alone is switched, so the missing preset is the only thing that can lock the
    // activity; the error is expected to carry both its id and its data name.
    Rules(1).dateModifierMode = NActivityExclusions::NDateModifierReferenceMode::Preset;
    EXPECT_FALSE(Rules(1).IsUnlocked());
    EXPECT_TRUE(log.ContainsSubstring("The activity (5001) A1 has Date Modifier Mode set to Preset but there's no preset assigned. Please asign one or "
                             "change the mode to Instance."));
}

TEST_F(RulesTest, RequiredAndExcludedItemsCompareTheAmounts) {
    struct Case {
        Mode mode;
        int quantity;
        int amount;
        bool unlocked;
    };
    // GreaterThan and SmallerThan are strict: with quantity 3, amounts 4 and 2 pass while 3 fails
    // both. Default with quantity 1 passes at 7, so it does not ask for the exact amount, and
    // fails at 0.
    const std::vector<Case> cases{{Mode::GreaterThan, 3, 4, true}, {Mode::GreaterThan, 3, 3, false}, {Mode::SmallerThan, 3, 2, true},
                                  {Mode::SmallerThan, 3, 3, false}, {Mode::Equals, 3, 3, true},      {Mode::Equals, 3, 4, false},
                                  {Mode::Default, 1, 7, true},      {Mode::Default, 1, 0, false}};
    for (const Case& c : cases) {
        Item(kCoins).SetAmount(c.amount);
        // Assigning a new list replaces the requirement of the previous case, so one requirement
        // decides each result.
        Rules(1).requiredItems = {Required(kCoins, c.mode, c.quantity)};
        EXPECT_EQ(Rules(1).IsUnlocked(), c.unlocked) << static_cast<int>(c.mode) << " " << c.quantity << " at " << c.amount;
    }

    // Four coins satisfy "more than 3" for the rest of this part, which leaves the lantern as the
    // only thing that can change the answer.
    Item(kCoins).SetAmount(4);
    Rules(1).requiredItems = {Required(kCoins, Mode::GreaterThan, 3)};
    Rules(1).excludedItems = {NActivityInventoryItem(&Item(kLantern))};
    EXPECT_TRUE(Rules(1).IsUnlocked()) << "the excluded lantern is locked";
    Item(kLantern).SetAmount(1);
    EXPECT_FALSE(Rules(1).IsUnlocked()) << "an unlocked excluded item locks it";

    platform::testkit::LogCapture log;
    NActivityRequiredInventoryItem unknown;
    unknown.itemData = "00000000-0000-4000-8000-000000000123";
    // Activity 2 is used because activity 1 is already locked by the lantern, and a false result
    // there would prove nothing about the unknown item.
    Rules(2).requiredItems = {unknown};
    EXPECT_FALSE(Rules(2).IsUnlocked());
    EXPECT_TRUE(log.ContainsSubstring("The inventory has no item \"00000000-0000-4000-8000-000000000123\""));
}

TEST_F(RulesTest, ConditionsOnSavedVariables) {
    SaveManager::SetPersistentVariable<int32_t>(kLevel, 4);
    SaveManager::SetPersistentVariable<std::string>(kPassText, "Night");
    // Stored as midnight of 5 March, which is why the date without a time equals it and 13:00 of
    // the same day lies after it.
    SaveManager::SetPersistentVariable<DateTime>(kClaimedDate, DateTime(2024, 3, 5));
    struct Case {
        const char* guid;
        Op op;
        std::string value;
        bool holds;
    };
    // Strings support equality only, and case counts: "Night" differs from "night", and LessThan
    // "Z" is false although N sorts before Z. The slashed dates are day first, so "04/03/2024
    // 11:00:00" is 4 March and the stored 5 March is greater.
    const std::vector<Case> cases{
        {kLevel, Op::GreaterThan, "3", true},          {kLevel, Op::GreaterThan, "4", false},      {kLevel, Op::LessThan, "5", true},
        {kLevel, Op::LessThanOrEquals, "4", true},     {kLevel, Op::GreaterThanOrEquals, "5", false}, {kLevel, Op::NotEquals, "4", false},
        {kPassText, Op::Equals, "Night", true},        {kPassText, Op::Equals, "night", false},    {kPassText, Op::LessThan, "Z", false},
        {kClaimedDate, Op::Equals, "05/03/2024", true}, {kClaimedDate, Op::LessThan, "05/03/2024 13:00:00", true},
        {kClaimedDate, Op::GreaterThan, "04/03/2024 11:00:00", true},
        // A Double has no comparison: not equal to anything.
        {kSoftCurrency, Op::NotEquals, "0", true},     {kSoftCurrency, Op::Equals, "0", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Condition(c.guid, c.op, c.value).Validate(), c.holds) << c.guid << " " << c.value;

    // The condition that held a moment ago now fails, because Validate compares with the value
    // saved at the time of the call.
    SaveManager::SetPersistentVariable<std::string>(kPassText, "Day");
    EXPECT_FALSE(Condition(kPassText, Op::Equals, "Night").Validate());
}

TEST_F(RulesTest, DayFirstDatesReadAsAuthored) {
    using T = SM::TypeData;
    // "05/03/2024" must give 5 March, not 3 May. Both numbers are valid months, so a parser that
    // swaps them would raise no error and merely shift the date.
    EXPECT_EQ(std::get<DateTime>(*SM::GetParsedValue(T::DateTime, "05/03/2024")), DateTime(2024, 3, 5));
    EXPECT_EQ(std::get<DateTime>(*SM::GetParsedValue(T::DateTime, "05/03/2024 13:00:00")), DateTime(2024, 3, 5, 13, 0, 0));
    EXPECT_EQ(std::get<DateTime>(*SM::GetParsedValue(T::DateTime, "05/03/2024 01:30:00")), DateTime(2024, 3, 5, 1, 30, 0));
    EXPECT_EQ(std::get<DateTime>(*SM::GetParsedValue(T::DateTime, "2024-03-05 00:00:00.0000000")), DateTime(2024, 3, 5));
    EXPECT_FALSE(SM::GetParsedValue(T::DateTime, "not a date"));
    EXPECT_EQ(std::get<bool>(*SM::GetParsedValue(T::Bool, "TRUE")), true);
    // Text that does not fit the type gives an empty optional; an Int is not cut down from "4.5"
    // to 4.
    EXPECT_FALSE(SM::GetParsedValue(T::Int, "4.5"));
    // A type without comparison is a different outcome from unreadable text: the optional holds a
    // value, but that value is monostate. The Double conditions of the saved variable test rest on
    // this.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*SM::GetParsedValue(T::Double, "4.5")));
}

TEST_F(RulesTest, ConditionsThatCannotBeComparedFailWithALog) {
    platform::testkit::LogCapture log;
    // One condition is pointed at different variables in turn. Types are compared before values,
    // so Int against DateTime fails with a log whatever the two variables hold.
    SM mismatched = Condition(kLevel, Op::Equals, "");
    mismatched.comparisonMode = SM::NActivitySMVariableComparisonMode::Variable;
    mismatched.comparedVariableGUID = kClaimedDate;
    EXPECT_FALSE(mismatched.Validate());
    EXPECT_TRUE(log.ContainsSubstring("Cannot compare Int type with DateTime type."));
    mismatched.comparedVariableGUID = "";
    EXPECT_FALSE(mismatched.Validate());
    EXPECT_TRUE(log.ContainsSubstring("Cannot compare Int type with Null type."));
    mismatched.comparedVariableGUID = kLevel;
    // Holds without setting a level first, since both sides read the same variable.
    EXPECT_TRUE(mismatched.Validate()) << "a variable equals itself";

    EXPECT_FALSE(Condition("", Op::Equals, "1").Validate());
    EXPECT_TRUE(log.ContainsSubstring("The save defines no variable \"\" for this condition."));
    EXPECT_FALSE(Condition(kLevel, Op::Equals, "one").Validate());
    EXPECT_TRUE(log.ContainsSubstring("The compared value \"one\" does not read as Int."));

    // Required conditions all hold; optional ones need one, none when there are none.
    Rules(1).requiredSMVariables = {Condition(kLevel, Op::GreaterThanOrEquals, "0")};
    // The first optional condition fails and the second holds, which is enough. Removing the
    // second leaves only the failing one, and the activity locks although its required condition
    // still holds.
    Rules(1).optionalSMVariables = {Condition(kLevel, Op::Equals, "99"), Condition(kLevel, Op::GreaterThanOrEquals, "0")};
    EXPECT_TRUE(Rules(1).IsUnlocked());
    Rules(1).optionalSMVariables.pop_back();
    EXPECT_FALSE(Rules(1).IsUnlocked());
}

TEST_F(RulesTest, RequiredActivitiesPullEachOtherIn) {
    const NNarrativeActivityExclusions::ActivityList all{&A(1), &A(2), &A(3), &A(4), &A(5), &A(6)};
    // 1 and 2 require each other.
    Rules(1).requiredActivities = {&A(2)};
    // The two requirements form a loop, so the walk has to stop at activities it has already
    // pulled in. The result names each of the two once, the starting activity included.
    Rules(2).requiredActivities = {&A(1)};
    NNarrativeActivityExclusions::ActivityList pulled;
    EXPECT_TRUE(Rules(1).CheckRequiredActivities(all, {}, pulled));
    EXPECT_EQ(pulled, (NNarrativeActivityExclusions::ActivityList{&A(1), &A(2)}));
    // The list is an output that the test reuses; it is emptied so that each expectation covers a
    // single call.
    pulled.clear();
    EXPECT_FALSE(Rules(1).CheckRequiredActivities({&A(1)}, {}, pulled)) << "2 is no candidate";
    pulled.clear();
    EXPECT_FALSE(Rules(1).CheckRequiredActivities(all, {&A(2)}, pulled)) << "2 is excluded";

    // 3 needs one of 6 (no candidate) or 4 (a candidate that passes).
    Rules(3).optionalRequiredActivities = {&A(6), &A(4)};
    const NNarrativeActivityExclusions::ActivityList candidates{&A(3), &A(4), &A(5)};
    pulled.clear();
    EXPECT_TRUE(Rules(3).CheckRequiredActivities(candidates, {}, pulled));
    EXPECT_EQ(pulled, (NNarrativeActivityExclusions::ActivityList{&A(3), &A(4)}));
    // The check goes down through the options: 4 is still a candidate, but its own requirement 6
    // is not, so 4 no longer counts and 3 loses its last option.
    Rules(4).requiredActivities = {&A(6)};  // 4 now fails: none is left
    pulled.clear();
    EXPECT_FALSE(Rules(3).CheckRequiredActivities(candidates, {}, pulled));

    // 5 requires 4 and excludes it: it cannot appear with what it pulls in.
    Rules(5).requiredActivities = {&A(3)};
    Rules(5).excludedActivities = {&A(3)};
    Rules(3).excludedActivities = {&A(6), &A(4)};
    NNarrativeActivityExclusions::ActivityList excluded;
    EXPECT_FALSE(Rules(5).CheckExcludedActivities(candidates, {&A(5), &A(3)}, excluded));
    // The walk goes from 5 to its exclusion 3 and on to 3's own exclusions 6 and 4; the starting
    // activity is not part of the result.
    EXPECT_EQ(NNarrativeActivityExclusions::GetAllExcludedActivitiesRecursively(&A(5)),
              (NNarrativeActivityExclusions::ActivityList{&A(3), &A(6), &A(4)}));
    EXPECT_TRUE(Rules(3).CheckExcludedActivities(candidates, {&A(3)}, excluded));
    // Activity 3 excludes 6 and 4, but the candidates are 3, 4 and 5, so 6 drops out. The list was
    // also passed to the failing call above, and nothing from that call may show here.
    EXPECT_EQ(excluded, (NNarrativeActivityExclusions::ActivityList{&A(4)})) << "only the candidates among the excluded";
}

TEST_F(RulesTest, ATutorialMemberHoldsInTheStateItAsksFor) {
    // The member's wanted state is left at its default, which the steps below show to be Finished.
    NTutorialActivityMember member;
    member.tutorialKey = TutorialKeys::BuyTentBlock;
    member.activities = {&A(2)};
    Rules(1).tutorialMembers = {member};
    NNarrativeActivityExclusions::ActivityList required;
    EXPECT_FALSE(Rules(1).CheckForTutorialMembers(required));
    TutorialManager::SetState(TutorialKeys::BuyTentBlock, TutorialBlockStateType::Triggered, true);
    EXPECT_FALSE(Rules(1).CheckForTutorialMembers(required)) << "triggered, not finished";
    TutorialManager::SetState(TutorialKeys::BuyTentBlock, TutorialBlockStateType::Finished, true);
    EXPECT_TRUE(Rules(1).CheckForTutorialMembers(required));
    // The member's activities are handed on only once it holds: after two failed calls and one
    // successful call with the same list, activity 2 is there once.
    EXPECT_EQ(required, (NNarrativeActivityExclusions::ActivityList{&A(2)}));

    platform::testkit::LogCapture log;
    member.tutorialKey = static_cast<TutorialKeys>(77);
    EXPECT_FALSE(member.GetState()) << "a key without a block";
}

TEST_F(RulesTest, TheForcedListKeepsIdsTheDatabaseLacks) {
    // 3005 is outside this database, whose ids run from 5001 to 5006. It resolves to a null entry,
    // which code walking the resolved list must expect.
    platform::Preferences::SetString(NActivityExclusionsManager::PreferenceKey, R"({"exclusions":[{"activityID":3005}]})");
    EXPECT_EQ(NActivityExclusionsManager::ForcedToUnlockActivities(), std::vector<NActivityData*>{nullptr});
    EXPECT_FALSE(Rules(1).IsUnlockedByForce());
    NActivityExclusionsManager::AddForcedActivity(&A(1));
    // Adding writes the whole list back, so an id that resolves to nothing has to survive the
    // rewrite and keep its place before the new one.
    EXPECT_EQ(NActivityExclusionsManager::RawStoredData(), R"({"exclusions":[{"activityID":3005},{"activityID":5001}]})");
    // Reset does not erase the stored record: the same ids are there when the list is asked for
    // again.
    NActivityExclusionsManager::Reset();
    EXPECT_EQ(NActivityExclusionsManager::ForcedToUnlockActivityIds(), (std::vector<int32_t>{3005, 5001}));
    EXPECT_TRUE(Rules(1).IsUnlockedByForce());
    NActivityExclusionsManager::ClearForcedActivities();
    // Clearing leaves a valid record with an empty array.
    EXPECT_EQ(NActivityExclusionsManager::RawStoredData(), R"({"exclusions":[]})");
}

TEST_F(RulesTest, AnUnreadableForcedListIsEmptyAndSetAsideBeforeItIsReplaced) {
    platform::testkit::LogCapture log;
    platform::Preferences::SetString(NActivityExclusionsManager::PreferenceKey, "not json");
    EXPECT_TRUE(NActivityExclusionsManager::ForcedToUnlockActivities().empty());
    EXPECT_TRUE(log.ContainsSubstring("[NActivityExclusionsManager] The stored forced unlocks are not a JSON record"));
    EXPECT_EQ(NActivityExclusionsManager::RawStoredData(), "not json") << "kept until the next write";
    // The first write is the moment the unreadable text would be lost, so it is copied to the
    // set-aside key before the new record takes its place.
    NActivityExclusionsManager::AddForcedActivity(&A(2));
    EXPECT_EQ(platform::Preferences::GetString(NActivityExclusionsManager::SetAsideKey), "not json");
    EXPECT_EQ(NActivityExclusionsManager::RawStoredData(), R"({"exclusions":[{"activityID":5002}]})");

    // Reset comes before the new record is stored, so the next query reads that record and not the
    // list already in use.
    NActivityExclusionsManager::Reset();
    platform::Preferences::SetString(NActivityExclusionsManager::PreferenceKey, R"({"exclusions":[{"activityID":"x"},{"activityID":5003}]})");
    EXPECT_EQ(NActivityExclusionsManager::ForcedToUnlockActivityIds(), std::vector<int32_t>{5003}) << "the entry without an id is left out";
}
