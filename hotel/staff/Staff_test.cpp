// The inn's workers: the managers' skill cycle on the UTC clock, the receptionist's answers to room-service
// orders with and without a staff walk, the staff team's limit and prices, and the staff stations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/patterns/EventBus.h"
#include "hotel/carried/Area.h"
#include "hotel/carried/TuftkinNavigationController.h"
#include "economy/characters/CharacterData.h"
#include "hotel/events/GameplayEvents.h"
#include "hotel/events/GuestServiceEvents.h"
#include "hotel/events/ViewEvents.h"
#include "hotel/food/KitchenTestSupport.h"
#include "hotel/guests/GuestController.h"
#include "economy/furniture/FurnitureData.h"
#include "hotel/places/Place.h"
#include "hotel/places/PlaceGuest.h"
#include "hotel/zones/ZoneManager.h"
#include "hotel/staff/PlaceStaffServiceController.h"
#include "hotel/staff/ReceptionistSkill.h"
#include "hotel/staff/SkillExecutor.h"
#include "hotel/staff/StaffHolder.h"
#include "hotel/staff/StaffSlotsController.h"
#include "hotel/staff/StaffTeamController.h"
#include "hotel/staff/TuftkinAnimator.h"
#include "hotel/staff/TuftkinController.h"
#include "hotel/staff/WorkerManagerHolder.h"
#include "hotel/staff/WorkersController.h"
#include "hotel/guests/VisualContainer.h"
#include "platform/ui/Slider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/LogCapture.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Fennmoor::Patterns::EventBus::EventBus;
using Fennmoor::Patterns::EventBus::IEventPublisher;
using Wadewell::Gameplay::PlaceStaffServiceController;
using Wadewell::Gameplay::StaffHolder;

namespace stafftest {

// A skill that counts its starts and stops.
class CountingSkill : public SkillExecutor {
public:
    // Running totals that are never reset, so a test compares them with values taken before the
    // step it checks.
    int starts = 0, stops = 0;
    void StartExecution() override { ++starts; }
    void StopExecution() override { ++stops; }
};
// Registered under a name so that the "Skills/Counting" template can create this skill like any
// other component.
NH_REGISTER_COMPONENT_AS(stafftest::CountingSkill, "stafftest.CountingSkill");

}  // namespace stafftest

namespace {

// Globals, because the listeners below are plain functions without a fixture to write to. SetUp
// empties them, so one test's events do not leak into the next.
std::vector<CharacterData*> gActivated;
std::vector<int> gCounts;
std::vector<std::string> gMessages;
void OnActivated(IEventPublisher*, const Events::Gameplay::WorkerManagerSkillActivated& m) { gActivated.push_back(m.Manager); }
void OnCount(IEventPublisher*, const Events::Gameplay::StaffCountChanged& m) { gCounts.push_back(m.Count); }
void OnMessage(IEventPublisher*, const Events::View::CentralMessageRequested& m) { gMessages.push_back(m.Message); }

// One member more than the limit of six, so that S7 can be the one refused.
const std::vector<std::string> kStaff = {"S1", "S2", "S3", "S4", "S5", "S6", "S7"};

// A character of the "Team" inventory; a manager's skill runs 10 s after a 30 s cooldown, a staff member
// keeps a tenth of the dish's price as its tip share.
std::string Character(const std::string& item, const std::string& level, const std::string& extra = "") {
    // The level text becomes the single entry of the progression data. The extra text is pasted in
    // after a closing brace, so when it is not empty it must begin with its own comma.
    return R"({"type":"CharacterData","_nameData":{"_name":")" + item + R"("},
        "_unlockData":{"_inventoryName":"Team","_inventoryItemName":")" + item + R"("},
        "_upgradeData":{"_progression":{"keys":[{"time":0,"value":0},{"time":50,"value":1}]},
          "_progressionData":[)" + level + "]}" + extra + "}";
}

// Kitchen's hotel, with the workers on "Workers" (staff team "Workers/Team") and, in Meadow's places,
// "Table" (station of two spots, furniture "Furniture/Table"), "Bench" (station of two spots, no furniture) and
// "Stool" (no station).
struct StaffTest : ::testing::Test {
    // Declared first and therefore destroyed last: the kitchen and the log capture go while the
    // world still exists.
    testkit::World world;
    std::unique_ptr<kitchentest::Kitchen> kitchen;
    testkit::LogCapture log;

    // The lists are emptied before the listeners are connected. Named functions are used so that
    // TearDown can pass the same pointers to disconnect them.
    void SetUp() override {
        gActivated.clear();
        gCounts.clear();
        gMessages.clear();
        auto& bus = EventBus::Instance();
        bus.SubscribeListener<Events::Gameplay::WorkerManagerSkillActivated>(&OnActivated);
        bus.SubscribeListener<Events::Gameplay::StaffCountChanged>(&OnCount);
        bus.SubscribeListener<Events::View::CentralMessageRequested>(&OnMessage);
    }
    // The bus is shared by the tests, so the listeners are taken off here. This happens before the
    // fixture's members are destroyed, which keeps events raised while the world goes down out of
    // the lists.
    void TearDown() override {
        auto& bus = EventBus::Instance();
        bus.UnsubscribeListener<Events::Gameplay::WorkerManagerSkillActivated>(&OnActivated);
        bus.UnsubscribeListener<Events::Gameplay::StaffCountChanged>(&OnCount);
        bus.UnsubscribeListener<Events::View::CentralMessageRequested>(&OnMessage);
    }

