/*
 * Runs the saved state, unlock rules, naming helpers and load-start event of narrative scenes
 * against a small fixture database. The fixture puts that database into a test world before each
 * test body runs, so scene lookups by id resolve to it. Tests change a scene through its runtime
 * data and mostly check it by reading the stored record again, so they cover what was written and
 * not just what is in memory. The last test leaves storage aside and raises the load-start event
 * by hand.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/inventory/InventoryDatabase.h"
#include "core/inventory/InventoryItemData.h"
#include "core/save/SaveManager.h"
#include "core/save/VariableBase.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/dates/NActivitiesAppearDates.h"
#include "narrative/scenes/NSceneData.h"
#include "narrative/scenes/NSceneObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace Brackenfold::NarrativeEngine;
using Brackenfold::VuvodFramework::SaveManager;
using Brackenfold::VuvodFramework::VariableBase;
using Brackenfold::VuvodFramework::Inventory::InventoryDatabase;
using Ids = std::vector<int32_t>;

namespace {

constexpr const char* kGarden = "24ad8a0b-edc2-480b-a4db-04f2dde6e61c";  // scene 1's record
constexpr const char* kCoins = "70a5baba-5b1d-4603-97fd-797855b3d5c6";
constexpr const char* kLevel = "c405b288-45ff-45a4-8f0a-1d021278f953";  // System:Level, Int

// The test fixture's two scenes (Narrative/TestFixture) as the activity database.
struct ScenesTest : ::testing::Test {
    platform::testkit::World world;

    // The world member is built before this body runs, so it can take the asset here. The fixture
    // file is stored again under the path named by the database class, where lookups then find it.
    ScenesTest() {
        nlohmann::json database;
        EXPECT_TRUE(platform::Resources::ReadJson("Narrative/TestFixture/ActivityDatabase", database));
        world.AddAsset(std::string(NActivityDatabase::DataPathInResourcesFolder), database.dump());
    }
    // Scene 1 must be present, since the result is dereferenced at once. The reference is mutable:
    // a test that edits it edits the loaded scene itself.
    static NSceneData& Garden() { return *NActivityDatabase::GetSceneById(1); }
    static NSceneRuntimeData& Runtime() { return Garden().RuntimeData(); }
    static VariableBase& Record() { return *SaveManager::GetPersistentVariableBase(kGarden); }
    // The record as the next run reads it.
    static NSceneRuntimeData::SavedData& Reread() {
        // Without this call Data() could answer from memory, and a test would pass even if the
        // change never reached the record.
        Runtime().OnAfterDeserialize();
        return Runtime().Data();
    }
};

}  // namespace

TEST_F(ScenesTest, InsertedIdsGoInFrontAndRemovalsTakeTheFirstOccurrence) {
    ASSERT_NE(NActivityDatabase::GetSceneById(1), nullptr);
    Runtime().RemovePriorityActivities({8});
    Runtime().InsertOverwrittenActivities(nullptr);
    EXPECT_FALSE(Record().saved()) << "nothing to remove from and nothing inserted: nothing is written";

    const Ids stored{8, 9};
    Runtime().InsertOverwrittenActivities(&stored);
    // Inserting {7, 8} before {8, 9} gives {7, 8, 8, 9}: the order of the new ids is kept and
    // duplicates are not merged.
    const Ids front{7, 8};
    Runtime().InsertOverwrittenActivities(&front);
    EXPECT_EQ(Reread().overwrittenActivities, (Ids{7, 8, 8, 9}));
    // False does not mean that nothing was removed: the next check shows one 8 gone and the other
    // still there.
    EXPECT_FALSE(Runtime().RemoveOverwrittenActivities({8}));
    EXPECT_EQ(Reread().overwrittenActivities, (Ids{7, 8, 9}));
    // Comparing the whole text pins the stored format: keys in alphabetical order, no spaces, and
    // absent lists written as null instead of being left out.
    EXPECT_EQ(Record().Value(), std::string(R"({"guid":")") + kGarden +
                                    R"(","overwrittenActivities":[7,8,9],"overwrittenActivitiesWithoutRandom":null,"priorityActivities":null,)"
                                    R"("seedStepSinceLastLoad":0,"usedItems":null})");

    Runtime().AddUsedItem(300002);
    Runtime().SetSeedStepSinceLastLoad(12);
    EXPECT_TRUE(Reread().usedItems == Ids{300002});
    EXPECT_EQ(Reread().seedStepSinceLastLoad, 12);
    // Clearing makes the forced list absent, not merely empty, and leaves the used items alone.
    Runtime().ClearActivitiesData();
    EXPECT_FALSE(Runtime().HasOverwrittenActivities());
    EXPECT_FALSE(Reread().overwrittenActivities.has_value());
    EXPECT_TRUE(Runtime().HasUsedItems());
}

TEST_F(ScenesTest, AResetKeepsOnlyThePrioritiesStillMarkedChanged) {
    NActivitiesAppearDates::AddDate(1002, NDateRange::Default(), false);  // marked recently changed
    Runtime().SetPriorityActivities(Ids{1001, 1002, 4242});                 // 4242 is no activity
    Runtime().SetOverwrittenActivities(Ids{1003});
    Runtime().AddUsedItem(5);
    Runtime().SetSeedStepSinceLastLoad(3);

    // Of the three ids only 1002 survives: 1001 was given no appear date in this test and 4242 has
    // no activity behind it.
    Runtime().ResetData(false);
    EXPECT_EQ(Reread().priorityActivities, Ids{1002});
    EXPECT_FALSE(Runtime().OverwrittenActivities().has_value());
    EXPECT_EQ(Runtime().UsedItems(), Ids{});
    EXPECT_EQ(Runtime().SeedStepSinceLastLoad(), 0);

    // With true, even 1002 goes, although its date is still marked as changed.
    Runtime().ResetData(true);
    EXPECT_FALSE(Reread().priorityActivities.has_value());
}

TEST_F(ScenesTest, AChangedAppearDatePutsItsActivityFirstWhenItsRulesAsk) {
    // Each newly dated activity goes to the front, so adding 1002 and then 1001 leaves 1001 first.
    NActivitiesAppearDates::AddDate(1002, NDateRange::Default(), true);
    NActivitiesAppearDates::AddDate(1001, NDateRange::Default(), true);
    EXPECT_EQ(Reread().priorityActivities, (Ids{1001, 1002}));
    NActivitiesAppearDates::AddDate(2001, NDateRange::Default(), true);  // its rules do not ask
    EXPECT_FALSE(NActivityDatabase::GetSceneById(2)->RuntimeData().PriorityActivities().has_value());

    platform::testkit::LogCapture log;
    NActivitiesAppearDates::AddDate(9999, NDateRange::Default(), true);
    EXPECT_TRUE(log.ContainsSubstring("Activity 9999 is not in the activity database"));
    EXPECT_TRUE(NActivitiesAppearDates::IsDateSet(9999)) << "the date is stored all the same";
}

TEST_F(ScenesTest, AStoredRecordReadsBackAndAnUnreadableOneIsKeptUntilTheFirstChange) {
    EXPECT_FALSE(Record().saved());
    // An unsaved record still yields usable data: absent lists, step 0 and the guid of the scene's
    // own record.
    NSceneRuntimeData::SavedData& empty = Runtime().Data();
    EXPECT_FALSE(empty.overwrittenActivities || empty.overwrittenActivitiesWithoutRandom || empty.priorityActivities || empty.usedItems);
    EXPECT_EQ(empty.seedStepSinceLastLoad, 0);
    EXPECT_EQ(empty.guid, kGarden);

    // The text leaves out both forced lists; a missing key reads as an absent list and does not
    // make the record fail.
    Record().SetValueText(R"({"guid":"x","priorityActivities":[1001],"seedStepSinceLastLoad":4,"usedItems":[1,2]})");
    NSceneRuntimeData::SavedData& read = Reread();
    EXPECT_EQ(read.priorityActivities, Ids{1001});
    EXPECT_EQ(read.usedItems, (Ids{1, 2}));
    EXPECT_EQ(read.seedStepSinceLastLoad, 4);
    EXPECT_FALSE(read.overwrittenActivities.has_value());

    platform::testkit::LogCapture log;
    // This is valid JSON with a wrong type, a string where a list belongs, so it gets past the
    // parser and fails only when the fields are read.
    const std::string broken = R"({"priorityActivities":"1001"})";
    Record().SetValueText(broken);
    EXPECT_FALSE(Reread().priorityActivities.has_value());
    EXPECT_TRUE(log.ContainsSubstring("[NSceneRuntimeData] The stored record of Activities:Scene001 does not read"));
    EXPECT_EQ(Record().Value(), broken) << "kept while nothing changes";
    // The first change writes over the unreadable text, so the record afterwards holds just the
    // new item.
    Runtime().AddUsedItem(3);
    EXPECT_TRUE(log.ContainsSubstring("[NSceneRuntimeData] The stored scene record that did not read is replaced"));
    EXPECT_EQ(Reread().usedItems, Ids{3});
}

TEST_F(ScenesTest, ASceneUnlocksByItsItemsAndVariables) {
    NSceneData& kitchen = *NActivityDatabase::GetSceneById(2);
    EXPECT_FALSE(kitchen.Exclusions().IsUnlocked()) << "no coins yet";
    InventoryDatabase::GetItemByUniqueID(kCoins)->SetAmount(1);
    EXPECT_TRUE(kitchen.Exclusions().IsUnlocked());

    NSceneExclusions& rules = Garden().exclusions;
    EXPECT_TRUE(rules.IsUnlocked()) << "no optional variables";
    NActivitySMVariable never;
    never.variableGUID = kLevel;
    never.comparedValue = "99";
    // An empty optional list passes, while a list in which no entry holds locks the scene. Two
    // entries cover a list longer than one.
    rules.optionalSMVariables = {never, never};
    EXPECT_FALSE(rules.IsUnlocked()) << "every optional variable fails";
    // The optional rules are emptied first so that the locked flag alone explains the next result.
    rules.optionalSMVariables.clear();
    rules.locked = true;
    EXPECT_FALSE(rules.IsUnlocked());
    EXPECT_EQ(rules.VipCharacters(), std::vector<std::string>{"Pip"});
}

TEST_F(ScenesTest, NamesPathsAndKinds) {
    NSceneData& garden = Garden();
    EXPECT_EQ(garden.IdString(), "001");
    // Ids are padded to three digits and never cut: 7 gives "007" and 1234 stays "1234". The id is
    // set back to 1 before the remaining checks.
    garden.id = 7;
    EXPECT_EQ(garden.IdString(), "007");
    EXPECT_EQ(garden.RootFolderPathInResources(), "Prefabs/ActivityScenes/Scene (007)");
    EXPECT_EQ(garden.ActivitiesFolderPathInResources(), "Prefabs/ActivityScenes/Scene (007)/Activities");
    EXPECT_EQ(garden.ObjectsFolderFullPath(), "Assets/Resources/Prefabs/ActivityScenes/Scene (007)/Objects");
    garden.id = 1234;
    EXPECT_EQ(garden.IdString(), "1234");
    garden.id = 1;
    EXPECT_EQ(garden.ActivityCount(), 3);
    EXPECT_EQ(garden.FindActivitiesOfSystemType<NCharacterActivityData>().size(), 1u);
    // The search matches the exact class, so an object of a derived class is not found under its
    // base.
    EXPECT_TRUE(garden.FindActivitiesOfSystemType<NActorActivityData>().empty()) << "the background activity is of a subclass";
    EXPECT_EQ(garden.Type(), &NSceneType::Basic);
    EXPECT_EQ(static_cast<int>(NActivityDatabase::GetSceneById(2)->OwnerRegion()), 1);

    platform::testkit::LogCapture log;
    // An id needs digits at the very start followed by an underscore, otherwise the result is -1.
    // Leading zeros are dropped, and a number too large for 32 bits gives 0.
    const std::vector<std::pair<std::string, int32_t>> names{{"12_Garden", 12}, {"Garden", -1}, {"x12_Garden", -1}, {"12Garden", -1},
                                                             {"007_Shed", 7},    {"99999999999_Big", 0}};
    for (const auto& [name, id] : names) EXPECT_EQ(NSceneData::GetIdFromSceneName(name), id) << name;
    EXPECT_TRUE(log.ContainsSubstring("Cannot parse the id of this scene, check naming."));

    NInventoryItem item;
    // A limit of 1.5 still counts as unique and 2 does not, so the test is not a plain comparison
    // with 1.
    item.topLimit = 1.5f;
    EXPECT_TRUE(item.isUnique());
    item.topLimit = 2;
    EXPECT_FALSE(item.isUnique());
    EXPECT_EQ(NRegionDatabase::Instance(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("RegionDatabase doesn't exist in Assets/Resources/RegionDatabase/RegionDatabase.asset"));
}

namespace {

// Adds its own number to the forced list it is handed.
class AddingSceneObject : public NSceneObject {
public:
    int32_t add = 0;
    // The input is const, so the change travels in the returned list, which the next object
    // receives.
    std::vector<int32_t> OnSceneLoadStart(const std::vector<int32_t>& overwritten) override {
        std::vector<int32_t> out = overwritten;
        out.push_back(add);
        return out;
    }
};

}  // namespace

TEST_F(ScenesTest, SceneObjectsHandTheForcedListOnUntilTheyAreDisabled) {
    auto* first = platform::GameObject::Create("First")->AddComponent<AddingSceneObject>();
    first->add = 1;
    auto* second = platform::GameObject::Create("Second")->AddComponent<AddingSceneObject>();
    second->add = 2;
    std::vector<int32_t> list{7};
    // The second object sees {7, 1} and adds 2, so the result shows the order of the calls as well
    // as the hand-over.
    NSceneManager::OnSceneLoadStart().Raise(1, list);
    EXPECT_EQ(list, (Ids{7, 1, 2}));

    first->gameObject()->SetActive(false);
    first->gameObject()->SetActive(true);
    // Raise writes its result into the list, so it has to be refilled before the second round.
    list = {7};
    NSceneManager::OnSceneLoadStart().Raise(1, list);
    EXPECT_EQ(list, (Ids{7, 2})) << "disabled and enabled again, it stays out";
}
