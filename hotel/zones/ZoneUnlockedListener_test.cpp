#include "hotel/zones/ZoneUnlockedListener.h"

#include <gtest/gtest.h>

#include "core/patterns/EventBus.h"
#include "hotel/events/ViewEvents.h"
#include "hotel/places/FurnitureSource.h"
#include "hotel/zones/HotelController.h"
#include "hotel/zones/RoomLock.h"
#include "hotel/zones/ZoneDataInclude.h"
#include "hotel/zones/ZoneTestSupport.h"
#include "platform/testing/LogCapture.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Fennmoor::Patterns::EventBus::EventBus;
using Fennmoor::Patterns::EventBus::IEventPublisher;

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
    auto* listener = GameObject::Create("Gate")->AddComponent<ZoneUnlockedListener>();
    int raised = 0;
    listener->ZoneLocked.AddListener([&] { ++raised; });
    listener->ZoneUnlocked.AddListener([&] { ++raised; });
    world.Step();
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(logs.Contains("[ZoneUnlockedListener] Gate has no target zone."));
}

namespace {
std::vector<std::pair<IEventPublisher*, Events::View::OpenFurnitureRequested>> gRequests;
void OnOpenFurniture(IEventPublisher* publisher, const Events::View::OpenFurnitureRequested& m) { gRequests.emplace_back(publisher, m); }
}  // namespace

TEST(RoomLockTest, ATapAsksForTheSourcesFurnitureWithoutASkin) {
    testkit::World world;
    testkit::LogCapture logs;
    gRequests.clear();
    world.AddAsset("Scenes/Room", R"({"objects":[
        {"name":"Table","components":[{"type":"FurnitureSource"}]},
        {"name":"Chair","components":[{"type":"FurnitureSource","_useSource":true,"_source":"Table"}]},
        {"name":"Lock","components":[{"type":"RoomLock","_source":"Chair"}]},
        {"name":"Loose","components":[{"type":"RoomLock"}]},
        {"name":"Ring1","components":[{"type":"FurnitureSource","_useSource":true,"_source":"Ring2"}]},
        {"name":"Ring2","components":[{"type":"FurnitureSource","_useSource":true,"_source":"Ring1"}]}]})");
    SceneManager::LoadSceneNow("Room");
    EventBus::Instance().SubscribeListener<Events::View::OpenFurnitureRequested>(&OnOpenFurniture);
    auto* lock = GameObject::Find("Lock")->GetComponent<RoomLock>();
    ASSERT_TRUE(ComponentRegistry::InvokeMethod(*lock, "OnLockClicked", {}));  // as the tap binds it
    ASSERT_EQ(gRequests.size(), 1u);
    EXPECT_EQ(gRequests[0].first, static_cast<IEventPublisher*>(lock));
    EXPECT_EQ(gRequests[0].second.Furniture, GameObject::Find("Table")->GetComponent<Gameplay::FurnitureSource>()->FurnitureData());
    EXPECT_EQ(gRequests[0].second.Skin, nullptr);
    EXPECT_FALSE(lock->IsTouchOverSceneObject());

    // A lock without a source says so and asks for nothing.
    GameObject::Find("Loose")->GetComponent<RoomLock>()->OnLockClicked();
    EXPECT_EQ(gRequests.size(), 1u);
    EXPECT_TRUE(logs.Contains("[RoomLock] Loose names no furniture source."));
    EventBus::Instance().UnsubscribeListener<Events::View::OpenFurnitureRequested>(&OnOpenFurniture);

    // Sources that lead back to themselves end with none.
    EXPECT_EQ(GameObject::Find("Ring1")->GetComponent<Gameplay::FurnitureSource>()->FurnitureData(), nullptr);
    EXPECT_TRUE(logs.Contains("[FurnitureSource] The sources of Ring1 lead back to themselves."));
}
