/*
 * Exercises the loading, reloading and unloading of narrative scenes against a small fixture
 * database, with a fixed clock and a seeded generator so that selections can be compared between
 * loads. The fixture's helper replays the steps of a scene change, and the tests read the
 * resulting controller, the scene's saved runtime data and the step of the "Activities" random
 * stream. Hour boundaries matter throughout: inside one hour the seed stays, and the first change
 * in a new hour clears what the scenes saved. Further tests cover the wait activity, focusing,
 * swaps in place and forced activities.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "core/util/VuvodRandom.h"
#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/dates/NActivitiesAppearDates.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "shell/popups/TransitionController.h"
#include "shell/startup/Vuvod.h"

using namespace Brackenfold::NarrativeEngine;
using Brackenfold::VuvodRandom;
using platform::DateTime;
using platform::TimeSpan;
using RuntimeData = NSceneController::RuntimeData;
using WaitActivity = RuntimeData::OverwrittenWaitActivity;
using Ids = std::vector<int32_t>;

namespace {

// The test fixture's three scenes (Narrative/TestFixture) as the activity database; the game clock reads
// 5 March 2024, 10:17:30 and the engine's generator is seeded.
struct SceneControllerTest : ::testing::Test {
    platform::testkit::World world;

    SceneControllerTest() {
        // With a zero offset local time equals UTC, so the full hours the tests rely on fall where
        // the clock values say.
        world.clock().SetLocalOffset(TimeSpan(0));
        world.clock().SetUtc(DateTime(2024, 3, 5, 10, 17, 30));
        platform::Random::InitState(5);
        nlohmann::json database;
        // A constructor can't use the fatal ASSERT macros, so a failed read is only recorded here
        // and the constructor goes on.
        EXPECT_TRUE(platform::Resources::ReadJson("Narrative/TestFixture/ActivityDatabase", database));
        world.AddAsset(std::string(NActivityDatabase::DataPathInResourcesFolder), database.dump());
    }
    static NSceneData& Scene(int id) { return *NActivityDatabase::GetSceneById(id); }
    // The step of this stream shows how far the selection has drawn, which lets a test compare the
    // draws as well as the activities they led to.
    static VuvodRandom::Block& Stream() { return *VuvodRandom::GetBlock("Activities"); }
    // What the scene manager does at a change: the seed check, the current scene unloaded, the new one loaded
    // and made current.
    static NSceneController* ChangeTo(int id, NSceneController::IdList forced = std::nullopt, bool only = false) {
        RuntimeData::Initialize();
        if (NSceneController* current = NSceneManager::CurrentScene()) current->Unload();
        NSceneController* loaded = NSceneController::Load(Scene(id), forced, only);
        // The result becomes current even when it is null, so a failed load through this helper
        // leaves no current scene.
        NSceneManager::SetCurrentScene(loaded);
        return loaded;
    }
    // Keeps the order in which the activities were generated, so comparing two results directly
    // also compares their order.
    static Ids Shown(const NSceneController* c) {
        Ids ids;
        for (const NActivityData* a : c->generatedActivities) ids.push_back(a->Id());
        return ids;
    }
    // Takes the list by value and sorts the copy, for tests where only the set of ids matters.
    static Ids Sorted(Ids ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Compares the whole name, so "Backdrop(Clone)" counts the copies and not an object named
    // plain "Backdrop".
    static size_t Named(const std::string& name) {
        size_t n = 0;
        for (platform::Transform* t : platform::Engine::Get().FindObjectsOfType<platform::Transform>(true))
            if (t->gameObject()->Name() == name) ++n;
        return n;
    }
};

}  // namespace

// Goes from scene 2 to scene 3 and back without moving the clock to another hour, so the seed
// stays the same and the second entry has to repeat the first one's selection.
TEST_F(SceneControllerTest, EnteringAgainWithinTheHourShowsTheSameActivitiesAndAChangeLeavesNoControllerBehind) {
    NSceneController* first = ChangeTo(2);
    ASSERT_NE(first, nullptr);
    const Ids kitchen = Shown(first);
    // An empty list would make the later comparison hold trivially, and the checks below read
    // element 0.
    ASSERT_FALSE(kitchen.empty());
    ASSERT_EQ(first->GeneratedActivityControllers.size(), kitchen.size());
    EXPECT_EQ(first->GeneratedActivityControllers[0]->transform()->parent(), first->activitiesRoot.Get());
    EXPECT_EQ(first->activitiesRoot->gameObject()->Name(), "Activities");
    ASSERT_EQ(first->generatedRootObjects.size(), 1u);
    EXPECT_EQ(first->generatedRootObjects[0]->Name(), "Backdrop(Clone)");
    EXPECT_EQ(Scene(2).RuntimeData().SeedStepSinceLastLoad(), 0);
    const int32_t step = Stream().LastStep();

    ChangeTo(3);
    // The old controller is checked only after a step of the world, by which time the objects
    // released by the change are gone.
    world.Step();
    EXPECT_FALSE(first->IsAlive()) << "the attic's load told by the kitchen's controller that it entered, then let it go";
    NSceneController* again = ChangeTo(2);
    EXPECT_EQ(Shown(again), kitchen);
    EXPECT_EQ(Stream().LastStep(), step) << "the same draws from the same saved step";

    // Scene 2 has been entered twice and scene 3 once by now. One controller, one activities root
    // and one backdrop mean that just the latest entry's objects are left.
    world.Step();
    EXPECT_EQ(platform::Engine::Get().FindObjectsOfType<NSceneController>(true).size(), 1u);
    EXPECT_EQ(Named("Activities"), 1u);
    EXPECT_EQ(Named("Backdrop(Clone)"), 1u);
    EXPECT_EQ(platform::Engine::Get().FindObjectsOfType<NActivityController>(true).size(), kitchen.size());

    // The scene objects the manager copies and hands over go with the controller's unload.
    const std::vector<NSceneObject*> objects = NSceneController::GenerateSceneObjects(Scene(2));
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->gameObject()->Name(), "Door(Clone)");
    again->SetGeneratedSceneObjects(objects);
    // Taken while the door is still alive: the reference tests false once its object is destroyed,
    // which the raw pointer in the list can't show.
    platform::Ref<NSceneObject> door(objects[0]);
    again->Unload();
    world.Step();
    EXPECT_FALSE(door) << "destroyed by the unload";
    EXPECT_TRUE(again->GeneratedSceneObjects.empty());
    EXPECT_TRUE(again->GeneratedActivityControllers.empty());
    EXPECT_TRUE(again->generatedActivities.empty());
    EXPECT_EQ(Named("Backdrop(Clone)"), 0u);
}

// Loading the current scene again differs from entering it from another scene. If the entry ended
// at step 12, the reload saves 12, shows the same ids and ends at 24, and a later entry from scene
// 1 goes on from the saved 12.
TEST_F(SceneControllerTest, AReloadInPlaceSavesTheStepAndRepeatsTheEntrysNumbers) {
    const Ids entry = Shown(ChangeTo(2));
    const int32_t n = Stream().LastStep();
    // With no draws at all, the saved step and its double would both be 0 and the checks below
    // would prove nothing.
    ASSERT_GT(n, 0);

    NSceneController* reloaded = ChangeTo(2);
    EXPECT_EQ(Scene(2).RuntimeData().SeedStepSinceLastLoad(), n);
    EXPECT_EQ(Shown(reloaded), entry) << "drawn from the start of the seed again";
    EXPECT_EQ(Stream().LastStep(), 2 * n);

    // Going through scene 1 first makes the next load of scene 2 an entry and not another reload
    // in place.
    ChangeTo(1);
    const Ids later = Shown(ChangeTo(2));
    // Read before the replay below, which moves the same stream.
    const int32_t afterEntry = Stream().LastStep();
    // The same selection made by hand from step N.
    RuntimeData::Initialize();
    // Starting the replay at N and not at 0 is what ties the entry's selection to the step the
    // reload saved.
    Stream().SetSeedStep(n);
    NActivitiesFilter replay(&Scene(2), Scene(2).RuntimeData().OverwrittenActivities(), true);
    const auto picked = replay.AutomaticFilter(false);
    ASSERT_TRUE(picked.has_value());
    Ids expected;
    for (const NActivityData* a : *picked) expected.push_back(a->Id());
    EXPECT_EQ(later, expected);
    // Ending on the same step shows that the replay used as many draws as the load, and not just
    // that it picked the same ids.
    EXPECT_EQ(Stream().LastStep(), afterEntry);
}

// Fills the saved state of all three scenes, then checks that it survives up to the last second of
// the hour and is cleared by the first change in the next.
TEST_F(SceneControllerTest, AReseedAtAChangeClearsEveryScenesListsItemsAndStep) {
    ChangeTo(1);  // the first seed check seeds the stream
    const int32_t seed = RuntimeData::GenerationSeed();
    // The ids differ by scene and by list, for example 2001 and 2002 for scene 2, so a leftover
    // value would show where it came from.
    for (int id : {1, 2, 3}) {
        NSceneRuntimeData& runtime = Scene(id).RuntimeData();
        runtime.SetOverwrittenActivities(Ids{id * 1000 + 1});
        runtime.SetOverwrittenActivitiesWithoutRandom(Ids{id * 1000 + 2});
        runtime.AddUsedItem(7);
        runtime.SetSeedStepSinceLastLoad(9);
    }
    // A second check inside the hour only measures the time left: from 10:17:30 to 11:00 is 42
    // minutes and 30 seconds.
    RuntimeData::Initialize();
    EXPECT_EQ(RuntimeData::LeftTimeForGeneration(), TimeSpan::FromMinutes(42) + TimeSpan::FromSeconds(30)) << "until 11:00";

    // One second before the full hour nothing may be cleared yet, so the step of 9 written above
    // has to be there still.
    world.clock().SetUtc(DateTime(2024, 3, 5, 10, 59, 59));
    RuntimeData::Initialize();
    EXPECT_FALSE(RuntimeData::SeedChangedInLastLoad());
    EXPECT_EQ(Scene(3).RuntimeData().SeedStepSinceLastLoad(), 9);

    // The boundary itself belongs to the new hour: 11:00:00 exactly is enough for the reseed.
    world.clock().SetUtc(DateTime(2024, 3, 5, 11, 0, 0));
    ChangeTo(1);
    EXPECT_TRUE(RuntimeData::SeedChangedInLastLoad()) << "the first full hour after the last reseed";
    EXPECT_NE(RuntimeData::GenerationSeed(), seed);
    // Scene 1 is left out because it is reloaded by this very change, and a reload in place writes
    // its saved step again.
    for (int id : {2, 3}) {
        NSceneRuntimeData& runtime = Scene(id).RuntimeData();
        EXPECT_FALSE(runtime.OverwrittenActivities().has_value()) << id;
        EXPECT_FALSE(runtime.OverwrittenActivitiesWithoutRandom().has_value()) << id;
        EXPECT_EQ(runtime.UsedItems(), Ids{}) << id;
        EXPECT_EQ(runtime.SeedStepSinceLastLoad(), 0) << id;
    }
}

// Releasing a wait activity takes two things, its end being marked and its time being over, and
// the test tries each one without the other. An activity of another appear mode or an unknown id
// is refused with a log line.
TEST_F(SceneControllerTest, AWaitActivityShowsOnlyItselfUntilItsEndIsMarkedAndItsRangeIsOver) {
    platform::testkit::LogCapture log;
    EXPECT_FALSE(WaitActivity::Overwrite(3001, TimeSpan::FromHours(1)));
    EXPECT_TRUE(log.Contains("Activity 3001 doesn't has AppearMode set to OnlyShowThis, set first them for overwrite as wait activity."));
    EXPECT_FALSE(WaitActivity::Overwrite(9999, TimeSpan::FromHours(1)));
    EXPECT_TRUE(log.ContainsSubstring("Activity 9999 is not in the activity database"));
    // Neither refused call may leave a wait activity behind.
    EXPECT_EQ(WaitActivity::ActivityData(), nullptr);

    ASSERT_TRUE(WaitActivity::Overwrite(3002, TimeSpan::FromHours(1)));
    // The state is kept as JSON text in a persistent variable and is compared as text, so key
    // order and spacing count too.
    EXPECT_EQ(Brackenfold::VuvodFramework::SaveManager::GetPersistentVariable<std::string>(std::string(WaitActivity::VariableGuid), ""),
              R"({"id":3002,"end":false})");
    EXPECT_EQ(WaitActivity::LeftWaitTime(), TimeSpan::FromHours(1));
    EXPECT_EQ(Shown(ChangeTo(3)), (Ids{3002, 3003})) << "the storm and the candle it overwrites";
    const int32_t step = Stream().LastStep();

    // The hour's wait began at 10:17:30 and was over at 11:17:30, so this is well past it. The
    // full hour of 11:00 has passed as well, which would otherwise bring a reseed.
    world.clock().SetUtc(DateTime(2024, 3, 5, 12, 30, 0));
    EXPECT_EQ(Shown(ChangeTo(3)), (Ids{3002, 3003})) << "its range is over, but its end was never marked";
    EXPECT_EQ(WaitActivity::LeftWaitTime(), TimeSpan::Zero());
    EXPECT_EQ(Stream().LastStep(), step) << "no seed handling while it waits";

    // The time is already over here, so marking the end releases the activity at once.
    WaitActivity::EndOverwrite();
    EXPECT_EQ(WaitActivity::ActivityData(), nullptr);
    const Ids attic = Shown(ChangeTo(3));
    // The attic's list is an ordinary selection again, so the test asks only that the storm is
    // missing from it.
    EXPECT_EQ(std::count(attic.begin(), attic.end(), 3002), 0);

    // Marked ended before its range is over, it waits for the range; emptied, it ends at once.
    ASSERT_TRUE(WaitActivity::Overwrite(3002, TimeSpan::FromHours(1)));
    // This wait started at 12:30 and runs until 13:30, so the mark alone doesn't release it.
    WaitActivity::EndOverwrite();
    EXPECT_NE(WaitActivity::ActivityData(), nullptr);
    WaitActivity::ResetData();
    EXPECT_EQ(WaitActivity::ActivityData(), nullptr);
}

// Both names have an activity in the attic, 3004 for Vossa and 3001 for Brannel, so the result
// shows that the name given first is preferred.
TEST_F(SceneControllerTest, FocusByVossaThenBrannelFocusesVossa) {
    NSceneController* attic = ChangeTo(3);
    ASSERT_EQ(Sorted(Shown(attic)), (Ids{3001, 3004, 3012}));
    attic->SetFocusedActivityByName({"Vossa", "Brannel"});
    ASSERT_NE(attic->FocusedActivity.Get(), nullptr);
    EXPECT_EQ(attic->FocusedActivity->Id(), 3004);
    attic->SetFocusedActivityByName({"Nobody"});
    EXPECT_EQ(attic->FocusedActivity->Id(), 3004) << "no name matches: left as it was";
    attic->SetFocusedActivityById(3012);
    EXPECT_EQ(attic->FocusedActivity->Id(), 3012);
    attic->SetFocusedActivityById(3003);
    EXPECT_EQ(attic->FocusedActivity->Id(), 3012) << "3003 is not shown";

    EXPECT_EQ(attic->GetGeneratedActivityControllerByCharacterName("Brannel")->Id(), 3001) << "the cellar's actor is no character activity";
    EXPECT_EQ(attic->GetGeneratedActivityDataById(3004)->DataName(), "Loom");
    // The null at the end checks that the unload accepts a list with an empty place, such as a
    // lookup that found nothing would give.
    attic->UnloadActivities({attic->GetGeneratedActivityControllerById(3001), attic->GetGeneratedActivityControllerById(3004), nullptr});
    EXPECT_EQ(Shown(attic), Ids{3012});
    // An unmatched name left the focus alone above. Here no character activity is shown at all,
    // and the same call ends with no focus.
    attic->SetFocusedActivityByName({"Vossa", "Brannel"});
    EXPECT_EQ(attic->FocusedActivity.Get(), nullptr) << "no character activity left";
}

TEST_F(SceneControllerTest, InPlaceLoadsSwapTheActivitiesBehindTheTransition) {
    // The swap in place runs behind a screen transition, so the test needs a locator scene that
    // supplies one.
    world.AddAsset("Scenes/Locator", R"({"type": "Scene", "objects": [{"name": "Vuvod", "components": [{"type": "Vuvod", "transitionManager": "./Transitions"}],
        "children": [{"name": "Transitions", "components": [{"type": "TransitionController"}]}]}]})");
    platform::SceneManager::LoadSceneNow("Locator");
    ASSERT_NE(Vuvod::Transitions(), nullptr);

    NSceneController* attic = ChangeTo(3);
    // Both pointers are kept so that the test can tell an activity made anew from one left alone,
    // as the ids would be the same either way.
    NActivityController* workbench = attic->GetGeneratedActivityControllerById(3001);
    NActivityController* loom = attic->GetGeneratedActivityControllerById(3004);
    // One id is already shown and one is new. The list is saved with the scene right away, while
    // the controllers wait for the cover.
    attic->LoadActivitiesWithoutReload({3001, 3003});
    EXPECT_EQ(Scene(3).RuntimeData().OverwrittenActivitiesWithoutRandom(), (Ids{3001, 3003}));
    EXPECT_EQ(attic->GetGeneratedActivityControllerById(3001), workbench) << "nothing changes while the screen is being covered";
    EXPECT_TRUE(Vuvod::Transitions()->IsFading());

    // Long enough for the screen to be covered and the swap to run, but short enough that the
    // uncovering is still under way.
    world.Advance(TimeSpan::FromSeconds(1.1));
    EXPECT_NE(attic->GetGeneratedActivityControllerById(3001), workbench) << "shown and asked for again: made anew";
    EXPECT_EQ(attic->GetGeneratedActivityControllerById(3004), loom);
    EXPECT_NE(attic->GetGeneratedActivityControllerById(3003), nullptr);
    // The swap adds to what is shown and doesn't replace it: 3004 and 3012 weren't asked for and
    // stay.
    EXPECT_EQ(Sorted(Shown(attic)), (Ids{3001, 3003, 3004, 3012}));
    EXPECT_TRUE(Vuvod::Transitions()->IsFading()) << "and the screen uncovers";

    // Entering the scene again applies the in-place list over the new selection.
    ChangeTo(1);
    const Ids entered = Shown(ChangeTo(3));
    EXPECT_EQ(std::count(entered.begin(), entered.end(), 3003), 1);

    // The earlier pointer belongs to a controller that the changes above have unloaded, so the
    // current one is fetched anew.
    NSceneController* current = NSceneManager::CurrentScene();
    current->LoadAcitivitiesWithoutTransition({3002});
    EXPECT_NE(current->GetGeneratedActivityControllerById(3002), nullptr) << "at once";
}

// The cellar gets into the selection twice, once forced and once picked. The result keeps both
// entries, but only one activity is made from them.
TEST_F(SceneControllerTest, AnActivityForcedAndPickedIsShownOnceAndALoadCanShowOnlyTheForcedOnes) {
    // The cellar is no character activity, so no stage takes its second entry out.
    NSceneController* attic = ChangeTo(3, Ids{3012});
    const Ids shown = Shown(attic);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 3012), 1);
    EXPECT_EQ(attic->GeneratedActivityControllers.size(), shown.size());
    EXPECT_EQ(Scene(3).RuntimeData().OverwrittenActivities(), Ids{3012});
    const auto* full = RuntimeData::State::GetFilterResult(RuntimeData::State::FilterType::FullResult);
    ASSERT_NE(full, nullptr);
    size_t cellars = 0;
    for (const auto& e : full->candidates) cellars += e->data->Id() == 3012 ? 1 : 0;
    EXPECT_EQ(cellars, 2u) << "the selection keeps both entries, and so its draws";

    // With the last argument set, the forced list is the whole content: nothing else is selected
    // beside 3003, and it isn't saved with the scene either.
    NSceneController* only = ChangeTo(3, Ids{3003}, true);
    EXPECT_EQ(Shown(only), Ids{3003});
    EXPECT_FALSE(Scene(3).RuntimeData().OverwrittenActivities().has_value()) << "the saved lists are cleared";

    platform::testkit::LogCapture log;
    // This scene names no controller template, so the load has nothing to copy; it logs the
    // scene's data name and returns null.
    world.AddAsset("T/Bare", R"({"type": "NBasicSceneData", "id": 9, "dataName": "9_Bare"})");
    EXPECT_EQ(NSceneController::Load(*platform::Resources::Load<NSceneData>("T/Bare")), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("Scene 9_Bare has no controller template carrying an NSceneController"));
}