    // `managerSkill` names the manager's skill template ("" for none).
    void Build(const std::string& managerSkill = "Skills/Counting", bool forceAll = false) {
        // Prepares the scene and the assets but does not load them. Tests use the gap between
        // Build and Load to put members in a stored state, such as unlocked and in use, which the
        // controllers then find when they start.
        std::vector<std::string> items = {"Owl"};
        items.insert(items.end(), kStaff.begin(), kStaff.end());
        items.push_back("Table");
        // The scene text is appended to the kitchen's own objects, hence the leading comma. The
        // order of the places matters: the slots controller tries Table, then Bench, then Stool.
        // Table's furniture begins locked, so the first members hired end up at Bench, although
        // Table comes first. Stool has no station and can never seat staff.
        kitchen = std::make_unique<kitchentest::Kitchen>(world, std::vector<std::string>{}, "",
            R"(,{"name":"Workers","components":[{"type":"WorkersController","_workers":"Catalogs/Workers","_staffTeamController":"Workers/Team",
                 "_forceExecuteAll":)" + std::string(forceAll ? "true" : "false") + R"(}],
               "children":[{"name":"Team","components":[{"type":"StaffTeamController","_visualContainerPrefab":"Staff/Holder"}]}]},
               {"name":"Places","components":[{"type":"PlacesManager","_places":["Places/Table","Places/Bench","Places/Stool"]}],"children":[
                 {"name":"Table","transform":{"position":[10,0,0]},"components":[{"type":"Place","_isUnlocked":true,"_useFurnitureAsCapacitySource":false,
                   "_maxCapacity":2,"StaffController":"Places/Table/Station","_spots":["Places/Table/G0","Places/Table/G1"]}],"children":[
                   {"name":"G0"},{"name":"G1"},{"name":"Furniture","components":[{"type":"FurnitureHolder","_furnitureData":"Furniture/Table"}]},
                   {"name":"Station","components":[{"type":"PlaceStaffServiceController","_furniture":"Places/Table/Furniture",
                     "_spots":["Places/Table/Station/R0","Places/Table/Station/R1"]}],
                     "children":[{"name":"R0","transform":{"position":[1,0,0]}},{"name":"R1","transform":{"position":[2,0,0]}}]}]},
                 {"name":"Bench","transform":{"position":[-10,0,0]},"components":[{"type":"Place","_isUnlocked":true,"_useFurnitureAsCapacitySource":false,
                   "_maxCapacity":1,"StaffController":"Places/Bench/Station","_spots":["Places/Bench/G0"]}],"children":[
                   {"name":"G0"},{"name":"Station","components":[{"type":"PlaceStaffServiceController",
                     "_spots":["Places/Bench/Station/R0","Places/Bench/Station/R1"]}],
                     "children":[{"name":"R0"},{"name":"R1"}]}]},
                 {"name":"Stool","components":[{"type":"Place","_isUnlocked":true,"_useFurnitureAsCapacitySource":false,
                   "_maxCapacity":1,"_spots":["Places/Stool/G0"]}],"children":[{"name":"G0"}]}]},
               {"name":"Slots","components":[{"type":"StaffSlotsController","_places":"Places","_staffTeam":"Workers/Team"}]},
               {"name":"Guest","components":[{"type":"Wadewell.GuestController"}]},
               {"name":"Guest2","components":[{"type":"Wadewell.GuestController"}]},
               {"name":"Zone","components":[{"type":"ZoneManager","_zone":"Zones/Meadow","_serviceQueue":"Zone/Queue"}],
                 "children":[{"name":"Queue","components":[{"type":"ServiceQueue","_places":"Places"}]}]},
               {"name":"Post","components":[{"type":"WorkerManagerHolder","_manager":"Team/Owl","_visualContainer":"Post/Slot",
                 "_skillProgressBar":"Post/Bar"}],"children":[{"name":"Slot","components":[{"type":"VisualContainer"}]},
                 {"name":"Bar","components":[{"type":"Slider"}]}]})",
            "", R"(,"_workersController":"Workers","_zoneManagers":["Zone"])");
        producttest::Content().Inventory("Team", items).Inventory("Furniture", {"Table"}).Install(world);
        // With an empty skill name the "_skillExecutor" key is left out altogether, which gives a
        // manager with timings (10 s running, 30 s cooling) but no skill object.
        world.AddAsset("Team/Owl", Character("Owl", R"({"_skillData":{"_duration":10,"_coolDown":30}})",
                                             std::string(R"(,"_drawableData":{"_inGameVisuals":"Owl-guid"})") +
                                                 (managerSkill.empty() ? "" : ",\"_skillExecutor\":\"" + managerSkill + "\"")));
        // The manager's figure. It is reached through its guid: the manager's data names
        // "Owl-guid", and the catalog entry below maps that to this template.
        world.AddAsset("Figures/Owl", R"({"type":"Template","root":{"name":"Owl","components":[
            {"type":"TuftkinController","_tuftkinAnimator":"."},{"type":"TuftkinAnimator","_visualContainer":"./Visual"}],
            "children":[{"name":"Visual"}]}})");
        world.AddAsset("Addressables/Catalog", R"({"entries":[{"path":"Figures/Owl","guid":"Owl-guid"}]})");
        std::string staff;
        // One pass writes each member's asset and collects its path, so the staff catalog lists
        // the members in the order of kStaff. Seating and hiring expectations such as "S3 before
        // S4" build on that order.
        for (const std::string& s : kStaff) {
            world.AddAsset("Team/" + s, Character(s, R"({"_skillData":{"_percentage":0.5}})"));
            staff += std::string(staff.empty() ? "" : ",") + "\"Team/" + s + "\"";
        }
        world.AddAsset("Catalogs/Managers", R"({"type":"ProductsCatalogData","_products":["Team/Owl"]})");
        world.AddAsset("Catalogs/Staff", R"({"type":"ProductsCatalogData","_products":[)" + staff + "]}");
        world.AddAsset("Catalogs/Workers", R"({"type":"CatalogGroup","_catalogs":["Catalogs/Managers","Catalogs/Staff"]})");
        world.AddAsset("Furniture/Table", R"({"type":"FurnitureData","_unlockData":{"_inventoryName":"Furniture","_inventoryItemName":"Table"}})");
        world.AddAsset("Skills/Counting", R"({"type":"Template","root":{"name":"Counting","components":[{"type":"stafftest.CountingSkill"}]}})");
        world.AddAsset("Skills/Receptionist", R"({"type":"Template","root":{"name":"Receptionist","components":[
            {"type":"ReceptionistSkill","_zoneTarget":"Zones/Meadow"}]}})");
        // The holder and its navigator sit on the same object, so the reference is ".". No visual
        // container is named, because these tests look at seats and positions, not at figures.
        world.AddAsset("Staff/Holder", R"({"type":"Template","root":{"name":"Holder","components":[{"type":"Wadewell.Navigator"},
            {"type":"StaffHolder","_navigator":"."}]}})");
        Brackenfold::VuvodFramework::SaveManager::Initialize();
    }
    // Loads the scene and runs one step, so that start-up work is done when the test goes on. A
    // test that must act before that step calls the kitchen's Load directly.
    void Load() {
        kitchentest::Kitchen::Load();
        world.Step();
    }

    // Tests load a character by name again and again and compare the pointers, so they depend on
    // each load giving the same object.
    static CharacterData* C(const std::string& item) { return Resources::Load<CharacterData>("Team/" + item); }
    static CharacterData* Owl() { return C("Owl"); }
    static WorkersController* Workers() { return GameObject::Find("Workers")->GetComponent<WorkersController>(); }
    static StaffTeamController* Team() { return Workers()->StaffTeamController(); }
    // Null when the manager has no skill or one of another type, so it is checked before the
    // counters are read.
    static stafftest::CountingSkill* Skill() { return dynamic_cast<stafftest::CountingSkill*>(Workers()->SkillOf(Owl())); }
    static Wadewell::Place* PlaceAt(const std::string& name) { return GameObject::Find("Places/" + name)->GetComponent<Wadewell::Place>(); }
    static PlaceStaffServiceController* Station(const std::string& name) {
        return GameObject::Find("Places/" + name + "/Station")->GetComponent<PlaceStaffServiceController>();
    }
    static Wadewell::GuestController* Guest() { return GameObject::Find("Guest")->GetComponent<Wadewell::GuestController>(); }
    // Sets the member's state directly instead of going through UnlockStaff. No hire is reported
    // and room is not checked first; the team learns of it through the change of use.
    static void Hire(const std::string& item) {
        C(item)->UnlockData().SetUnlocked();
        C(item)->SetUsing(true, true);
    }
    // Measured on the world's own clock, which stands still between steps, so a time stamped "now"
    // gives exactly 0.
    double SecondsAgo(DateTime t) { return (world.clock().UtcNow() - t).TotalSeconds(); }
};

