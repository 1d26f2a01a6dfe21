#include "app/HeadlessPlayer.h"

#include <gtest/gtest.h>

#include "progression/tutorial/TutorialTestSupport.h"

#include "economy/characters/CharacterData.h"
#include "economy/characters/SpecialGuestData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureData.h"
#include "hotel/drops/Drop.h"
#include "hotel/drops/DropsManager.h"
#include "hotel/special/SpecialGuestController.h"
#include "hotel/staff/StaffTeamController.h"
#include "hotel/staff/WorkersController.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render2d/VirtualCamera.h"
#include "platform/testing/World.h"
#include "platform/ui/Selectable.h"
#include "progression/guide/TaskData.h"
#include "progression/guide/TodoGuideSystem.h"
#include "platform/testing/LogCapture.h"
#include "shell/view/PoolManager.h"

using namespace platform;
using Fennmoor::Nookhaven::EconomyManager;

// In the game scene, zoomed in, the player drags the view to a coin out of it and taps it.
TEST(HeadlessPlayerTest, DragsTheViewToACoinOutOfItAndTapsIt) {
    testkit::World world;
    nookhaven::HeadlessPlayer::Install({});
    tutorialtest::StoreTutorialFinished();  // a player past the main tutorial
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    GameObject::Find("CameraRig/VirtualCamera")->GetComponent<VirtualCamera>()->lens.OrthographicSize = 4.5f;
    world.Step(2);
    // An empty wallet, so that the player buys nothing meanwhile.
    EconomyManager::Instance()->AddCurrency(-EconomyManager::Instance()->SoftCurrency(), Fennmoor::Nookhaven::CurrencyType::SoftCurrency);
    Wadewell::Drop* coin = Wadewell::DropsManager::Instance()->DropPayment(7, {6, 14}, GameObject::Find("Inn/Zone00"));
    ASSERT_NE(coin, nullptr);
    const double before = EconomyManager::Instance()->SoftCurrency();
    for (int frame = 0; frame < 60 * 20 && coin->gameObject()->activeSelf(); ++frame) world.Step();
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    world.StepSeconds(3);
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency() - before, 7);
}

// In the game scene, a raccoon that comes is tapped away by the player before its time is up.
TEST(HeadlessPlayerTest, TapsARaccoonAwayBeforeItsTimeIsUp) {
    testkit::World world;
    nookhaven::HeadlessPlayer::Install({});
    tutorialtest::StoreTutorialFinished();  // a player past the main tutorial
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    auto* data = Resources::Load<Fennmoor::Nookhaven::SpecialGuestData>("Products/Characters/Special/Raccoon");
    ASSERT_NE(data, nullptr);
    GameObjectTemplate* prefab = data->GuestHolderPrefab();
    ASSERT_NE(prefab, nullptr);
    auto* raccoon = PoolManager::Instance()->GetRecycledObject(prefab->Name(), prefab, nullptr)->GetComponent<Wadewell::SpecialGuestController>();
    ASSERT_NE(raccoon, nullptr);
    raccoon->LoadData(data);
    for (int frame = 0; frame < 60 && !raccoon->Visuals(); ++frame) world.Step();
    raccoon->Initialize(nullptr);
    for (int frame = 0; frame < 60 * 30 && raccoon->gameObject()->activeSelf(); ++frame) world.Step();
    EXPECT_FALSE(raccoon->gameObject()->activeSelf());
    EXPECT_FALSE(raccoon->TimeExceeded());
    EXPECT_EQ(raccoon->CurrentHits(), data->HitsToLeave());
    world.StepSeconds(0.2);  // the player looks over the visitors ten times a second
    EXPECT_EQ(nookhaven::HeadlessPlayer::InnSoFar().specialVisitors, 1);
    EXPECT_EQ(nookhaven::HeadlessPlayer::InnSoFar().visitorsRepelled, 1);
}

