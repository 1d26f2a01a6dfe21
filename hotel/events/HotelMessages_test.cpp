/*
 * Checks that the message types keep their constructor arguments in the right fields and that the
 * event bus hands a message only to listeners of its type. Objects the messages merely point to
 * are replaced by made-up addresses, which are compared but never dereferenced. The handlers are
 * plain functions, so they leave what they received in globals for the test to read. A listener is
 * removed before its test ends because the bus is a shared instance.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/patterns/EventBus.h"
#include "economy/shop/IapProduct.h"
#include "hotel/events/GameplayEvents.h"
#include "hotel/events/GuestServiceEvents.h"
#include "hotel/events/ViewEvents.h"
#include "platform/testing/World.h"

using namespace Fennmoor::Nookhaven;
using namespace Fennmoor::Nookhaven::Events;
using Fennmoor::Patterns::EventBus::EventBus;
using Fennmoor::Patterns::EventBus::IEventPublisher;

namespace {
// A distinct address standing for an object of a type the message only names.
template <typename T>
T* Stand(uintptr_t n) {
    // Different numbers give different addresses, 64 bytes apart: 3 becomes 192. Zero would give a
    // null pointer, so the tests count from 1.
    return reinterpret_cast<T*>(n * 64);
}

// Has no behaviour; the test only compares its address to see that the bus passes the publisher
// on.
struct Publisher : IEventPublisher {};

int gHeard = 0;
IEventPublisher* gPublisher = nullptr;
// Starts with another category and no product, so the values read later can only have come from
// the handler.
View::OpenIAPShopRequested gShop{View::ShopCategory::Bundles, nullptr};
void OnShop(IEventPublisher* publisher, const View::OpenIAPShopRequested& m) {
    ++gHeard;
    gPublisher = publisher;
    gShop = m;
}
// Runs the callback inside the publish call, so the test can check the outcome as soon as
// publishing returns. The recipe is one the message did not carry, which shows that the answering
// side chooses it.
void OnEat(IEventPublisher*, const EatActivityAttentionRequested& m) {
    // Answered without a staff walk.
    m.Callback(m.Guest, Stand<RecipeData>(9), nullptr);
}
}  // namespace

TEST(HotelMessagesTest, ConstructorsTakeTheFieldsInOrder) {
    // The two pointers have different numbers, so swapped fields would be noticed.
    const View::OpenFurnitureRequested furniture(Stand<FurnitureData>(1), Stand<FurnitureSkinData>(2));
    EXPECT_EQ(furniture.Furniture, Stand<FurnitureData>(1));
    EXPECT_EQ(furniture.Skin, Stand<FurnitureSkinData>(2));
    const View::OpenIAPShopRequested shop(View::ShopCategory::Goods, Stand<IapProduct>(3));
    EXPECT_EQ(shop.Category, View::ShopCategory::Goods);
    EXPECT_EQ(shop.TargetProduct, Stand<IapProduct>(3));
    EXPECT_EQ(static_cast<int>(View::ShopCategory::Boosters), 1);
    EXPECT_EQ(View::CentralMessageRequested("No room for more staff").Message, "No room for more staff");
    EXPECT_EQ(Gameplay::StaffCountChanged(3).Count, 3);
    EXPECT_EQ(Gameplay::PromoteEvents::StackPromotionMultiplier(1.5f).Multiplier, 1.5f);
    EXPECT_EQ(Gameplay::PromoteEvents::SpawnGuestTriggered(Stand<ZoneData>(4)).Zone, Stand<ZoneData>(4));
    EXPECT_EQ(Gameplay::NewUnwantedComing(Stand<CharacterData>(5)).Unwanted, Stand<CharacterData>(5));
    // The request is nested two levels deep: it sits in the pending service, which is moved into
    // the message, and the guest must survive both steps.
    const ServiceRequestCreated created(PendingService{nullptr, ServiceRequested(Stand<Wadewell::GuestController>(6))});
    EXPECT_EQ(created.PendingService.ServiceRequested.Guest, Stand<Wadewell::GuestController>(6));
    EXPECT_EQ(created.PendingService.Balloon, nullptr);
}

TEST(HotelMessagesTest, MessagesReachTheirListenersAndNobodyElse) {
    platform::testkit::World world;
    Publisher publisher;
    auto& bus = EventBus::Instance();
    // Nobody listens to these: publishing them has no effect.
    bus.PublishEvent(&publisher, View::OpenStatsRequested{});
    bus.PublishEvent(&publisher, View::CentralMessageRequested("Full"));
    bus.PublishEvent(&publisher, View::OpenDailyRewardsRequested{});
    bus.PublishEvent(&publisher, Gameplay::ZoneLockedTriggered(nullptr));
    bus.PublishEvent(&publisher, StaffRequested(nullptr));
    bus.PublishEvent(&publisher, ServiceRequestCreated(PendingService{}));

    // The counter is global, so it is cleared before the listener is added.
    gHeard = 0;
    bus.SubscribeListener<View::OpenIAPShopRequested>(&OnShop);
    // A message of another type, sent while the shop listener is subscribed, must leave the count
    // at 0.
    bus.PublishEvent(&publisher, View::OpenGuideRequested{});
    EXPECT_EQ(gHeard, 0);
    bus.PublishEvent(&publisher, View::OpenIAPShopRequested(View::ShopCategory::Goods, Stand<IapProduct>(7)));
    EXPECT_EQ(gHeard, 1);
    EXPECT_EQ(gPublisher, &publisher);
    EXPECT_EQ(gShop.Category, View::ShopCategory::Goods);
    EXPECT_EQ(gShop.TargetProduct, Stand<IapProduct>(7));
    // Removal names the same function that was subscribed. Left in place, the handler would go on
    // hearing shop requests from later tests.
    bus.UnsubscribeListener<View::OpenIAPShopRequested>(&OnShop);

    // A meal order answered without a staff walk calls back with no staff.
    bus.SubscribeListener<EatActivityAttentionRequested>(&OnEat);
    int served = 0;
    // Starts as a non-null address, so the null found at the end proves that the callback wrote
    // it.
    CharacterData* staff = Stand<CharacterData>(1);
    bus.PublishEvent(&publisher, EatActivityAttentionRequested(Stand<Wadewell::GuestController>(2),
                                                               [&](Wadewell::GuestController* guest, RecipeData* recipe, CharacterData* by) {
                                                                   ++served;
                                                                   EXPECT_EQ(guest, Stand<Wadewell::GuestController>(2));
                                                                   EXPECT_EQ(recipe, Stand<RecipeData>(9));
                                                                   staff = by;
                                                               }));
    bus.UnsubscribeListener<EatActivityAttentionRequested>(&OnEat);
    EXPECT_EQ(served, 1);
    EXPECT_EQ(staff, nullptr);
}