TEST_F(StaffTest, TheSkillCycleMovesByStatusAndTheUtcClock) {
    Build();
    Load();
    CharacterData* owl = Owl();
    WorkersController* workers = Workers();
    ASSERT_NE(Skill(), nullptr);
    EXPECT_EQ(Skill()->Source(), owl);
    // One row is one direct status check. The two "ago" values are seconds before now for the last
    // start and the last finish; starts and stops are the calls expected during that check, not
    // totals.
    struct Case {
        const char* name;
        SkillStatus status;
        double startedAgo, finishedAgo;
        bool force;
        SkillStatus expected;
        int starts, stops;
        double progress;
    };
    // Both limits are inclusive: 29.9 s of cooling changes nothing and 30 s starts the skill,
    // while 9.9 s of running goes on and 10 s stops it and adds one progress step. In the forced
    // row even 1000 s of running does not end it.
    const Case cases[] = {
        {"none begins a cooldown", SkillStatus::None, 0, 500, false, SkillStatus::Cooling, 0, 0, 0},
        {"cooling short of 30 s", SkillStatus::Cooling, 0, 29.9, false, SkillStatus::Cooling, 0, 0, 0},
        {"cooling for 30 s starts", SkillStatus::Cooling, 0, 30, false, SkillStatus::Executing, 1, 0, 0},
        {"executing short of 10 s", SkillStatus::Executing, 9.9, 0, false, SkillStatus::Executing, 0, 0, 0},
        {"executing for 10 s stops with progress", SkillStatus::Executing, 10, 0, false, SkillStatus::Cooling, 0, 1, 1},
        {"forced never stops", SkillStatus::Executing, 1000, 0, true, SkillStatus::Executing, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one manager and one skill, so each row sets the force flag, the status,
        // both times and the progress before checking. The world is not stepped inside the loop,
        // so nothing but the direct call below moves the cycle.
        workers->SetForceExecuteAll(c.force);
        owl->SetSkillStatus(c.status);
        owl->SetLastTimeSkillStarted(world.clock().UtcNow() - TimeSpan::FromSeconds(c.startedAgo));
        owl->SetLastTimeSkillFinished(world.clock().UtcNow() - TimeSpan::FromSeconds(c.finishedAgo));
        owl->UpgradeData().SetCurrentProgress(0);
        const int starts = Skill()->starts, stops = Skill()->stops;
        gActivated.clear();
        workers->CheckSkillStatus(owl);
        EXPECT_EQ(owl->SkillStatus(), c.expected);
        EXPECT_EQ(Skill()->starts - starts, c.starts);
        EXPECT_EQ(Skill()->stops - stops, c.stops);
        EXPECT_EQ(gActivated.size(), static_cast<size_t>(c.starts));
        EXPECT_EQ(owl->UpgradeData().CurrentProgress(), c.progress);
        // A cooldown begins in two kinds of row, from no status and after a stop, and both must
        // stamp the finish time with the present moment. Rows that were cooling already keep the
        // time they were given.
        if (c.status == SkillStatus::None || c.stops) {
            EXPECT_EQ(SecondsAgo(owl->LastTimeSkillFinished()), 0);
        }
        if (c.starts) {
            EXPECT_EQ(SecondsAgo(owl->LastTimeSkillStarted()), 0);
        }
    }
}

TEST_F(StaffTest, TheRunnerFollowsTheActiveManagersAndLeavingUseStopsTheSkill) {
    Build("");  // no skill template: the cycle runs all the same
    Owl()->UnlockData().SetUnlocked();
    // Set without notice before the scene is loaded, as a stored game would have it; the
    // controller has to find the manager in use by itself.
    Owl()->SetUsing(true, false);
    Load();
    WorkersController* workers = Workers();
    CharacterData* owl = Owl();
    ASSERT_EQ(workers->ActiveManager(), std::vector<CharacterData*>{owl});
    EXPECT_TRUE(workers->IsSkillRunnerRunning());
    // No skill object exists here, so the status changes below come from the cycle alone.
    EXPECT_EQ(workers->SkillOf(owl), nullptr);
    // A fresh record has no status: the first check begins a cooldown, which runs out 30 s later.
    world.Step();
    EXPECT_EQ(owl->SkillStatus(), SkillStatus::Cooling);
    // Advancing the clock makes the 30 s cooldown run out; the 0.6 s of frames after it give the
    // runner the chance to notice.
    world.clock().Advance(TimeSpan::FromSeconds(30));
    world.StepSeconds(0.6);
    EXPECT_EQ(owl->SkillStatus(), SkillStatus::Executing);
    EXPECT_EQ(gActivated, std::vector<CharacterData*>{owl});

    // Out of use while executing: one progress step and a cooldown; the last manager gone stops the runner.
    owl->SetUsing(false, true);
    EXPECT_EQ(owl->SkillStatus(), SkillStatus::Cooling);
    EXPECT_EQ(owl->UpgradeData().CurrentProgress(), 1);
    EXPECT_TRUE(workers->ActiveManager().empty());
    EXPECT_FALSE(workers->IsSkillRunnerRunning());
    // Back in use, and out again while cooling: the finish time stays.
    owl->SetUsing(true, true);
    EXPECT_TRUE(workers->IsSkillRunnerRunning());
    const DateTime finished = owl->LastTimeSkillFinished();
    // The gap makes the check meaningful: had leaving use stamped a new finish time, it would
    // differ from the one kept above by five seconds.
    world.clock().Advance(TimeSpan::FromSeconds(5));
    owl->SetUsing(false, true);
    EXPECT_EQ(owl->LastTimeSkillFinished(), finished);
    EXPECT_EQ(owl->UpgradeData().CurrentProgress(), 1);
}

TEST_F(StaffTest, ForceExecuteAllStartsEveryEnabledSkillAtOnce) {
    Build("Skills/Counting", true);
    Owl()->UnlockData().SetUnlocked();
    Owl()->SetUsing(true, false);
    Load();
    // Already executing right after loading, with no 30 s cooldown before it.
    EXPECT_EQ(Owl()->SkillStatus(), SkillStatus::Executing);
    EXPECT_EQ(Skill()->starts, 1);
    // An hour is far beyond the 10 s the skill normally runs, so a missing stop shows that force
    // holds.
    world.clock().Advance(TimeSpan::FromHours(1));
    world.StepSeconds(1);
    EXPECT_EQ(Owl()->SkillStatus(), SkillStatus::Executing);
    EXPECT_EQ(Skill()->stops, 0);
}

TEST_F(StaffTest, PricesAndTheSixMemberLimitWithItsRefusal) {
    Build();
    Load();
    StaffTeamController* team = Team();
    // The scene gives no prices, so 5, 15 and 12 are the controller's own defaults. The first hire
    // moves the price from 5 to 15, while the consecutive price does not depend on the number of
    // hires.
    EXPECT_EQ(team->StaffCost(), 5);
    EXPECT_EQ(team->ConsecutiveStaffCost(), 12);
    EXPECT_EQ(team->GetTopStaffTip(), 0);
    EXPECT_EQ(team->GetAverageStaffTip(), 0);
    team->UnlockStaff(C("S1"));
    EXPECT_EQ(team->StaffCost(), 15);
    EXPECT_EQ(team->ConsecutiveStaffCost(), 12);
    // Hires S2 to S6, which brings the team to exactly six. The sixth still fits, because room is
    // checked against five active members.
    for (int i = 1; i < 6; ++i) team->UnlockStaff(C(kStaff[static_cast<size_t>(i)]));
    EXPECT_EQ(team->GetActiveStaffCount(), 6);
    EXPECT_FLOAT_EQ(team->GetTopStaffTip(), 0.5f);
    // Holders come from the pool, one per active member.
    for (int i = 0; i < 6; ++i) ASSERT_NE(team->FindStaffHolder(C(kStaff[static_cast<size_t>(i)])), nullptr) << i;

    // A hire with six at work is unlocked but stays out of use.
    gCounts.clear();
    // The hire looks for room first and leaves the member out of use, so OnStaffUseChanged is not
    // reached and no count is published.
    team->UnlockStaff(C("S7"));
    EXPECT_TRUE(C("S7")->UnlockData().IsUnlocked());
    EXPECT_FALSE(C("S7")->UseData().IsInUse());
    EXPECT_TRUE(gCounts.empty());
    // Set in use anyway: refused, with the text and two counts of 6.
    std::vector<std::string> disabled;
    // Connected late on purpose, so that the list shows just the member refused below.
    team->StaffDisabled.Subscribe([&disabled](CharacterData& c) { disabled.push_back(c.Name()); });
    // The team switches S7 off again from inside the change. That inner change raises
    // StaffDisabled and publishes 6, then the outer one sends the message and publishes 6 again,
    // which explains one name, two counts and one message.
    C("S7")->SetUsing(true, true);
    EXPECT_FALSE(C("S7")->UseData().IsInUse());
    EXPECT_EQ(disabled, std::vector<std::string>{"S7"});
    EXPECT_EQ(gCounts, (std::vector<int>{6, 6}));
    // The messages have not been cleared since SetUp, so this also shows that none of the seven
    // hires above sent one.
    EXPECT_EQ(gMessages.size(), 1u);
    EXPECT_EQ(team->GetActiveStaffCount(), 6);
    // The refusal comes before AddActiveStaff, so no holder was ever made for S7.
    EXPECT_EQ(team->FindStaffHolder(C("S7")), nullptr);
    // Leaving use returns the holder to the pool.
    C("S1")->SetUsing(false, true);
    EXPECT_EQ(team->FindStaffHolder(C("S1")), nullptr);
    // Five, not six: S7 is hired but does not move up by itself when a spot in the team opens.
    EXPECT_EQ(team->GetActiveStaffCount(), 5);
}

TEST_F(StaffTest, AStoredGameWithMoreThanSixInUseStartsWithAllOfThemActive) {
    Build();
    for (const std::string& s : kStaff) {
        C(s)->UnlockData().SetUnlocked();
        C(s)->SetUsing(true, false);
    }
    Load();
    // Start-up adds members straight to the active list and skips the check that refuses a seventh
    // one during play.
    EXPECT_EQ(Team()->GetActiveStaffCount(), 7);
}

TEST_F(StaffTest, StationsSeatTwoThenTheNextPlaceAndServeByTheMatrix) {
    Build();
    Load();
    PlaceStaffServiceController* table = Station("Table");
    PlaceStaffServiceController* bench = Station("Bench");
    EXPECT_EQ(table->Place(), PlaceAt("Table"));
    // The table's furniture is locked: the bench (no furniture) seats the first two, nobody else has room.
    for (const char* s : {"S1", "S2", "S3"}) Hire(s);
    world.Step(2);
    EXPECT_EQ(bench->CurrentStaff().size(), 2u);
    EXPECT_TRUE(table->CurrentStaff().empty());
    // Having a holder and having a seat are separate: the holder is made when the member becomes
    // active, before a free spot is looked for.
    StaffHolder* third = Team()->FindStaffHolder(C("S3"));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->CurrentPlace(), nullptr);
    // A station without furniture is never open; a locked one is not either, even with idle staff there.
    EXPECT_FALSE(bench->CanGiveService());
    EXPECT_FALSE(table->CanGiveService());

    kitchentest::Kitchen::Get<FurnitureData>("Furniture/Table")->UnlockData().SetUnlocked();
    EXPECT_TRUE(table->CanGiveService());  // open, with a free spot for someone from elsewhere
    // Unlocking the furniture did not seat S3 on its own, or this first registration would be
    // refused like the second.
    ASSERT_NE(table->RegisterStaff(third), nullptr);
    EXPECT_EQ(table->RegisterStaff(third), nullptr);  // seated already
    EXPECT_EQ(third->CurrentPlace(), table);
    // A new holder is parked at (100, 100, 100), so a y of 0 shows that registering moved it to
    // the station's spot.
    EXPECT_EQ(third->transform()->position().y, 0);
    EXPECT_TRUE(table->CanGiveService());  // an idle member sits here
    // From here the table is taken through its cases. It can serve while an idle member sits there
    // or while a spot is free for someone else; with both spots held by working members it cannot.
    third->SetWorking();
    EXPECT_TRUE(table->CanGiveService());  // all working, a spot is free
    StaffHolder* first = Team()->FindStaffHolder(C("S1"));
    // Released from the bench before the table takes it, so the member is never seated at two
    // stations.
    bench->ReleaseStaff(first);
    ASSERT_NE(table->RegisterStaff(first), nullptr);
    first->SetWorking();
    EXPECT_FALSE(table->CanGiveService());  // all working, no spot free
    // Disabling a member frees its spot at once.
    C("S1")->SetUsing(false, true);
    // The capacity goes from 0 to 1 without a step in between: the slots controller releases the
    // spot while StaffDisabled is being raised.
    EXPECT_EQ(table->AvailableCapacity(), 1);
    EXPECT_TRUE(log.ContainsSubstring("Releasing"));
}

