/*
 * Runs the listener in a small test world: once on scene objects whose zones start locked and
 * unlocked, and once on a bare component with no zone. Handlers are attached before the first
 * step, because Start already raises an event during it.
 */
#include "hotel/zones/ZoneUnlockedListener.h"

#include <gtest/gtest.h>

#include "economy/zones/ZoneData.h"
#include "hotel/zones/HotelController.h"
#include "hotel/zones/ZoneTestSupport.h"
#include "platform/testing/LogCapture.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;

TEST(ZoneUnlockedListenerTest, OneEventAtStartAndOnePerChange) {
    testkit::World world;
    zonetest::BuildInn(world, {{"Main"}, {.name = "North", .unlocked = false}}, "",
                       R"(,{"name":"Gate","components":[{"type":"ZoneUnlockedListener","_targetZone":"Zones/North"}]},
                          {"name":"Open","components":[{"type":"ZoneUnlockedListener","_targetZone":"Zones/Main"}]})");
    zonetest::LoadInn();
    std::vector<std::string> gate, open;
    auto* gateListener = GameObject::Find("Gate")->GetComponent<ZoneUnlockedListener>();
    gateListener->ZoneUnlocked.AddListener([&] { gate.push_back("unlocked"); });
    gateListener->ZoneLocked.AddListener([&] { gate.push_back("locked"); });
    auto* openListener = GameObject::Find("Open")->GetComponent<ZoneUnlockedListener>();
    openListener->ZoneUnlocked.AddListener([&] { open.push_back("unlocked"); });
    openListener->ZoneLocked.AddListener([&] { open.push_back("locked"); });
    world.Step();  // Start
    EXPECT_EQ(gate, std::vector<std::string>{"locked"});
    EXPECT_EQ(open, std::vector<std::string>{"unlocked"});

    // Index 1 is North, the second zone built, which Gate watches. Its handler runs within this
    // call, as no step lies between the change and the check.
    HotelController::Instance()->GetZoneData(1)->SetUnlocked();
    EXPECT_EQ(gate, (std::vector<std::string>{"locked", "unlocked"}));

    // Gone: a later change reaches nobody.
    Object::DestroyImmediate(gateListener->gameObject());
    HotelController::Instance()->GetZoneData(1)->UnlockData().SetUnlocked();
    EXPECT_EQ(gate.size(), 2u);
}

TEST(ZoneUnlockedListenerTest, WithoutATargetZoneItSaysSoAndRaisesNothing) {
    testkit::World world;
    testkit::LogCapture logs;
    // AddComponent reads no scene data, so _targetZone stays empty.
    auto* listener = GameObject::Create("Gate")->AddComponent<ZoneUnlockedListener>();
    int raised = 0;
    listener->ZoneLocked.AddListener([&] { ++raised; });
    listener->ZoneUnlocked.AddListener([&] { ++raised; });
    world.Step();
    // Start returns before it subscribes or calls the handler. Had it gone on, the handler's else
    // branch would have treated the missing zone as locked and raised would be 1.
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(logs.Contains("[ZoneUnlockedListener] Gate has no target zone."));
}
