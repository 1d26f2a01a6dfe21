/*
 * Runs the onboarding blocks and components together in a small scene with a reception, a spawner
 * and a three-block main tutorial. The fixture installs the tutorial manager, the assets and the
 * save data, and a test then sets the player's earlier progress before it calls Load, since the
 * blocks look at that progress when they are triggered. After that, the tests step time or press
 * buttons and check the tutorial's flags, the logged analytics events and the guests that the
 * spawner reported. They cover a goal reached beforehand, a goal reached through its steps and a
 * tutorial already finished.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/furniture/FurnitureData.h"
#include "hotel/guests/GuestController.h"
#include "hotel/reception/ServiceQueue.h"
#include "hotel/spawning/GuestSpawner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/render2d/Sprite.h"
#include "platform/testing/World.h"
#include "platform/ui/Selectable.h"
#include "progression/onboarding/OnboardingBlocks.h"
#include "progression/onboarding/OnboardingComponents.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialTestSupport.h"

using namespace platform;
using Brackenfold::TutorialKeys;
using Brackenfold::TutorialManager;
using Brackenfold::VuvodFramework::SaveManager;
using tutorialtest::AnalyticsLog;
using Wadewell::GuestController;
using Wadewell::ServiceQueue;

namespace {

// These are the scene's three blocks in the order they run; the fixture installs the manager with
// the same order.
constexpr TutorialKeys Tent = TutorialKeys::BuyTentBlock;
constexpr TutorialKeys Attend = TutorialKeys::AttendVisitorBlock;
constexpr TutorialKeys CameraKey = TutorialKeys::CameraControlBlock;

// The main tutorial of the tent (bought in a catalog the test never opens), the first visitor and the
// camera, over a reception whose one tent asks for the player's tap; the welcome sign hides while it runs.
constexpr const char* kOnboardingScene = R"({"objects": [
  {"name": "Welcome"},
  {"name": "Remover", "components": [{"type": "OnboardingWelcomeRemover", "_welcomeObject": "Welcome"}]},
  {"name": "Go", "components": [{"type": "Button"}]},
  {"name": "Reception", "components": [{"type": "ServiceQueue", "_queueSpots": [[0, 0], [1, 0], [2, 0], [3, 0]],
      "_attentionSpot": [-1, 0], "_places": "./Places"}],
   "children": [{"name": "Places", "components": [{"type": "PlacesManager", "_places": ["./Tent"], "_requiresInteraction": true}],
      "children": [{"name": "Tent", "components": [{"type": "Place", "_isUnlocked": true, "_useFurnitureAsCapacitySource": false,
          "_maxCapacity": 1, "_spots": ["./Spot"]}], "children": [{"name": "Spot"}]}]}]},
  {"name": "Spawner", "components": [{"type": "Wadewell.GuestSpawner", "_spawnQueue": "Reception"}]},
  {"name": "Visitor", "active": false, "components": [{"type": "Wadewell.GuestController"}]},
  {"name": "Visiting", "components": [{"type": "OnboardingVisitorController", "_entryQueue": "Reception"}]},
  {"name": "Tutorial", "components": [{"type": "NHMainTutorialController", "_tutorialId": "Main"}], "children": [
    {"name": "Tent", "components": [{"type": "WWellBuyTentBlock", "key": 1174, "_tentFurniture": {"asset": "Onboarding/Tent"}}],
     "children": [{"name": "Buy", "components": [{"type": "TSClickButton", "_targetButton": "Go"}]}]},
    {"name": "Attend", "components": [{"type": "WWellAttendVisitorBlock", "key": 3924, "_entryQueue": "Reception",
        "_spawner": "Spawner", "_visitor": "Visitor", "_visitorData": "Onboarding/Fox"}],
     "children": [{"name": "Tap", "components": [{"type": "TSClickReceptionBalloon", "_entryQueue": "Reception"}]}]},
    {"name": "Camera", "components": [{"type": "WWellCameraControlBlock", "key": 3262}],
     "children": [{"name": "Wait", "components": [{"type": "TSClickButton", "_targetButton": "Go"}]}]}]}]})";

struct OnboardingTest : ::testing::Test {
    testkit::World world;
    AnalyticsLog analytics;
    // Filled by the listener that Load adds, in the order the spawner reports its guests.
    std::vector<GuestController*> spawned;

    // Prepares everything the scene refers to but does not load it, which leaves each test room to
    // change the saved state first.
    OnboardingTest() {
        // The same id goes into the content record and into the furniture's "_saveGUID", so
        // unlocking the asset and the installed content concern one record.
        const std::string record = producttest::Id('d', 7);
        producttest::Content content;
        content.Inventory("Onboarding_Tent", {"Slot"}).Record(record, "Furniture", "Tent");
        tutorialtest::InstallManager(world, {{Tent}, {Attend}, {CameraKey}}, content);
        world.AddAsset("Onboarding/Tent", R"({"type": "FurnitureData", "_unlockData": {"_saveGUID": ")" + record +
                                              R"(", "_inventoryName": "Onboarding_Tent", "_inventoryItemName": "Slot"}})");
        world.AddAsset("Onboarding/Fox", R"({"type": "NormalGuestData"})");
        world.AddAsset("Scenes/Onboarding", kOnboardingScene);
        SaveManager::Initialize();
    }
    // The spawner exists only once the scene is loaded, so the listener is added afterwards and
    // guests spawned during the load itself would not be recorded. A failed assertion here returns
    // from Load alone; the calling test carries on.
    void Load() {
        ASSERT_TRUE(SceneManager::LoadSceneNow("Onboarding").IsValid());
        Spawner()->QuonkSpawned.AddListener([this](GuestController* g) { spawned.push_back(g); });
    }
    static Wadewell::GuestSpawner* Spawner() { return GameObject::Find("Spawner")->GetComponent<Wadewell::GuestSpawner>(); }
    static ServiceQueue* Queue() { return GameObject::Find("Reception")->GetComponent<ServiceQueue>(); }
    // Writes the saved flag directly, without running the block, so it has to be called before
    // Load to count as earlier progress.
    static void Finished(TutorialKeys key) { SaveManager::SetPersistentVariable<bool>(tutorialtest::FlagGuid(key, 1), true); }
    static bool Has(const AnalyticsLog::Event& event) {
        for (const auto& e : AnalyticsLog::Events())
            if (e == event) return true;
        return false;
    }
    // Events are compared whole, so an expected block event has "TB_Key" as its single parameter.
    static AnalyticsLog::Event BlockEvent(const char* name, const char* key) { return {name, {{"TB_Key", key}}}; }
    // Takes a guest through the queue by hand: it joins, asks for its turn and then asks for
    // attention, which makes it the guest waiting at the attention spot. Once it is attended, the
    // callback takes it out of the queue.
    static GuestController* WaitingGuest() {
        GuestController* guest = GameObject::Create("Early")->AddComponent<GuestController>();
        Queue()->AddToUnorderedQueue(guest);
        Queue()->RequestTurn(guest);
        Queue()->RequestAttention(guest, [](GuestController* g) { Queue()->LeaveQueue(g); });
        return guest;
    }
};

}  // namespace

TEST_F(OnboardingTest, ATentBoughtOutsideTheTutorialFinishesItsBlockAtItsTriggerAndTheVisitorComes) {
    // Unlocked before the scene loads, so the goal already holds when the tent block is triggered.
    Resources::Load<Fennmoor::Nookhaven::FurnitureData>("Onboarding/Tent")->UnlockData().SetUnlocked();
    Load();
    world.StepSeconds(0.2);
    EXPECT_TRUE(TutorialManager::Finished(Tent));
    EXPECT_TRUE(Has(BlockEvent("TB_Finished", "BuyTentBlock")));
    EXPECT_FALSE(Has(BlockEvent("TB_Triggered", "BuyTentBlock"))) << "its steps, music and trigger event are skipped";
    EXPECT_TRUE(TutorialManager::Triggered(Attend)) << "the next block starts";
    EXPECT_TRUE(Has(BlockEvent("TB_Triggered", "AttendVisitorBlock")));
    // Nobody waited at the reception: the tutorial guest is sent.
    GameObject* visitor = GameObject::Find("Visitor");
    // The scene starts this guest inactive and Find passes over inactive objects, so finding it
    // shows that the attend block switched it on.
    ASSERT_NE(visitor, nullptr);
    // Comparing the whole list also shows that no second guest was spawned.
    EXPECT_EQ(spawned, std::vector<GuestController*>{visitor->GetComponent<GuestController>()});
}

// The tent block has to wait for its button here, which gives the test time to place a guest
// before the attend block is triggered.
TEST_F(OnboardingTest, AnUnboughtTentRunsItsStepsAndAGuestAlreadyWaitingIsTheOneToAttend) {
    Load();
    world.StepSeconds(0.2);
    EXPECT_TRUE(TutorialManager::Triggered(Tent));
    EXPECT_TRUE(Has(BlockEvent("TB_Triggered", "BuyTentBlock")));
    EXPECT_FALSE(GameObject::Find("Welcome")) << "the welcome sign hides while the tutorial runs";

    // Must come before the click: finishing the tent block triggers the attend block within the
    // same call, and that block checks for a waiting guest right then.
    GuestController* early = WaitingGuest();
    // No time is stepped after the click, so the checks below also show that the move to the next
    // block happens at once.
    GameObject::Find("Go")->GetComponent<Button>()->onClick().Invoke();
    EXPECT_TRUE(TutorialManager::Finished(Tent));
    EXPECT_TRUE(TutorialManager::Triggered(Attend));
    EXPECT_TRUE(spawned.empty()) << "no second guest comes";
    EXPECT_EQ(GameObject::Find("Visitor"), nullptr) << "the tutorial guest stays out";
    EXPECT_EQ(GameObject::Find("Visiting")->GetComponent<Wadewell::Gameplay::OnboardingVisitorController>()->Visitor(), early)
        << "the visitor holder took the first guest to join";
    // The tap on the guest's balloon is the attend block's one step, so it finishes that block and
    // the camera block follows.
    early->OnBallonClicked();
    EXPECT_TRUE(TutorialManager::Finished(Attend));
    EXPECT_TRUE(TutorialManager::Triggered(CameraKey));
}

// All three flags are saved before the load, so the tutorial has nothing left to run when it
// registers.
TEST_F(OnboardingTest, TheWelcomeSignStaysWhenTheMainTutorialIsDoneAtItsRegistration) {
    Finished(Tent);
    Finished(Attend);
    Finished(CameraKey);
    Load();
    // Gives the remover's coroutine frames in which to see the registration and make its decision.
    world.StepSeconds(0.5);
    // Find returns null for a hidden object, so this has to stop the test before the next line
    // uses the result.
    ASSERT_NE(GameObject::Find("Welcome"), nullptr);
    EXPECT_TRUE(GameObject::Find("Welcome")->activeSelf());
    // Finished blocks are passed over silently: neither a trigger nor a finish event is logged
    // again.
    EXPECT_TRUE(AnalyticsLog::Events().empty());
}