TEST_F(StaffTest, UnlockingAPlaceWithRoomForOneGuestSeatsOneUnseatedMember) {
    Build();
    Load();
    for (const char* s : {"S1", "S2", "S3", "S4"}) Hire(s);
    world.Step(2);
    // S1 and S2 fill the bench, so S3 and S4 are active but unseated when the table opens.
    ASSERT_EQ(Station("Bench")->CurrentStaff().size(), 2u);
    // The table opens with one guest of two seated: room for one guest, so one member is tried.
    kitchentest::Kitchen::Get<FurnitureData>("Furniture/Table")->UnlockData().SetUnlocked();
    ASSERT_NE(PlaceAt("Table")->RegisterGuest(Wadewell::PlaceGuest::Of(Guest())), nullptr);
    // The table is unlocked from the start, so it is locked first; that makes the second call a
    // real change, which raises the unlock event.
    PlaceAt("Table")->SetUnlocked(false);
    PlaceAt("Table")->SetUnlocked(true);
    // Table takes two guests and has one, which leaves a capacity of 1. S1 and S2 are skipped as
    // seated, S3 is registered, and the loop ends before S4, although the station has a second
    // spot.
    EXPECT_EQ(Station("Table")->CurrentStaff().size(), 1u);
    EXPECT_EQ(Team()->FindStaffHolder(C("S3"))->CurrentPlace(), Station("Table"));
    EXPECT_EQ(Team()->FindStaffHolder(C("S4"))->CurrentPlace(), nullptr);
}

