/*
 * Runs the kitchen and plate components in a simulated world built from test assets. Start
 * prepares the Kitchen, loads the hotel scene and steps once; the tests then draw dishes, unlock
 * recipes, move the clock or publish request messages, and compare recipes, sales, prices, guests
 * and balloons. The plate test loads its own small scene instead. Captured log text proves the
 * paths that end in a message, and fixed seeds make the counted draws repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/patterns/EventBus.h"
#include "hotel/food/FoodRenderer.h"
#include "hotel/food/FoodServiceController.h"
#include "hotel/food/IServiceRequestView.h"
#include "hotel/food/KitchenTestSupport.h"
#include "hotel/guests/GuestController.h"
#include "hotel/spawning/GuestsController.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/GameObject.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "shell/view/PoolManager.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Fennmoor::Patterns::EventBus::EventBus;
using Fennmoor::Patterns::EventBus::IEventPublisher;
using kitchentest::Kitchen;

namespace {

// The balloon's view as the food service sees it.
class RequestViewDouble : public Behaviour, public IServiceRequestView {
public:
    void SetGuest(Wadewell::GuestController* value) override { guest = value; }
    Ref<Wadewell::GuestController> guest;
};
NH_REGISTER_COMPONENT_AS(RequestViewDouble, "RequestViewDouble");

// Keeps the balloons the food service reports.
class CreatedListener : public Behaviour {
public:
    // Copies are kept, since the service erases its own record when a request ends.
    void OnCreated(IEventPublisher*, const ServiceRequestCreated& message) { created.push_back(message.PendingService); }
    std::vector<PendingService> created;
};

// The leading comma is needed because Kitchen pastes this text straight after the service's type
// field.
const std::string kFood = R"(,"_defaultFood":"Food/Bread","_requestBalloonPrefab":"Prefabs/Balloon")";

struct FoodServiceTest : ::testing::Test {
    testkit::World world;
    testkit::LogCapture log;

    FoodServiceController* Food() { return HotelController::Instance()->FoodServiceController(); }
    // A zone that never offered anything gives an empty vector here, so tests that care about null
    // call AvailableRecipes directly.
    std::vector<RecipeData*> Offer(const std::string& zone) {
        std::vector<RecipeData*> out;
        if (auto* list = Food()->AvailableRecipes(Kitchen::Zone(zone)))
            for (const auto& r : *list) out.push_back(r.Get());
        return out;
    }
    // The balloon template must be added before Load, as the scene's service refers to it by path.
    // The step then lets the service run up to its 3-second wait, so recipes are listed but no
    // guest is unlocked yet.
    void Start(const std::vector<std::string>& unlocked, const std::string& food = kFood) {
        Kitchen kitchen(world, unlocked, food);
        world.AddAsset("Prefabs/Balloon", R"({"type":"Template","root":{"name":"Balloon","components":[{"type":"RequestViewDouble"}]}})");
        Kitchen::Load();
        world.Step();
    }
};

TEST_F(FoodServiceTest, AZoneServesOnlyItsUnlockedRecipesAndEveryDrawIsASale) {
    Random::InitState(7);
    Start({"Food/Pie"});
    RecipeData* pie = Kitchen::Recipe("Pie");
    EXPECT_EQ(Offer("Meadow"), std::vector<RecipeData*>{pie});
    EXPECT_EQ(Food()->AvailableRecipes(Kitchen::Zone("River")), nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Food()->GetFoodRecipe(Kitchen::Zone("Meadow")), pie);
    EXPECT_EQ(pie->NumOfSales(), 5);

    // Unlocking a second recipe puts it on offer at once.
    Kitchen::Unlock("Food/Tea");
    EXPECT_EQ(Offer("Meadow"), (std::vector<RecipeData*>{pie, Kitchen::Recipe("Tea")}));
    std::set<RecipeData*> served;
    // Forty draws from two dishes are enough for both to turn up, and with the five before them
    // make the 45 sales below.
    for (int i = 0; i < 40; ++i) served.insert(Food()->GetFoodRecipe(Kitchen::Zone("Meadow")));
    EXPECT_EQ(served, (std::set<RecipeData*>{pie, Kitchen::Recipe("Tea")}));
    EXPECT_EQ(pie->NumOfSales() + Kitchen::Recipe("Tea")->NumOfSales(), 45);

    // A zone with nothing on offer serves the default food, which counts its sales too.
    EXPECT_EQ(Food()->GetFoodRecipe(Kitchen::Zone("River")), Kitchen::Recipe("Bread"));
    // Cave reaches the default food by another way than River: River has a catalog whose one
    // recipe, Fish, is still locked, while Cave has no catalog at all.
    EXPECT_EQ(Food()->GetFoodRecipe(Kitchen::Zone("Cave")), Kitchen::Recipe("Bread"));
    EXPECT_EQ(Kitchen::Recipe("Bread")->NumOfSales(), 2);
}

TEST_F(FoodServiceTest, WithoutADefaultFoodAZoneWithNothingOnOfferServesNothing) {
    Start({}, "");
    EXPECT_EQ(Food()->GetFoodRecipe(Kitchen::Zone("Meadow")), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("no default food is set"));
    EXPECT_EQ(Food()->GetCafeFood(), nullptr);
}

TEST_F(FoodServiceTest, OnlyAnUnlockPutsARecipeOnOfferAndADestroyedServiceHearsNoMore) {
    Start({});
    RecipeData* tea = Kitchen::Recipe("Tea");
    // Only the handler's own check of the lock keeps Tea off the list here.
    tea->RecipeUnlocked.Raise(tea);  // told again while still locked
    EXPECT_EQ(Food()->AvailableRecipes(Kitchen::Zone("Meadow")), nullptr);

    // The handler holds a pointer to the service, so a subscription that outlived it would run on
    // a destroyed object at the unlock below.
    Object::Destroy(Food());
    world.Step();
    Kitchen::Unlock("Food/Tea");  // the gone service must not be called
    EXPECT_TRUE(tea->UnlockData().IsUnlocked());
}

TEST_F(FoodServiceTest, PricesOfAZone) {
    Start({});
    FoodServiceController* food = Food();
    ZoneData* meadow = Kitchen::Zone("Meadow");
    ZoneData* river = Kitchen::Zone("River");
    // AddAvailableFood does not look at the lock, so prices can be tested with nothing unlocked.
    food->AddAvailableFood(Kitchen::Recipe("Soup"), meadow);  // 2
    food->AddAvailableFood(Kitchen::Recipe("Pie"), meadow);   // 3
    food->AddAvailableFood(Kitchen::Recipe("Pie"), meadow);   // listed once
    food->AddAvailableFood(Kitchen::Recipe("Pie"), river);    // 3
    food->AddAvailableFood(Kitchen::Recipe("Tea"), river);    // 4
    EXPECT_EQ(Offer("Meadow").size(), 2u);
    // A Pie listed twice would give 8 / 3, about 2.67, and round to 3, so this checks the
    // duplicate rule as well as the rounding.
    EXPECT_EQ(food->GetAverageFoodServicePrice(meadow), 2) << "2.5 rounds to even";
    EXPECT_EQ(food->GetAverageFoodServicePrice(river), 4) << "3.5 rounds to even";
    EXPECT_EQ(food->GetTopFoodServicePrice(meadow), 3);
    EXPECT_EQ(food->GetTopFoodServicePrice(river), 4);
    EXPECT_EQ(food->GetAverageFoodServicePrice(Kitchen::Zone("Cave")), 0);
    EXPECT_EQ(food->GetTopFoodServicePrice(Kitchen::Zone("Cave")), 0);
}

TEST_F(FoodServiceTest, OnceEveryRecipeToBuyIsOwnedEachStartUnlocksOneRegularGuest) {
    // Soup and Fish are their zones' own unlock recipes: they do not count as left to buy.
    Start({"Food/Pie", "Food/Tea"});
    EXPECT_EQ(Food()->GetRemainingFoodToUnlock(), 0);
    GuestsController* guests = HotelController::Instance()->GuestsController();
    EXPECT_EQ(guests->RemainingGuestsToUnlock(), 2) << "the premium owl is not counted";
    // Advancing 2.9 s and then 0.2 s more, 3.1 s in all, puts the checks on either side of the
    // 3-second wait.
    world.Advance(TimeSpan::FromSeconds(2.9));
    EXPECT_EQ(guests->RemainingGuestsToUnlock(), 2);
    world.Advance(TimeSpan::FromSeconds(0.2));
    EXPECT_EQ(guests->RemainingGuestsToUnlock(), 1) << "the balance runs 3 s after start";
    // Unequal flags mean exactly one of Fox and Cat was unlocked; which one is up to the draw.
    EXPECT_TRUE(Kitchen::Guest("Fox")->UnlockData().IsUnlocked() != Kitchen::Guest("Cat")->UnlockData().IsUnlocked());

    Food()->AdjustGuestsFoodBalance();  // the next start
    EXPECT_EQ(guests->RemainingGuestsToUnlock(), 0);
    EXPECT_FALSE(Kitchen::Guest("Owl")->UnlockData().IsUnlocked());
    // With 0 guests left the service stops at its first condition and does not ask the guests
    // controller for an unlock.
    Food()->AdjustGuestsFoodBalance();
    EXPECT_FALSE(log.ContainsSubstring("No more guests to unlock")) << "nothing left: nothing asked";
}

TEST_F(FoodServiceTest, ARecipeLeftToBuyKeepsTheGuestsLocked) {
    Start({"Food/Pie"});
    EXPECT_EQ(Food()->GetRemainingFoodToUnlock(), 1);
    world.Advance(TimeSpan::FromSeconds(4));
    EXPECT_EQ(HotelController::Instance()->GuestsController()->RemainingGuestsToUnlock(), 2);
}

TEST_F(FoodServiceTest, ARequestShowsOneBalloonPerGuestUntilItIsAnswered) {
    Start({});
    auto* guest = GameObject::Create("Guest")->AddComponent<Wadewell::GuestController>();
    guest->transform()->SetPosition({2, 3, 0});
    auto* listener = GameObject::Create("Listener")->AddComponent<CreatedListener>();
    EventBus::Instance().SubscribeListener<ServiceRequestCreated>(listener, &CreatedListener::OnCreated);
    std::vector<PendingService>& created = listener->created;

    EventBus::Instance().PublishEvent(nullptr, ServiceRequested(guest));
    // This pointer leads into the service's list, so it is not used after the second request; the
    // balloon pointer is taken out for the later checks.
    const PendingService* open = Food()->FindPendingService(guest);
    ASSERT_NE(open, nullptr);
    GameObject* balloon = open->Balloon.Get();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->transform()->position(), Vector3(2, 3 + FoodServiceController::BalloonOffset, 0));
    EXPECT_EQ(balloon->GetComponent<RequestViewDouble>()->guest.Get(), guest);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].Balloon.Get(), balloon);
    EXPECT_EQ(created[0].ServiceRequested.Guest, guest);

    // A second request replaces the first: the old balloon goes back to the pool first.
    EventBus::Instance().PublishEvent(nullptr, ServiceRequested(guest));
    EXPECT_TRUE(log.ContainsSubstring("asked for service again"));
    EXPECT_EQ(created.size(), 2u);
    ASSERT_NE(Food()->FindPendingService(guest), nullptr);
    // Dismissing the first request makes one balloon idle and the second request takes it again,
    // giving 0. Taking before returning would leave 1.
    EXPECT_EQ(PoolManager::Instance()->IdleCount(FoodServiceController::PoolName), 0) << "the idle balloon was shown again";

    EventBus::Instance().PublishEvent(nullptr, ServiceCancelled(guest));
    EXPECT_EQ(Food()->FindPendingService(guest), nullptr);
    EXPECT_EQ(PoolManager::Instance()->IdleCount(FoodServiceController::PoolName), 1);
    EventBus::Instance().PublishEvent(nullptr, ServiceFulfilled(guest));  // nothing open: nothing happens
    EXPECT_EQ(PoolManager::Instance()->IdleCount(FoodServiceController::PoolName), 1);
}

TEST_F(FoodServiceTest, APlateShowsANewRandomSpriteEachTimeItIsEnabled) {
    for (int i = 0; i < 3; ++i) world.AddAsset("Sprites/Dish" + std::to_string(i), R"({"type":"Sprite","rect":[0,0,8,8]})");
    // Empty has no sprite list, so enabling it at load logs the message checked at the end.
    world.AddAsset("Scenes/Plate", R"({"objects":[{"name":"Plate","components":[{"type":"SpriteRenderer"},
        {"type":"FoodRenderer","_foodRenderer":".","_foodSprites":["Sprites/Dish0","Sprites/Dish1","Sprites/Dish2"]}]},
        {"name":"Empty","components":[{"type":"SpriteRenderer"},{"type":"FoodRenderer","_foodRenderer":"."}]}]})");
    // Seeding comes before the load because loading already enables the plate and makes the first
    // draw.
    Random::InitState(3);
    SceneManager::LoadSceneNow("Plate");
    GameObject* plate = GameObject::Find("Plate");
    auto* renderer = plate->GetComponent<SpriteRenderer>();
    std::set<Sprite*> shown;
    // Each round records the sprite on show before toggling, so the first is the one from the
    // load. A given dish is missing from 30 fair draws with chance (2/3)^30, about 5 in a million.
    for (int i = 0; i < 30; ++i) {
        ASSERT_NE(renderer->sprite(), nullptr);
        shown.insert(renderer->sprite());
        plate->SetActive(false);
        plate->SetActive(true);
    }
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_TRUE(log.ContainsSubstring("has no food sprites to show"));
}

}  // namespace
