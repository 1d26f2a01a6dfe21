// The inn's workers in the game scene: the hotel holds them, one receptionist skill watches the main zone,
// and the table has a staff station.
#include <gtest/gtest.h>

#include "hotel/places/Place.h"
#include "hotel/staff/PlaceStaffServiceController.h"
#include "hotel/staff/ReceptionistSkill.h"
#include "hotel/staff/StaffTeamController.h"
#include "hotel/staff/WorkersController.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using Fennmoor::Nookhaven::HotelController;

namespace {

TEST(InnStaffTest, TheHotelHoldsItsWorkersWithOneReceptionistAndTheTableHasAStaffStation) {
    testkit::World world;
    testkit::LogCapture log;
    Random::InitState(5);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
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

}  // namespace