TEST_F(StaffTest, TheReceptionistAnswersWithoutStaffAtOnceAndWithStaffByAWalk) {
    Build("Skills/Receptionist");
    Load();
    auto* skill = dynamic_cast<ReceptionistSkill*>(Workers()->SkillOf(Owl()));
    ASSERT_NE(skill, nullptr);
    Wadewell::GuestController* guest = Guest();
    // One call of the order's callback. A null staff means that the order was answered without
    // anyone walking to the guest.
    struct Answer {
        Wadewell::GuestController* guest;
        RecipeData* recipe;
        CharacterData* staff;
    };
    std::vector<Answer> answers;
    // Publishes an order for the guest and records each answer. Nothing is stepped here, so an
    // answer found right afterwards was given within the call itself.
    auto order = [&] {
        EventBus::Instance().PublishEvent(nullptr, EatActivityAttentionRequested(guest, [&answers](Wadewell::GuestController* g, RecipeData* r, CharacterData* s) {
            answers.push_back({g, r, s});
        }));
    };
    // A member seated at the bench while the table's furniture is locked.
    Hire("S1");
    world.Step(2);
    StaffHolder* staff = Team()->FindStaffHolder(C("S1"));
    ASSERT_NE(staff, nullptr);
    // The starting point for the move tested further down: S1 rests at the bench because the table
    // is still locked.
    ASSERT_EQ(staff->CurrentPlace(), Station("Bench"));
    // No place: answered at once without staff.
    order();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].guest, guest);
    EXPECT_EQ(answers[0].staff, nullptr);
    EXPECT_FALSE(staff->IsWorking());
    // At a place with no station: the same, and the team has nobody to send there.
    kitchentest::Kitchen::Get<FurnitureData>("Furniture/Table")->UnlockData().SetUnlocked();
    // Stool has no staff controller, so the search for the guest's station ends in null and the
    // team offers nobody, even though S1 is free.
    ASSERT_NE(PlaceAt("Stool")->RegisterGuest(Wadewell::PlaceGuest::Of(guest)), nullptr);
    order();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].staff, nullptr);
    EXPECT_EQ(Team()->GetAvailableActiveStaff(guest), nullptr);
    EXPECT_FALSE(staff->IsWorking());
    // The guest leaves the stool before it is registered at the table.
    PlaceAt("Stool")->ReleaseGuest(guest);

    // At the open table with a free spot: the member is moved there, jumps beside the guest and serves.
    ASSERT_NE(PlaceAt("Table")->RegisterGuest(Wadewell::PlaceGuest::Of(guest)), nullptr);
    // A position of its own for the guest, so that the place where the staff member ends up can be
    // measured against it.
    guest->transform()->SetPosition({4, 4, 0});
    order();
    // With another member free at the table, a second order while the walk is on is ignored.
    Hire("S2");
    world.Step(2);
    // S1 took one of the table's two spots, and the table comes before the bench in the list, so
    // S2 gets the other one. A free member is now at hand for the second order.
    ASSERT_EQ(Team()->FindStaffHolder(C("S2"))->CurrentPlace(), Station("Table"));
    order();
    // Two answers from before plus one for the first order at the table; the order repeated during
    // the walk added none.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2].staff, C("S1"));
    EXPECT_EQ(staff->CurrentPlace(), Station("Table"));  // moved from the bench, which it left
    EXPECT_TRUE(Station("Bench")->CurrentStaff().empty());
    EXPECT_TRUE(staff->IsWorking());
    // The guest stands at (4, 4), so the member is put 0.6 further along x and 0.4 lower on y,
    // beside the guest and not on top of it.
    EXPECT_FLOAT_EQ(staff->transform()->position().x, 4.6f);
    EXPECT_FLOAT_EQ(staff->transform()->position().y, 3.6f);
    // Serving earns S1 one progress step soon after the jump. The longer wait that follows covers
    // the rest of the service, after which the member is free again.
    world.StepSeconds(1.1);
    EXPECT_EQ(C("S1")->UpgradeData().CurrentProgress(), 1);
    world.StepSeconds(10);
    EXPECT_FALSE(staff->IsWorking());
}

