// The inn's workers in the game scene: the hotel holds them, one receptionist skill watches the main zone,
// the table has a staff station, and a hired member serves there once the eating zone is owned.
#include <gtest/gtest.h>

#include <string>

#include "economy/characters/CharacterData.h"
#include "economy/furniture/FurnitureData.h"
#include "hotel/spawning/GuestSpawner.h"
#include "hotel/staff/StaffHolder.h"
#include "platform/engine/Resources.h"

#include "hotel/guests/VisualContainer.h"
#include "hotel/places/Place.h"
#include "hotel/staff/PlaceStaffServiceController.h"
#include "hotel/staff/ReceptionistSkill.h"
#include "hotel/staff/StaffTeamController.h"
#include "hotel/staff/TuftkinAnimator.h"
#include "hotel/staff/TuftkinController.h"
#include "hotel/staff/WorkerManagerHolder.h"
#include "hotel/staff/WorkersController.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "shell/view/SequenceRunner.h"

using namespace platform;
using Fennmoor::Nookhaven::HotelController;

namespace {

// The game scene, loaded with a fixed seed and two frames played.
struct InnStaffTest : ::testing::Test {
    testkit::World world;
    testkit::LogCapture log;
    void SetUp() override {
        Random::InitState(5);
        ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
        world.Step(2);
    }
};

TEST_F(InnStaffTest, TheHotelHoldsItsWorkersWithOneReceptionistAndTheTableHasAStaffStation) {
    auto* workers = HotelController::Instance()->WorkersController();
    ASSERT_NE(workers, nullptr);
    ASSERT_NE(workers->StaffTeamController(), nullptr);
    // One receptionist in the scene, watching the main zone.
    int receptionists = 0;
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
        for (auto* skill : root->GetComponentsInChildren<Fennmoor::Nookhaven::ReceptionistSkill>(true)) {
            ++receptionists;
            EXPECT_EQ(skill->Zone(), HotelController::Instance()->ZoneManagers()[0].Get());
        }
    EXPECT_EQ(receptionists, 1);

    // The table has a station with two free spots for the staff.
    auto* table = GameObject::Find("Inn/Zone00/Reception/Places/Table")->GetComponent<Wadewell::Place>();
    ASSERT_NE(table, nullptr);
    auto* station = dynamic_cast<Wadewell::Gameplay::PlaceStaffServiceController*>(table->StaffController());
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->Place(), table);
    EXPECT_EQ(station->AvailableCapacity(), 2);
    EXPECT_FALSE(log.ContainsSubstring("[WorkersController]"));
    EXPECT_FALSE(log.ContainsSubstring("[ReceptionistSkill]"));
}

TEST_F(InnStaffTest, AHiredMemberAtTheOpenTableServesAGuestAndGoesBackToRest) {
    Fennmoor::Nookhaven::StaffTeamController* team = HotelController::Instance()->WorkersController()->StaffTeamController();
    // The eating zone opens the table's station; a hire sits there.
    Resources::Load<Fennmoor::Nookhaven::FurnitureData>("Products/Furniture/Zone00_EatingZone")->UnlockData().SetUnlocked();
    auto* wren = Resources::Load<Fennmoor::Nookhaven::CharacterData>("Products/Characters/Staff/Wren");
    team->UnlockStaff(wren);
    world.Step(2);
    Wadewell::Gameplay::StaffHolder* holder = team->FindStaffHolder(wren);
    ASSERT_NE(holder, nullptr);
    auto* table = GameObject::Find("Inn/Zone00/Reception/Places/Table")->GetComponent<Wadewell::Place>();
    EXPECT_EQ(holder->CurrentPlace(), dynamic_cast<Wadewell::Gameplay::PlaceStaffServiceController*>(table->StaffController()));

    for (const char* name : {"Pond", "Bench", "Hammock"})
        GameObject::Find(std::string("Inn/Zone00/Reception/Places/") + name)->GetComponent<Wadewell::Place>()->SetUnlocked(false);
    GameObject::Find("Guests/Spawner")->GetComponent<Wadewell::GuestSpawner>()->OnSpawnCompleted();
    // Each order it serves is one progress step; after each it walks back and rests.
    bool worked = false, rested = false;
    for (int frame = 0; frame < 60 * 120 && !rested; ++frame) {
        world.Step();
        worked = worked || holder->IsWorking();
        rested = worked && !holder->IsWorking();
    }
    EXPECT_TRUE(rested);
    EXPECT_GE(wren->UpgradeData().CurrentProgress(), 1);
    EXPECT_EQ(holder->CurrentPlace(), dynamic_cast<Wadewell::Gameplay::PlaceStaffServiceController*>(table->StaffController()));
    EXPECT_FALSE(log.ContainsSubstring("[AddressablesPool]"));  // the member wears its figure
}

// The reception's two posts, Beatrix's and Pip's: each shows its manager's figure once the manager is hired and
// in use, and the figure's poses follow the skill's phases (running while it executes, asleep while it cools).
TEST_F(InnStaffTest, TheReceptionsManagerPostsShowTheHiredManagersAndTheirPhases) {
    auto* workers = HotelController::Instance()->WorkersController();
    for (const char* name : {"Beatrix", "Pip"}) {
        SCOPED_TRACE(name);
        auto* post = GameObject::Find(std::string("Inn/Zone00/Reception/") + name + "Post")->GetComponent<Fennmoor::Nookhaven::WorkerManagerHolder>();
        ASSERT_NE(post, nullptr);
        auto* manager = Resources::Load<Fennmoor::Nookhaven::CharacterData>(std::string("Products/Characters/Managers/") + name);
        EXPECT_EQ(post->Manager(), manager);
        EXPECT_EQ(post->VisualContainer()->CurrentVisuals(), nullptr);  // not hired yet

        workers->UnlockManager(manager);
        world.Step(2);
        GameObject* shown = post->VisualContainer()->CurrentVisuals();
        ASSERT_NE(shown, nullptr);
        auto* figure = shown->GetComponent<Fennmoor::Nookhaven::TuftkinController>();
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(figure->Animator(), nullptr);
        ASSERT_NE(figure->VisualContainer(), nullptr);
        auto pose = [shown](const char* p) { return shown->transform()->Find(std::string("Poses/") + p)->GetComponent<SequenceRunner>()->State(); };

        workers->StartSkill(manager);
        EXPECT_EQ(pose("Running"), SequenceRunner::PlayState::Playing);
        workers->StopSkill(manager, true);
        EXPECT_EQ(pose("Running"), SequenceRunner::PlayState::Stopped);
        EXPECT_EQ(pose("Sleeping"), SequenceRunner::PlayState::Playing);

        // Out of use, the figure goes.
        manager->SetUsing(false, true);
        world.Step();
        EXPECT_EQ(post->VisualContainer()->CurrentVisuals(), nullptr);
    }
    EXPECT_FALSE(log.ContainsSubstring("[SceneEvent]"));
    EXPECT_FALSE(log.ContainsSubstring("[Sprite]"));
    EXPECT_FALSE(log.ContainsSubstring("[SceneBuilder]"));
}

}  // namespace