// In the game scene, the player first puts the manager and the staff member it owns to work, then buys only
// what the wallet covers: the eating zone at 100 coins (with its reputation), a staff member at 15 gems.
TEST(HeadlessPlayerTest, PutsItsOwnWorkersToWorkAndBuysOnlyWhatItCanAfford) {
    using namespace Fennmoor::Nookhaven;
    testkit::World world;
    nookhaven::HeadlessPlayer::Install({});
    tutorialtest::StoreTutorialFinished();  // a player past the main tutorial
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    // No guests, so no coins but the ones put in the wallet here.
    GameObject::Find("Guests/AutoSpawner")->SetActive(false);
    EconomyManager* economy = EconomyManager::Instance();
    StaffTeamController* team = HotelController::Instance()->WorkersController()->StaffTeamController();
    auto* beatrix = Resources::Load<CharacterData>("Products/Characters/Managers/Beatrix");
    auto* eatingZone = Resources::Load<FurnitureData>("Products/Furniture/Zone00_EatingZone");
    economy->AddCurrency(99 - economy->SoftCurrency(), CurrencyType::SoftCurrency);
    economy->AddCurrency(14 - economy->HardCurrency(), CurrencyType::HardCurrency);
    const double reputation = economy->Reputation();

    world.StepSeconds(4);
    EXPECT_TRUE(beatrix->UseData().IsInUse());
    ASSERT_EQ(team->GetActiveStaffCount(), 1);
    EXPECT_EQ(team->ActiveStaff()[0]->UnlockData().InventoryItemName(), "Wren");
    EXPECT_FALSE(eatingZone->UnlockData().IsUnlocked());  // a coin short
    EXPECT_EQ(economy->HardCurrency(), 14);                // a gem short

    const double coins = economy->SoftCurrency();
    economy->AddCurrency(1, CurrencyType::SoftCurrency);
    world.StepSeconds(4);
    EXPECT_TRUE(eatingZone->UnlockData().IsUnlocked());
    EXPECT_EQ(economy->SoftCurrency(), coins + 1 - 100);
    EXPECT_EQ(economy->Reputation(), reputation + 8);
    EXPECT_EQ(team->GetActiveStaffCount(), 1);

    // The eating zone's reputation brought a level-up; its popup is closed here, as the start-up never finished.
    if (auto* claim = GameObject::Find("Vuvod/Popups/LevelUpPopUp/Panel/ClaimButton"); claim && claim->activeInHierarchy())
        claim->GetComponent<Button>()->Press();
    world.StepSeconds(2);
    economy->AddCurrency(15 - economy->HardCurrency(), CurrencyType::HardCurrency);
    world.StepSeconds(8);
    EXPECT_EQ(team->GetActiveStaffCount(), 2);
    EXPECT_EQ(economy->HardCurrency(), 0);
    EXPECT_EQ(nookhaven::HeadlessPlayer::InnSoFar().managersAtWork, 1);
    EXPECT_EQ(nookhaven::HeadlessPlayer::InnSoFar().productsBought, 1);
    EXPECT_EQ(nookhaven::HeadlessPlayer::InnSoFar().staffHired, 2);
}

// The guide's first task is to invite guests: the player taps the HUD's invite bar (its taps land: none is pressed
// directly), three full bars bring three guests, and the task is claimed through the guide's screens.
TEST(HeadlessPlayerTest, FollowsTheGuidesFirstTaskWithTheInviteBarAndClaimsIt) {
    testkit::World world;
    testkit::LogCapture log;
    nookhaven::HeadlessPlayer::Install({});
    tutorialtest::StoreTutorialFinished();  // a player past the main tutorial
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    GameObject::Find("Guests/AutoSpawner")->SetActive(false);  // the guests that come are the invited ones
    Preferences::SetInt("MySessions", 2);                       // the start-up has counted the session
    auto* guide = Fennmoor::Nookhaven::Guide::TodoGuideSystem::Instance();
    ASSERT_NE(guide, nullptr);
    ASSERT_FALSE(guide->Tasks().empty());
    auto* first = guide->Tasks().front();
    ASSERT_EQ(first->TaskName(), "Task01_InviteGuests");
    for (int second = 0; second < 120 && !first->IsClaimed(); ++second) world.StepSeconds(1);
    EXPECT_TRUE(first->IsClaimed()) << "three guests invited (the spawner is off) and the task claimed";
    EXPECT_FALSE(log.ContainsSubstring("did not land")) << "the invite bar's taps reach it";
}
