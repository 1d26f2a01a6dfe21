// The game scene's kitchen and guest catalogs: the hotel holds both controllers, the economy reaches the
// guests controller through its port, the zones offer their owned recipes, and the automatic spawner sends
// guests by itself.
#include <gtest/gtest.h>

#include "progression/tutorial/TutorialTestSupport.h"

#include "economy/recipes/IGuestsController.h"
#include "economy/recipes/RecipeData.h"
#include "hotel/food/FoodServiceController.h"
#include "hotel/guests/GuestController.h"
#include "hotel/spawning/GuestSpawner.h"
#include "hotel/spawning/GuestsController.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Random.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;

namespace {

TEST(InnFoodTest, TheHotelHoldsItsKitchenAndGuestsAndGuestsArriveByThemselves) {
    testkit::World world;
    Random::InitState(5);
    tutorialtest::StoreTutorialFinished();  // a returning player: the first tutorial is behind them
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    HotelController* hotel = HotelController::Instance();
    ASSERT_NE(hotel->GuestsController(), nullptr);
    ASSERT_NE(hotel->FoodServiceController(), nullptr);
    EXPECT_EQ(IGuestsController::Current(), hotel->GuestsController());
    EXPECT_TRUE(hotel->GuestsController()->IsInitialized());
    EXPECT_FALSE(hotel->GuestsController()->UnlockedGuests().empty());

    // Every recipe a zone offers is one the player owns, and a served dish is one sale.
    ZoneData* main = hotel->GetZoneData(0);
    if (const auto* offer = hotel->FoodServiceController()->AvailableRecipes(main)) {
        for (const auto& recipe : *offer) EXPECT_TRUE(recipe->UnlockData().IsUnlocked());
    }
    RecipeData* dish = hotel->FoodServiceController()->GetFoodRecipe(main);
    ASSERT_NE(dish, nullptr);
    EXPECT_EQ(dish->NumOfSales(), 1) << "a fresh save has sold nothing before";

    int sent = 0;
    auto* spawner = GameObject::Find("Guests/Spawner")->GetComponent<Wadewell::GuestSpawner>();
    spawner->QuonkSpawned.AddListener([&sent](Wadewell::GuestController*) { ++sent; });
    world.Advance(TimeSpan::FromSeconds(130), 0.25);
    EXPECT_GT(sent, 0) << "the automatic spawner sends guests with nothing scripted";
}

}  // namespace
