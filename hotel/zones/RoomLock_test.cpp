/*
 * Follows a tap on a lock from the method's registered name to the request that arrives on the
 * event bus, and covers a lock without a source and furniture sources that form a ring.
 */
#include "hotel/zones/RoomLock.h"

#include <gtest/gtest.h>

#include "core/patterns/EventBus.h"
#include "economy/furniture/FurnitureData.h"
#include "hotel/events/ViewEvents.h"
#include "hotel/places/FurnitureSource.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Fennmoor::Patterns::EventBus::EventBus;
using Fennmoor::Patterns::EventBus::IEventPublisher;

namespace {
// Global because the listener is a free function, which lets subscribing and unsubscribing name
// the same pointer. The test clears it before use.
std::vector<std::pair<IEventPublisher*, Events::View::OpenFurnitureRequested>> gRequests;
void OnOpenFurniture(IEventPublisher* publisher, const Events::View::OpenFurnitureRequested& m) { gRequests.emplace_back(publisher, m); }
}  // namespace

TEST(RoomLockTest, ATapAsksForTheSourcesFurnitureWithoutASkin) {
    testkit::World world;
    testkit::LogCapture logs;
    gRequests.clear();
    world.AddAsset("Furniture/Table", R"({"type":"FurnitureData"})");
    world.AddAsset("Furniture/Chair", R"({"type":"FurnitureData"})");
    // Chair has furniture of its own but takes Table as its source, so the request must carry the
    // table; Ring1 and Ring2 name each other.
    world.AddAsset("Scenes/Room", R"({"objects":[
        {"name":"Table","components":[{"type":"FurnitureSource","_furnitureData":"Furniture/Table"}]},
        {"name":"Chair","components":[{"type":"FurnitureSource","_useSource":true,"_source":"Table",
            "_furnitureData":"Furniture/Chair"}]},
        {"name":"Lock","components":[{"type":"RoomLock","_source":"Chair"}]},
        {"name":"Loose","components":[{"type":"RoomLock"}]},
        {"name":"Ring1","components":[{"type":"FurnitureSource","_useSource":true,"_source":"Ring2"}]},
        {"name":"Ring2","components":[{"type":"FurnitureSource","_useSource":true,"_source":"Ring1"}]}]})");
    SceneManager::LoadSceneNow("Room");
    EventBus::Instance().SubscribeListener<Events::View::OpenFurnitureRequested>(&OnOpenFurniture);
    auto* lock = GameObject::Find("Lock")->GetComponent<RoomLock>();
    // Invoking by name checks the registration as well as the method.
    ASSERT_TRUE(ComponentRegistry::InvokeMethod(*lock, "OnLockClicked", {}));  // as the tap binds it
    ASSERT_EQ(gRequests.size(), 1u);
    // The lock has two base classes, so the cast picks the publisher part that the bus handed to
    // the listener.
    EXPECT_EQ(gRequests[0].first, static_cast<IEventPublisher*>(lock));
    EXPECT_EQ(gRequests[0].second.Furniture, Resources::Load<FurnitureData>("Furniture/Table"));  // through the chair's source
    EXPECT_EQ(gRequests[0].second.Skin, nullptr);
    EXPECT_FALSE(lock->IsTouchOverSceneObject());

    // A lock without a source says so and asks for nothing.
    GameObject::Find("Loose")->GetComponent<RoomLock>()->OnLockClicked();
    EXPECT_EQ(gRequests.size(), 1u);
    EXPECT_TRUE(logs.Contains("[RoomLock] Loose names no furniture source."));
    // The bus is reached through a shared instance, so the listener is taken off again before the
    // test ends.
    EventBus::Instance().UnsubscribeListener<Events::View::OpenFurnitureRequested>(&OnOpenFurniture);

    // Sources that lead back to themselves end with none.
    EXPECT_EQ(GameObject::Find("Ring1")->GetComponent<Gameplay::FurnitureSource>()->FurnitureData(), nullptr);
    EXPECT_TRUE(logs.Contains("[FurnitureSource] The sources of Ring1 lead back to themselves."));
}
