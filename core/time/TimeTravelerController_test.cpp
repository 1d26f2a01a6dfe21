/*
 * Drives the rollback marker with a settable clock and two saved variables, one for the marker
 * text and one for the last date. Tests plant a saved date or move the clock, then enable the
 * component and read the result through Mark and SaveManager.
 */
#include "core/time/TimeTravelerController.h"

#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Brackenfold::TimeManager;
using Brackenfold::VuvodFramework::SaveManager;

namespace {

constexpr const char* kMark = "7d1e0c52-5b43-4c8e-9f0a-6a1d2e3f4a01";
constexpr const char* kLastDate = "7d1e0c52-5b43-4c8e-9f0a-6a1d2e3f4a02";

struct MarkerFixture : ::testing::Test {
    testkit::World world;
    MarkerFixture() {
        // Declares both variables under the GUIDs the component is given; the date's default is
        // the minimum date, which OnEnable does not treat as an earlier run.
        world.AddAsset("SaveManager/CollectionsNew", std::string(R"({"type": "SaveController",
            "Collections": {"Collections": [{"nameCollection": "System"}]}, "Variables": [
            {"idVariable": ")") + kMark + R"(", "nameVariable": "TimeTravel", "nameCollection": "System", "idType": 2, "defaultValue": ""},
            {"idVariable": ")" + kLastDate + R"(", "nameVariable": "LastRun", "nameCollection": "System", "idType": 4, "defaultValue": "0001-01-01 00:00:00.0000000"}]})");
        world.clock().SetUtc(DateTime(2024, 6, 1, 12, 0));
    }
    // A marker component as scene data gives it: fields first, then it comes to life.
    TimeTravelerController* Enable(bool withGuids = true) {
        GameObject* go = GameObject::Create("Marker");
        // While the object is inactive, OnEnable waits; on an active one it would run before the
        // GUIDs are set and return early.
        go->SetActive(false);
        auto* marker = go->AddComponent<TimeTravelerController>();
        if (withGuids) {
            marker->markGuid = kMark;
            marker->lastDateGuid = kLastDate;
        }
        go->SetActive(true);
        return marker;
    }
};

TEST_F(MarkerFixture, AFirstRunMarksNothingAndRemembersTheDeviceTime) {
    testkit::LogCapture log;
    Enable();
    EXPECT_TRUE(log.Contains("Marker - CompareDates"));
    EXPECT_EQ(TimeTravelerController::Mark(), "");
    // The component stores local time, so this equality needs a test clock without a UTC offset.
    EXPECT_EQ(SaveManager::GetPersistentVariable<DateTime>(kLastDate, DateTime()), DateTime(2024, 6, 1, 12, 0));
}

TEST_F(MarkerFixture, AClockSetBackSinceTheLastRunAddsAStar) {
    // Two days ahead of the fixture's clock, so enabling the marker sees time going backwards.
    SaveManager::SetPersistentVariable(kLastDate, DateTime(2024, 6, 3));
    TimeTravelerController* marker = Enable();
    EXPECT_EQ(TimeTravelerController::Mark(), "-(1)*");
    EXPECT_EQ(SaveManager::GetPersistentVariable<std::string>(kMark, std::string()), "*");

    // Enabled again after the device went back once more.
    world.clock().SetUtc(DateTime(2024, 5, 1));
    // Toggling runs OnEnable again on the same instance. The first enable saved 1 June, so 1 May
    // counts as a second rollback.
    marker->SetEnabled(false);
    marker->SetEnabled(true);
    EXPECT_EQ(TimeTravelerController::Mark(), "-(2)*");

    // Forward in time adds nothing.
    world.clock().SetUtc(DateTime(2024, 7, 1));
    // The saved date is now 1 May, not the planted 3 June, and 1 July lies after it.
    marker->SetEnabled(false);
    marker->SetEnabled(true);
    EXPECT_EQ(TimeTravelerController::Mark(), "-(2)*");
}

TEST_F(MarkerFixture, WithoutGuidsOrWithoutAMarkerThereIsNoMark) {
    EXPECT_EQ(TimeTravelerController::Mark(), "");
    SaveManager::SetPersistentVariable(kLastDate, DateTime(2024, 6, 3));
    Enable(false);
    EXPECT_EQ(TimeTravelerController::Mark(), "");
    // The planted date survives, which shows that OnEnable returned before saving anything.
    EXPECT_EQ(SaveManager::GetPersistentVariable<DateTime>(kLastDate, DateTime()), DateTime(2024, 6, 3));
}

TEST_F(MarkerFixture, ASecondMarkerRemovesItself) {
    TimeTravelerController* first = Enable();
    GameObject* second = GameObject::Create("Second");
    // The object is active, so Awake runs during AddComponent and the duplicate is gone before the
    // next line looks for it.
    second->AddComponent<TimeTravelerController>();
    EXPECT_EQ(second->GetComponent<TimeTravelerController>(), nullptr);
    EXPECT_EQ(TimeTravelerController::Instance(), first);
    // Destroying the owner runs the component's OnDestroy, which empties the registration.
    Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(TimeTravelerController::Instance(), nullptr);
}

}  // namespace