TEST_F(StaffTest, WhileExecutingTheReceptionistTapsOneBalloonEveryFifthOfASecond) {
    Build("Skills/Receptionist");
    Load();
    auto* skill = dynamic_cast<ReceptionistSkill*>(Workers()->SkillOf(Owl()));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->Zone(), GameObject::Find("Zone")->GetComponent<Wadewell::ZoneManager>());
    std::vector<std::string> taps;
    for (const char* name : {"Guest", "Guest2"}) {
        auto* guest = GameObject::Find(name)->GetComponent<Wadewell::GuestController>();
        ASSERT_NE(PlaceAt("Table")->RegisterGuest(Wadewell::PlaceGuest::Of(guest)), nullptr);
        // Both guests wait with an open request, and a tap writes down the guest's name, so the
        // list shows how many were tapped and in which order.
        guest->RequestInteraction([&taps, name](Wadewell::GuestController*) { taps.push_back(name); }, nullptr);
    }
    // Started directly instead of through the cooldown. The first tap comes at once; after 0.1 s
    // there is no second one, and after 0.25 s in total the 0.2 s interval has passed and Guest2
    // follows.
    Workers()->StartSkill(Owl());
    EXPECT_TRUE(skill->IsTakingOrders());
    EXPECT_EQ(taps, std::vector<std::string>{"Guest"});
    world.StepSeconds(0.1);
    EXPECT_EQ(taps.size(), 1u);
    world.StepSeconds(0.15);
    EXPECT_EQ(taps, (std::vector<std::string>{"Guest", "Guest2"}));
    // Stopping the skill must also end the taking of orders, not just the manager's status.
    Workers()->StopSkill(Owl(), true);
    EXPECT_FALSE(skill->IsTakingOrders());
}

