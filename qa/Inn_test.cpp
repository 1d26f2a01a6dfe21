// The inn of the game scene: its zones and receptions as authored, and one guest's whole visit there,
// paid for by a tap on its coin.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "economy/characters/CharacterData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/recipes/RecipeData.h"
#include "platform/render2d/Sprite.h"
#include "hotel/drops/DroppedCurrency.h"
#include "hotel/drops/DropsManager.h"
#include "hotel/guests/GuestController.h"
#include "hotel/places/Place.h"
#include "hotel/reception/ServiceQueue.h"
#include "hotel/spawning/GuestSpawner.h"
#include "hotel/zones/HotelController.h"
#include "hotel/zones/ZoneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render2d/Camera.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "shell/view/PoolManager.h"

using namespace platform;
using Fennmoor::Nookhaven::EconomyManager;
using Fennmoor::Nookhaven::HotelController;

namespace {

TEST(InnTest, TheGameScenesInnHasFourZonesWithReceptionsOfFourAndTheReceptionist) {
    testkit::World world;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    auto& managers = HotelController::Instance()->ZoneManagers();
    ASSERT_EQ(managers.size(), 4u);
    for (size_t i = 0; i < managers.size(); ++i) {
        ASSERT_TRUE(managers[i]) << i;
        ASSERT_NE(managers[i]->ServiceQueue(), nullptr) << i;
        EXPECT_EQ(managers[i]->ServiceQueue()->QueueLimit(), 4u) << i;
        EXPECT_EQ(managers[i]->ZoneData(), HotelController::Instance()->GetZoneData(static_cast<int>(i))) << i;
    }
    ASSERT_NE(managers[0]->ServiceQueue()->Manager(), nullptr);
    EXPECT_EQ(managers[0]->ServiceQueue()->Manager()->Name(), "Beatrix");
    for (const char* name : {"Inn/Gate/ExitDoor", "ExitTerrestrial", "ExitAquatic"}) EXPECT_NE(GameObject::Find(name), nullptr) << name;
}

TEST(InnTest, AGuestSentInVisitsTheMainZonePaysItsFoodBillAndATapOnTheCoinPays) {
    testkit::World world;
    testkit::LogCapture log;
    Random::InitState(3);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    // Only the table is open, so the guest eats there; no other guest or visitor comes to stand over its coin.
    for (const char* name : {"Guests/AutoSpawner", "Guests/Unwanted", "Guests/Special"})
        if (GameObject* visitors = GameObject::Find(name)) visitors->SetActive(false);
    for (const char* name : {"Pond", "Bench", "Hammock"})
        GameObject::Find(std::string("Inn/Zone00/Reception/Places/") + name)->GetComponent<Wadewell::Place>()->SetUnlocked(false);
    auto* spawner = GameObject::Find("Guests/Spawner")->GetComponent<Wadewell::GuestSpawner>();
    Wadewell::GuestController* guest = nullptr;
    auto h = spawner->QuonkSpawned.AddListener([&guest](Wadewell::GuestController* g) { guest = g; });
    spawner->OnSpawnCompleted();
    spawner->QuonkSpawned.RemoveListener(h);
    ASSERT_NE(guest, nullptr);
    // The bill of the meals the receptionist served, as it stands before the guest pays it.
    double bill = 0;
    for (int frame = 0; frame < 60 * 120 && guest->gameObject()->activeSelf(); ++frame) {
        double current = 0;
        for (const auto& recipe : guest->CurrentRecipes())
            if (recipe) current += recipe->UpgradeData().GetCurrentLevelData()->SkillData().Amount();
        bill = std::max(bill, current);
        world.Step();
    }
    ASSERT_FALSE(guest->gameObject()->activeSelf()) << "the guest left the inn within two minutes";
    EXPECT_EQ(guest->VisitedZones().size(), 1u);  // the extra zones are locked

    auto* drops = Wadewell::DropsManager::Instance();
    const auto& coins = drops->GetAllDrops("Zone00pay");
    ASSERT_FALSE(coins.empty());
    // The starting campfire and tent add a coin each: the coin is the food bill and that extra income.
    EXPECT_EQ(EconomyManager::Instance()->CurrentExtraIncome(), 2);
    EXPECT_GT(bill, 0);
    auto* coin = coins.front()->GetComponent<Wadewell::DroppedCurrency>();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Amount(), bill + 2);
    const int dirt = drops->GetDropsCount("Zone00dirt");
    EXPECT_TRUE(dirt == 1 || dirt == 2) << dirt;

    // A finger on the coin, through the camera's view, collects it with its neighbours (the same guest's
    // coins) and pays their worth once the particles land.
    double worth = 0;
    for (const auto& d : coins)
        if (auto* c = d ? d->GetComponent<Wadewell::DroppedCurrency>() : nullptr) worth += c->Amount();
    const double before = EconomyManager::Instance()->SoftCurrency();
    // The guest's dirt lies over its coins: the first tap sweeps it, the next one takes the coins.
    const Vector3 screen = Camera::main()->WorldToScreenPoint(coin->transform()->position());
    for (int tap = 0; tap < 3 && coin->gameObject()->activeSelf(); ++tap) {
        Input::QueueTap({screen.x, screen.y});
        world.Step(2);
    }
    EXPECT_EQ(drops->GetDropsCount("Zone00dirt"), 0);
    // Collected now: back in the pool, which may hand it to the next guest's drop while the coins fly.
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    world.StepSeconds(3);
    EXPECT_EQ(EconomyManager::Instance()->SoftCurrency() - before, worth);
    // The statistics the drops report are kept by the scene's saved-statistics helper.
    EXPECT_FALSE(log.ContainsSubstring("Persistent helper not assigned"));
}

}  // namespace
