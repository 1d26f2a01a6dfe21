/*
 * Checks which activities NActivitiesFilter picks for a scene, and at what cost in random draws.
 * Scenes and activities are written as JSON assets into a test world, the runtime data is
 * initialized from them, and a filter is then run on one scene. The tests compare the returned ids
 * with the record State::GetFilterResult keeps for each stage, where null stands for a stage that
 * did not run. Several also compare the step counter of the "Activities" stream before and after.
 * Set-up must come first, because the helpers dereference the scene and stream they look up.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/util/VuvodRandom.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneData.h"
#include "narrative/selection/NActivitiesFilter.h"
#include "platform/engine/Resources.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "progression/tutorial/TutorialManager.h"

using namespace Brackenfold::NarrativeEngine;
using Brackenfold::VuvodRandom;
using platform::DateTime;
using platform::TimeSpan;
using FilterType = NSceneController::RuntimeData::State::FilterType;
using State = NSceneController::RuntimeData::State;
using Ids = std::vector<int32_t>;

namespace {

// Joined into the exclusions of each activity that Scene writes, so a row is open at the fixed
// noon unless its own rules say otherwise.
const std::string kAllDay = R"("timeInterval": {"intervals": [{"executionRange": {"start": 0, "end": 23}}]})";

// Scene 5 of a database of the test's own (its record is the fixture's third scene's), with the "Activities"
// stream set up; the game clock reads 5 March 2024, 12:00 and the engine's generator is seeded.
struct SelectionTest : ::testing::Test {
    platform::testkit::World world;

    // The local number gives the id, path and name: local 1 becomes id 5001 at "T/A5001" with the
    // data name "A1".
    struct Row {
        int local;
        std::string members;  // extra members of the activity
        std::string rules;    // extra members of its rules
    };

    SelectionTest() {
        // With a zero offset local time equals UTC, so a rule on hours sees 12 whichever of the
        // two it reads.
        world.clock().SetLocalOffset(TimeSpan(0));
        world.clock().SetUtc(DateTime(2024, 3, 5, 12, 0, 0));
        platform::Random::InitState(11);
    }
    void Scene(const std::vector<Row>& rows, const std::string& sceneMembers = "") {
        std::string list;
        for (const Row& s : rows) {
            const std::string path = "T/A" + std::to_string(5000 + s.local);
            // Members given by a row replace the default altogether, so they must bring their own
            // "type", as those from Chars do.
            const std::string members = s.members.empty() ? R"("type": "NBasicActivityData")" : s.members;
            // The rules are written after the all-day interval. A row that names "timeInterval"
            // again repeats that member, and the test using this relies on the later one winning.
            world.AddAsset(path, "{" + members + R"(, "id": )" + std::to_string(5000 + s.local) + R"(, "dataName": "A)" +
                                     std::to_string(s.local) + R"(", "scene": "T/S5", "exclusions": {)" + kAllDay +
                                     (s.rules.empty() ? "" : ", " + s.rules) + "}}");
            list += (list.empty() ? "\"" : ", \"") + path + "\"";
        }
        world.AddAsset("T/S5", R"({"type": "NBasicSceneData", "id": 5, "dataName": "5_Test", "runtimeData": {"guid": "c5d3f16b-9eea-4789-b95a-eb6fa84d3c23"},
            "activities": [)" + list + "]" + (sceneMembers.empty() ? "" : ", " + sceneMembers) + "}");
        world.AddAsset("ActivityDatabase/ActivityDatabase", R"({"type": "NActivityDatabase", "scenes": ["T/S5"]})");
        // Comes last, when the activities, the scene and the database that lists the scene are all
        // in place.
        NSceneController::RuntimeData::Initialize();
    }
    void Fixture() {
        nlohmann::json database;
        ASSERT_TRUE(platform::Resources::ReadJson("Narrative/TestFixture/ActivityDatabase", database));
        world.AddAsset(std::string(NActivityDatabase::DataPathInResourcesFolder), database.dump());
        NSceneController::RuntimeData::Initialize();
    }
    static NSceneData& S(int id = 5) { return *NActivityDatabase::GetSceneById(id); }
    static VuvodRandom::Block& Stream() { return *VuvodRandom::GetBlock("Activities"); }
    // Order is kept, so comparing with a literal list checks the order too; tests whose order
    // depends on the shuffle sort the ids first.
    static Ids IdsOf(const std::vector<NActivityData*>& list) {
        Ids ids;
        for (const NActivityData* a : list) ids.push_back(a->Id());
        return ids;
    }
    static Ids IdsOf(const NActivitiesFilter::Entries& list) {
        Ids ids;
        for (const auto& e : list) ids.push_back(e->data->Id());
        return ids;
    }
    // A full selection and the draws it took.
    static Ids Select(NActivitiesFilter::IdList forced, bool only, int* draws = nullptr) {
        // The difference between two readings of the step counter is the cost of this selection
        // alone, including the construction of the filter.
        const int32_t before = Stream().LastStep();
        NActivitiesFilter filter(&S(), std::move(forced), true);
        const auto picked = filter.AutomaticFilter(only);
        if (draws) *draws = Stream().LastStep() - before;
        // No result and an empty result both become an empty list here; a test that must tell them
        // apart calls the filter directly.
        return picked ? IdsOf(*picked) : Ids{};
    }
    // The argument is the inside of a JSON array, so the quotes and commas between names belong to
    // it.
    static std::string Chars(const std::string& names) { return R"("type": "NCharacterActivityData", "characters": [)" + names + "]"; }
};

}  // namespace

TEST_F(SelectionTest, OnlyTheForcedMeadowShowsWithWhatItReplacesAndDrawsNothing) {
    Fixture();
    platform::testkit::LogCapture log;
    // Read after the fixture is loaded, so that draws made during set-up do not count.
    const int32_t before = Stream().LastStep();
    NActivitiesFilter filter(&S(1), Ids{1003}, true);
    const auto picked = filter.AutomaticFilter(true);
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(IdsOf(*picked), (Ids{1003, 1002})) << "the meadow, then the lantern it overwrites";
    EXPECT_EQ(Stream().LastStep(), before) << "no candidate: nothing to draw for";
    EXPECT_EQ(State::GetFilterResult(FilterType::Unlocked), nullptr) << "no unlocked activity is considered";
    EXPECT_TRUE(log.Contains("There's no backup activity with Pip as character"));
    EXPECT_EQ(IdsOf(State::GetFilterResult(FilterType::FullResult)->candidates), (Ids{1003, 1002}));
}

// Activity 5001 names 5002 and 5003 as its tutorial members. 5004 is there as a control: it would
// cost a roll if the selection went on to the chance stage.
TEST_F(SelectionTest, AForcedTutorialActivityGivesItsMembersAndNoDraw) {
    Scene({{1, "", R"("tutorialMembers": [{"activities": ["T/A5002", "T/A5003"], "tutorialKey": 1174, "executionType": 0}])"},
           {2},
           {3},
           {4, "", R"("alwaysShow": false, "showProbability": 100)"}});
    Brackenfold::TutorialManager::SetState(Brackenfold::TutorialKeys::BuyTentBlock, Brackenfold::TutorialBlockStateType::Finished, true);

    // Starts at -1 so that the expected 0 can only come from Select having written it.
    int draws = -1;
    EXPECT_EQ(Select(Ids{5001}, false, &draws), (Ids{5001, 5002, 5003}));
    EXPECT_EQ(draws, 0);
    // Together these two show that the tutorial stage ran and that the selection ended before any
    // chance was rolled.
    EXPECT_NE(State::GetFilterResult(FilterType::Tutorial), nullptr);
    EXPECT_EQ(State::GetFilterResult(FilterType::ShowProbability), nullptr);

    // Without forced or priority ids the tutorial stage does not run, whatever the members' state.
    const Ids all = Select(std::nullopt, false, &draws);
    EXPECT_EQ(all.size(), 4u);
    EXPECT_EQ(draws, 1 + 4) << "one roll for the activity not always shown, one shuffle draw per candidate";
}

// Rows 1 and 2 are rolled, with chances of 0 and 100. Row 4 also has a chance of 0, but it is
// always shown, so it is neither rolled nor removed.
TEST_F(SelectionTest, AShowProbabilityOfZeroAlwaysRemovesAndEachRollIsOneDraw) {
    Scene({{1, "", R"("alwaysShow": false, "showProbability": 0)"},
           {2, "", R"("alwaysShow": false, "showProbability": 100)"},
           {3},
           {4, "", R"("alwaysShow": true, "showProbability": 0)"}});
    // Each round leaves the stream five steps further on, so the twenty rounds test the limits 0
    // and 100 against different rolls.
    for (int load = 0; load < 20; ++load) {
        SCOPED_TRACE(load);
        int draws = 0;
        Ids shown = Select(std::nullopt, false, &draws);
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, (Ids{5002, 5003, 5004}));
        // Two rolls, for 5001 and 5002, then one shuffle draw for each of the three that are left.
        EXPECT_EQ(draws, 2 + 3);
        EXPECT_EQ(IdsOf(State::GetFilterResult(FilterType::ShowProbability)->removed), Ids{5001});
    }
}

// Rows 1 and 2 name the same pair in opposite order and must fall into one group. Row 4 has Moss
// alone, which is a different group although it shares a character.
TEST_F(SelectionTest, TheSameTwoCharactersInAnyOrderLeaveOneAfterOneDraw) {
    Scene({{1, Chars(R"("Moss", "Fern")")}, {2, Chars(R"("Fern", "Moss")")}, {3, Chars(R"("Pip")")}, {4, Chars(R"("Moss")")}});
    int draws = 0;
    const Ids shown = Select(std::nullopt, false, &draws);
    const auto* groups = State::GetFilterResult(FilterType::CharacterGroupType);
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->removed.size(), 1u);
    // The draw decides which of the pair goes, so either id is right.
    EXPECT_TRUE(groups->removed[0]->data->Id() == 5001 || groups->removed[0]->data->Id() == 5002);
    EXPECT_EQ(draws, 1 + 3) << "one draw for the group of two, none for the groups of one, three shuffle draws";
    EXPECT_NE(std::find(shown.begin(), shown.end(), 5003), shown.end());
    // Four rows lose one to the group draw and one more to the shared Moss, which leaves two.
    EXPECT_EQ(shown.size(), 2u) << "Moss's own activity and the pair's survivor share Moss: the first shuffled wins";
}

TEST_F(SelectionTest, AForcedCharacterActivityKeepsItsCharactersAndLeadsTheShuffle) {
    Scene({{1, Chars(R"("Pip")")}, {2, Chars(R"("Pip")")}, {3}});
    int draws = 0;
    const Ids shown = Select(Ids{5002}, false, &draws);
    EXPECT_EQ(shown.front(), 5002);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 5001), 0) << "the forced entry came first and took Pip";
    // The shuffled list has four entries, the forced 5002 and the unlocked 5001, 5002 and 5003,
    // yet only three draws are made.
    EXPECT_EQ(draws, 3) << "Pip's group holds only the forced entry: no group draw; the shuffle draws three times";
    // Forced and unlocked, the activity reaches the shuffled list twice; the second Pip entry is removed.
    EXPECT_EQ(IdsOf(State::GetFilterResult(FilterType::Shuffle)->candidates).size(), 4u);
}

// Of seven rows, 5004 is locked, 5002 is excluded by 5001, 5003 lacks its required 5004, and 5006
// gives way to 5005. Because 5006 leaves before characters are compared, 5007 can keep Fern.
TEST_F(SelectionTest, RequiredAndExcludedActivitiesAndTheDatePriorityThinTheCandidates) {
    Scene({{1, "", R"("excludedActivities": ["T/A5002"])"},
           {2},
           {3, "", R"("requiredActivities": ["T/A5004"])"},
           {4, "", R"("timeInterval": {"intervals": []})"},  // never unlocked
           {5, Chars(R"("Moss")"), R"("prioritizeWhenDateModifierIsInRange": true)"},
           {6, Chars(R"("Moss", "Fern")")},
           {7, Chars(R"("Fern")")}});
    Ids shown = Select(std::nullopt, false);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (Ids{5001, 5005, 5007}));
    EXPECT_EQ(IdsOf(State::GetFilterResult(FilterType::PrioritizedByDate)->removed), Ids{5006}) << "it shares Moss with the prioritized one";
    Ids showable = IdsOf(State::GetFilterResult(FilterType::Showable)->removed);
    std::sort(showable.begin(), showable.end());
    EXPECT_EQ(showable, (Ids{5002, 5003}));
}

// Row 4 excludes all three activities of Rue, so the candidates hold nobody for the scene's VIP
// and the backup list has to supply one.
TEST_F(SelectionTest, AVipWithoutACandidateGetsOneOfItsThreeBackupsAppended) {
    Scene({{1, Chars(R"("Rue")")}, {2, Chars(R"("Rue")")}, {3, Chars(R"("Rue")")},
           {4, "", R"("excludedActivities": ["T/A5001", "T/A5002", "T/A5003"])"}},
          R"("exclusions": {"vipCharacters": ["Rue"]})");
    NActivitiesFilter filter(&S(), std::nullopt, true);
    const auto picked = filter.AutomaticFilter(false);
    ASSERT_TRUE(picked.has_value());
    ASSERT_EQ(filter.BackupCharacterActivities().size(), 1u);
    EXPECT_EQ(filter.BackupCharacterActivities()[0].second.size(), 3u);
    ASSERT_EQ(picked->size(), 2u);
    EXPECT_EQ(picked->front()->Id(), 5004);
    // Any of the three backups may be drawn, so only the range of ids is checked; its place at the
    // end is fixed.
    EXPECT_GE(picked->back()->Id(), 5001);
    EXPECT_LE(picked->back()->Id(), 5003);
    EXPECT_EQ(IdsOf(State::GetFilterResult(FilterType::RequiredCharacters)->candidates).back(), picked->back()->Id());
}

TEST_F(SelectionTest, FilterPutsShownForcedActivitiesInTheRemovedListWithoutDrawing) {
    Scene({{1}, {2}, {3, "", R"("overwrittenActivities": ["T/A5002"])"}});
    const int32_t before = Stream().LastStep();
    NActivitiesFilter filter(&S(), Ids{5001, 5003}, false);
    std::vector<NActivityData*> removed;
    // The dereference followed by the address operator turns whatever the lookup returns into the
    // plain pointer the list holds.
    const std::vector<NActivityData*> shown{&*NActivityDatabase::GetActivityById(5001), &*NActivityDatabase::GetActivityById(5002)};
    // The forced 5001 and 5003 come first in the order given, then 5002, which is back in the list
    // because 5003 overwrites it.
    EXPECT_EQ(IdsOf(filter.Filter(shown, removed)), (Ids{5001, 5003, 5002}));
    EXPECT_EQ(IdsOf(removed), Ids{5001}) << "shown and forced again: made anew";
    EXPECT_EQ(Stream().LastStep(), before);

    // An entry shown that no forced id names but that a forced activity overwrites is dropped, not removed.
    NActivitiesFilter plain(&S(), Ids{5003}, false);
    EXPECT_EQ(IdsOf(plain.Filter(shown, removed)), (Ids{5003, 5002, 5001}));
    // The list still held 5001 from the first call, so this also shows that Filter starts it
    // afresh.
    EXPECT_TRUE(removed.empty());
}

TEST_F(SelectionTest, ForcedAndPriorityIdsWithoutAnActivityAreSkippedWithAWarning) {
    Scene({{1}, {2, "", R"("prioritizeWhenAppearDateChange": true, "availabilityMode": 1)"}, {3}});
    S().RuntimeData().SetPriorityActivities(Ids{9998, 5002, 5003});
    // Capturing begins before the filter is built, so warnings written while it looks up the ids
    // are caught.
    platform::testkit::LogCapture log;
    NActivitiesFilter filter(&S(), Ids{9999, 5001}, true);
    EXPECT_EQ(IdsOf(filter.OverwrittenActivities()), (Ids{5001, 5003})) << "5002 is locked and prioritized by its appear date";
    EXPECT_TRUE(log.ContainsSubstring("The forced activity 9999 is not in the activity database; it is skipped."));
    EXPECT_TRUE(log.ContainsSubstring("The priority activity 9998 is not in the activity database; it is skipped."));

    world.AddAsset("T/S6", R"({"type": "NBasicSceneData", "id": 6, "dataName": "6_Empty"})");
    // Scene 6 is not listed in the database, so it is loaded by its path. It has no activities,
    // and the result must be no value at all rather than an empty list.
    NActivitiesFilter empty(platform::Resources::Load<NSceneData>("T/S6"), std::nullopt, true);
    EXPECT_FALSE(empty.AutomaticFilter(false).has_value());
    EXPECT_TRUE(log.Contains("No Activities to show, make sure the activities are properly loaded the for Scene 6_Empty"));
}
