// The special visitors of the game scene: the unwanted raccoon comes for the guests busy at the main
// zone's places and scares one out of the inn.
#include <gtest/gtest.h>

#include "progression/tutorial/TutorialTestSupport.h"

#include "economy/characters/SpecialGuestData.h"
#include "hotel/guests/GuestController.h"
#include "hotel/spawning/GuestSpawner.h"
#include "hotel/spawning/GuestsController.h"
#include "hotel/special/SpecialGuestController.h"
#include "hotel/special/SpecialGuestsController.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Random.h"
#include "platform/testing/World.h"

using namespace platform;
using Fennmoor::Nookhaven::HotelController;

TEST(InnVisitorsTest, TheRaccoonComesForTheGuestsAtTheMainZonesPlacesAndScaresOneOut) {
    testkit::World world;
    Random::InitState(3);
    tutorialtest::StoreTutorialFinished();  // a returning player: the first tutorial is behind them
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    auto* unwanted = HotelController::Instance()->GuestsController()->UnwantedGuests();
    ASSERT_NE(unwanted, nullptr);
    ASSERT_NE(unwanted->GetInfo("Raccoon"), nullptr);
    ASSERT_NE(HotelController::Instance()->GuestsController()->SpecialGuests(), nullptr);
    auto* spawner = GameObject::Find("Guests/Spawner")->GetComponent<Wadewell::GuestSpawner>();
    for (int i = 0; i < 3; ++i) spawner->OnSpawnCompleted();

    // The raccoon comes by itself once someone is busy at a place, and scares a busy guest away.
    Wadewell::SpecialGuestController* raccoon = nullptr;
    bool scared = false;
    for (int frame = 0; frame < 60 * 600 && !scared; ++frame) {
        world.Step();
        if (!raccoon) raccoon = unwanted->CurrentSpecial();
        for (auto* g : Engine::Get().FindObjectsOfType<Wadewell::GuestController>()) scared = scared || (g->gameObject()->activeSelf() && g->IsScared());
    }
    ASSERT_NE(raccoon, nullptr) << "no raccoon came in ten minutes";
    EXPECT_TRUE(scared) << "the raccoon scared nobody";
}