TEST_F(StaffTest, TheManagersPostShowsItsFigureAndMirrorsTheSkillCycle) {
    Build("");
    Owl()->UnlockData().SetUnlocked();
    Owl()->SetUsing(true, false);
    // The kitchen's Load is used without the fixture's extra step, so the status can be set and
    // the listeners added before the post starts.
    kitchentest::Kitchen::Load();
    // Cooling already when the post starts.
    Owl()->SetLastTimeSkillFinished(world.clock().UtcNow());
    Owl()->SetSkillStatus(SkillStatus::Cooling);
    auto* post = GameObject::Find("Post")->GetComponent<WorkerManagerHolder>();
    int cooling = 0, fromStart = 0, executing = 0, enabled = 0, disabled = 0;
    post->CoolingStarted.AddListener([&] { ++cooling; });
    post->CoolingStartedFromStart.AddListener([&] { ++fromStart; });
    post->SkillExecutionStarted.AddListener([&] { ++executing; });
    post->ManagerEnabled.AddListener([&] { ++enabled; });
    post->ManagerDisabled.AddListener([&] { ++disabled; });
    post->TransitionToHappy();  // no figure yet: nothing
    world.Step();
    EXPECT_EQ(cooling, 2);  // once from the use state, once from the status
    EXPECT_EQ(fromStart, 0);
    EXPECT_EQ(enabled, 1);
    // Posts can also be looked up by their manager, through a table shared by the class.
    EXPECT_EQ(WorkerManagerHolder::Managers()[Owl()].Get(), post);
    world.Step();
    GameObject* figure = post->VisualContainer()->CurrentVisuals();
    ASSERT_NE(figure, nullptr);
    // The figure carries the controller from the "Figures/Owl" template, so it really came through
    // the guid in the manager's data.
    ASSERT_NE(figure->GetComponent<TuftkinController>(), nullptr);

    // The slider climbs during the cooldown, then stands full while the skill executes.
    auto* bar = GameObject::Find("Post/Bar")->GetComponent<Slider>();
    world.clock().Advance(TimeSpan::FromSeconds(15));
    world.StepSeconds(0.2);
    // Half of the 30 s cooldown has passed. Counting the 0.2 s of frames the value is at most 15.2
    // / 30 = 0.507, which the tolerance of 0.01 allows.
    EXPECT_NEAR(bar->value(), 0.5f, 0.01f);
    world.clock().Advance(TimeSpan::FromSeconds(15));
    // The cooldown is over now; these frames let the runner start the skill and the post follow
    // it.
    world.StepSeconds(0.6);
    EXPECT_EQ(executing, 1);
    EXPECT_EQ(bar->value(), 1);

    // Out of use: the figure is destroyed and no phase is raised; back in use, a fresh figure.
    Owl()->SetUsing(false, true);
    EXPECT_EQ(disabled, 1);
    world.Step();
    EXPECT_EQ(post->VisualContainer()->CurrentVisuals(), nullptr);
    // Leaving use during execution sends the manager into a cooldown, but the post does not report
    // it, so the count is still 2.
    EXPECT_EQ(cooling, 2);
    Owl()->SetUsing(true, true);
    EXPECT_EQ(enabled, 2);
    world.Step();
    EXPECT_NE(post->VisualContainer()->CurrentVisuals(), nullptr);
}

TEST(TuftkinTest, AJumpIgnoresASecondOneAndFacingFollowsTheOwnScale) {
    testkit::World world;
    // The visual starts one unit above its pivot with a scale of 2, so that both the jump to the
    // pivot and the return to the figure's own scale can be told from defaults.
    world.AddAsset("Scenes/Figure", R"({"objects":[{"name":"Figure","components":[{"type":"TuftkinAnimator","_visualContainer":"Figure/Visual"}],
        "children":[{"name":"Visual","transform":{"position":[0,1,0],"scale":[2,2,1]}}]}]})");
    SceneManager::LoadSceneNow("Figure");
    auto* animator = GameObject::Find("Figure")->GetComponent<TuftkinAnimator>();
    Transform* visual = animator->VisualContainer();
    // Before the start callback, StopWalk keeps the scale the figure has.
    animator->StopWalk();
    EXPECT_EQ(visual->localScale(), Vector3(2, 2, 1));
    // Runs the start callback; the checks before it cover the time when the animator has not
    // started yet.
    world.Step();

    int finished = 0;
    animator->JumpFinished.Subscribe([&finished] { ++finished; });
    animator->JumpVisualToPivot();
    EXPECT_TRUE(animator->IsJumping());
    // Called in mid-jump. Had it begun a second jump, the finish event would be counted twice
    // below.
    animator->JumpVisualToPivot();  // ignored
    world.StepSeconds(0.3);
    EXPECT_TRUE(animator->IsJumping());
    world.StepSeconds(1);
    EXPECT_FALSE(animator->IsJumping());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(visual->localPosition(), Vector3(0, 0, 0));

    // The walk runs briefly and is cut off in the middle. Stopping must restore the scale of 2 the
    // figure came with, not 1, and set the rotation back to zero.
    animator->AnimateWalk();
    world.StepSeconds(0.05);
    animator->StopWalk();
    EXPECT_EQ(visual->localScale(), Vector3(2, 2, 1));
    EXPECT_EQ(visual->localEulerAngles(), Vector3(0, 0, 0));

    animator->SetDirection(-1);
    EXPECT_EQ(animator->CurrentDirection(), -1);
    // A scale of zero has no sign to read a direction from; it counts as 1, like a positive one.
    animator->transform()->SetLocalScale({0, 1, 1});
    EXPECT_EQ(animator->CurrentDirection(), 1);
}

// A figure with its own walker is that walker's agent from its creation: the walker animates it and jumps
// it with the one kind of jump parameters; a figure without one has nothing to set up.
TEST(TuftkinTest, AFigureWithItsOwnWalkerIsItsAgentAndTakesItsJumps) {
    testkit::World world;
    // Two figures that differ in one reference: Walker names a navigation controller and Still
    // does not. Room is the target of the walk.
    world.AddAsset("Scenes/Figures", R"({"objects":[
        {"name":"Walker","components":[{"type":"TuftkinController","_tuftkinAnimator":"Walker","_navigationController":"Walker"},
          {"type":"TuftkinAnimator","_visualContainer":"Walker/Visual"},{"type":"TuftkinNavigationController"}],
         "children":[{"name":"Visual"}]},
        {"name":"Still","components":[{"type":"TuftkinController","_tuftkinAnimator":"Still"},{"type":"TuftkinAnimator"}]},
        {"name":"Room","transform":{"position":[3,0,0]},"components":[{"type":"Area","_area":[1,1]}]}]})");
    SceneManager::LoadSceneNow("Figures");
    auto* figure = GameObject::Find("Walker")->GetComponent<TuftkinController>();
    TuftkinNavigationController* walker = figure->Navigation();
    ASSERT_NE(walker, nullptr);
    // Checked before the first step, so the link must exist as soon as the scene is loaded.
    EXPECT_EQ(walker->NavigatorAgent(), figure);
    EXPECT_EQ(walker->FromDoor(), nullptr);
    EXPECT_EQ(GameObject::Find("Still")->GetComponent<TuftkinController>()->Navigation(), nullptr);
    world.Step();

    // The walk wobbles the figure's visual and leaves it upright when it ends.
    walker->MoveToPoint(GameObject::Find("Room")->GetComponent<Area>(), false, Vector2::zero(), true, false);
    // Looks at the figure in the middle of its walk, when it must be tilted; the check after the
    // walk expects it upright.
    world.StepSeconds(0.2);
    EXPECT_NE(figure->VisualContainer()->localEulerAngles(), Vector3(0, 0, 0));
    world.StepSeconds(2);
    EXPECT_FALSE(walker->IsMoving());
    // The figure stops near 2.5, half a unit short of the room's own position at 3, with a
    // tolerance of 0.11.
    EXPECT_NEAR(walker->transform()->position().x, 2.5f, 0.11f);
    EXPECT_EQ(figure->VisualContainer()->localEulerAngles(), Vector3(0, 0, 0));

    // A jump handed through the figure keeps its tween in the parameters and calls back on its updates.
    int updates = 0;
    // An update is counted just when the parameters hold a tween, so a count above zero shows both
    // that the callback runs and that the tween was stored.
    auto jump = std::make_shared<INavigatorAgent::JumpParameters>(nullptr, nullptr, [&updates](INavigatorAgent::JumpParameters& p) {
        if (p.Sequence) ++updates;
    });
    figure->JumpVisualToPivot(jump);
    EXPECT_TRUE(figure->IsJumping());
    world.StepSeconds(0.2);
    EXPECT_GT(updates, 0);
    world.StepSeconds(1);
    EXPECT_FALSE(figure->IsJumping());
}

}  // namespace
