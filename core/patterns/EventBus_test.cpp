/*
 * Checks publishing, subscribing and unsubscribing on an EventBus by reading a shared call log.
 * Handlers append a string such as "a:3" to gCalls, and the tests compare the log with an exact
 * sequence, so order and number of calls are both fixed. The fixture supplies a fresh world and
 * bus and empties the log. Clearing the log between publishes keeps each expectation to one
 * publish.
 */
#include "core/patterns/EventBus.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Fennmoor::Patterns::EventBus;

namespace {

struct ZoneUnlocked {
    int zone = 0;
};
// Adds nothing to its base, so a bus that also matched base types would show up as an extra "h:9"
// entry.
struct SpecialZoneUnlocked : ZoneUnlocked {};
struct Ping {};

// File-wide because free functions and plain structs log here too; the fixture constructor empties
// it before each test body.
std::vector<std::string> gCalls;

// A component that listens; `onZone` lets a test act from inside a handler.
class Hearer : public Behaviour {
public:
    std::string label = "h";
    std::function<void()> onZone;
    IEventPublisher* lastPublisher = nullptr;
    void OnZone(IEventPublisher* publisher, const ZoneUnlocked& message) {
        lastPublisher = publisher;
        // Logged before the hook runs, so whatever the hook causes comes later in the log, and a
        // hook that throws still leaves this entry.
        gCalls.push_back(label + ":" + std::to_string(message.zone));
        if (onZone) onZone();
    }
    // Has the same signature as OnZone, so listeners made from the two differ only in their method
    // pointer.
    void OnOtherZone(IEventPublisher*, const ZoneUnlocked&) { gCalls.push_back(label + ":other"); }
    void OnSpecial(IEventPublisher*, const SpecialZoneUnlocked&) { gCalls.push_back(label + ":special"); }
    void OnPing(IEventPublisher*, const Ping&) { gCalls.push_back(label + ":ping"); }
};

class Announcer : public IEventPublisher {};

// Not an engine Object, so its method can be bound only through a shared_ptr or together with a
// separate owner token.
struct PlainListener {
    void OnPing(IEventPublisher*, const Ping&) { gCalls.push_back("plain:ping"); }
};

void FreePing(IEventPublisher*, const Ping&) { gCalls.push_back("free:ping"); }

struct EventBusTest : ::testing::Test {
    testkit::World world;
    EventBus bus;
    Announcer announcer;
    EventBusTest() { gCalls.clear(); }

    Hearer* MakeHearer(const std::string& label) {
        // The label names both the GameObject and the log prefix. Nothing is subscribed here,
        // which suits tests that need an unknown or late listener.
        auto* h = GameObject::Create(label)->AddComponent<Hearer>();
        h->label = label;
        return h;
    }
    // A new hearer already subscribed to ZoneUnlocked.
    Hearer* Listening(const std::string& label) {
        Hearer* h = MakeHearer(label);
        bus.SubscribeListener<ZoneUnlocked>(h, &Hearer::OnZone);
        return h;
    }
    void Publish(int zone) { bus.PublishEvent(&announcer, ZoneUnlocked{zone}); }
};

}  // namespace

TEST_F(EventBusTest, PublishingAnUnknownTypeIsSilentAndCreatesNoList) {
    bus.PublishEvent(&announcer, Ping{});
    EXPECT_FALSE(bus.HasListenerList<Ping>());
    bus.UnsubscribeListener<Ping>(&FreePing);  // unknown type: ignored
    EXPECT_FALSE(bus.HasListenerList<Ping>());
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(EventBusTest, ListenersRunInOrderWithThePublisherAndDuplicatesRunTwice) {
    Hearer* a = Listening("a");
    Hearer* b = Listening("b");
    // Subscribing the same pair again adds a second entry, so the list is a, b, a.
    bus.SubscribeListener<ZoneUnlocked>(a, &Hearer::OnZone);
    Publish(3);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:3", "b:3", "a:3"}));
    EXPECT_EQ(a->lastPublisher, &announcer);

    // One unsubscription removes the first equal entry only; a listener built again equals the first.
    gCalls.clear();
    bus.UnsubscribeListener(EventListener<ZoneUnlocked>(a, &Hearer::OnZone));
    // Taking the first a out of a, b, a leaves b, a, so the remaining a now runs after b.
    Publish(4);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"b:4", "a:4"}));

    // Another method on the same object, or the same method on another object, is another listener.
    gCalls.clear();
    // Neither this pair nor the next was ever subscribed, so both calls leave the list at b, a.
    bus.UnsubscribeListener<ZoneUnlocked>(a, &Hearer::OnOtherZone);
    bus.UnsubscribeListener<ZoneUnlocked>(MakeHearer("c"), &Hearer::OnZone);
    Publish(5);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"b:5", "a:5"}));

    // Lists stay when they empty.
    bus.UnsubscribeListener<ZoneUnlocked>(a, &Hearer::OnZone);
    bus.UnsubscribeListener<ZoneUnlocked>(b, &Hearer::OnZone);
    EXPECT_TRUE(bus.HasListenerList<ZoneUnlocked>());
    EXPECT_EQ(bus.ListenerCount<ZoneUnlocked>(), 0u);
}

TEST_F(EventBusTest, MessagesGoToTheirExactTypeOnly) {
    Hearer* h = MakeHearer("h");
    bus.SubscribeListener<ZoneUnlocked>(h, &Hearer::OnZone);
    bus.SubscribeListener<SpecialZoneUnlocked>(h, &Hearer::OnSpecial);
    SpecialZoneUnlocked special;
    special.zone = 9;
    bus.PublishEvent(&announcer, special);
    EXPECT_EQ(gCalls, std::vector<std::string>{"h:special"});
    gCalls.clear();
    // The message type is deduced from the static type, so the same object sent through a base
    // reference counts as ZoneUnlocked and arrives with zone 9.
    const ZoneUnlocked& asBase = special;
    bus.PublishEvent(&announcer, asBase);
    EXPECT_EQ(gCalls, std::vector<std::string>{"h:9"});
}

TEST_F(EventBusTest, ChangesDuringAPublishTakeEffectFromTheNextPublish) {
    Hearer* a = Listening("a");
    Hearer* b = Listening("b");
    Hearer* c = Listening("c");
    Hearer* late = MakeHearer("late");
    // a leaves by itself and subscribes `late`; b unsubscribes the later c.
    a->onZone = [&] {
        bus.UnsubscribeListener<ZoneUnlocked>(a, &Hearer::OnZone);
        bus.SubscribeListener<ZoneUnlocked>(late, &Hearer::OnZone);
        a->onZone = nullptr;
    };
    b->onZone = [&] {
        bus.UnsubscribeListener<ZoneUnlocked>(c, &Hearer::OnZone);
        b->onZone = nullptr;
    };
    Publish(1);
    // The publish walks the listeners it started with: c still runs although b has just removed
    // it, and late does not run yet.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:1", "b:1", "c:1"}));
    gCalls.clear();
    Publish(2);
    // The list went from a, b, c to b, late: a and c were removed and late was added at the end.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"b:2", "late:2"}));
}

TEST_F(EventBusTest, NestedPublishesAreDeliveredBeforeTheNextListener) {
    Hearer* a = Listening("a");
    Hearer* b = Listening("b");
    bus.SubscribeListener<Ping>(b, &Hearer::OnPing);
    // The inner publish completes inside a's handler. That is why b, which listens to both types,
    // logs its ping before the outer publish reaches it with "b:1".
    a->onZone = [&] { bus.PublishEvent(&announcer, Ping{}); };
    Publish(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:1", "b:ping", "b:1"}));
}

TEST_F(EventBusTest, AThrowingListenerEndsThePublishAndLeavesTheBusAsItWas) {
    [[maybe_unused]] Hearer* a = Listening("a");
    Hearer* b = Listening("b");
    Listening("c");
    b->onZone = [] { throw std::runtime_error("handler failed"); };
    EXPECT_THROW(Publish(1), std::runtime_error);
    // b logs and then throws, so "b:1" is present while c is not reached.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:1", "b:1"}));
    gCalls.clear();
    b->onZone = nullptr;
    Publish(2);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:2", "b:2", "c:2"}));
}

TEST_F(EventBusTest, NullListenersAreKeptAndSkipped) {
    Hearer* a = MakeHearer("a");
    bus.SubscribeListener<ZoneUnlocked>(nullptr);
    bus.SubscribeListener<ZoneUnlocked>(a, &Hearer::OnZone);
    // The cast gives the template a class to deduce, which a bare nullptr could not. BindMember
    // returns early on the null target, so no call is bound.
    bus.SubscribeListener<ZoneUnlocked>(static_cast<Hearer*>(nullptr), &Hearer::OnZone);  // a null target is the null listener
    Publish(1);
    EXPECT_EQ(gCalls, std::vector<std::string>{"a:1"});
    EXPECT_EQ(bus.ListenerCount<ZoneUnlocked>(), 3u);
    // Null listeners compare equal to each other, so this matches the first null entry and removes
    // only that one: 3 becomes 2.
    bus.UnsubscribeListener<ZoneUnlocked>(nullptr);
    EXPECT_EQ(bus.ListenerCount<ZoneUnlocked>(), 2u);
}

TEST_F(EventBusTest, ListenersOfDestroyedObjectsAreNeverCalledAndAreDropped) {
    Hearer* a = Listening("a");
    Hearer* gone = Listening("gone");
    Hearer* b = Listening("b");

    // Destroyed without unsubscribing.
    Object::Destroy(gone->gameObject());
    // Destroy takes effect by the end of this step, whereas DestroyImmediate further down acts
    // within the publish itself.
    world.Step();
    Publish(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a:1", "b:1"}));
    // The count drops from 3 to 2 without any unsubscription, because the dead entry is removed.
    EXPECT_EQ(bus.ListenerCount<ZoneUnlocked>(), 2u);

    // Destroyed by an earlier listener in the same publish: skipped although it is in the snapshot.
    gCalls.clear();
    a->onZone = [&] { Object::DestroyImmediate(b->gameObject()); };
    Publish(2);
    EXPECT_EQ(gCalls, std::vector<std::string>{"a:2"});
    EXPECT_EQ(bus.ListenerCount<ZoneUnlocked>(), 1u);
}

TEST_F(EventBusTest, PlainAndSharedOwnersAndFreeFunctions) {
    auto shared = std::make_shared<PlainListener>();
    bus.SubscribeListener<Ping>(shared, &PlainListener::OnPing);
    bus.SubscribeListener<Ping>(&FreePing);
    PlainListener stackOwned;
    // The listener watches this token weakly instead of the object, so resetting the token makes
    // it dead while stackOwned still exists.
    auto token = std::make_shared<int>(0);
    bus.SubscribeListener(EventListener<Ping>(&stackOwned, &PlainListener::OnPing, token));
    // The braces can become a Ping only because the type is spelled out. The null publisher is
    // passed on to handlers that ignore it.
    bus.PublishEvent<Ping>(nullptr, {});
    EXPECT_EQ(gCalls, (std::vector<std::string>{"plain:ping", "free:ping", "plain:ping"}));

    gCalls.clear();
    // Listeners hold only weak references, so these two resets release the last owners and leave
    // FreePing as the one live listener.
    shared.reset();
    token.reset();
    bus.PublishEvent<Ping>(nullptr, {});
    EXPECT_EQ(gCalls, std::vector<std::string>{"free:ping"});
    bus.UnsubscribeListener<Ping>(&FreePing);
    // Three were subscribed and only FreePing was unsubscribed by hand; the other two entries went
    // when their owners did.
    EXPECT_EQ(bus.ListenerCount<Ping>(), 0u);
}

TEST_F(EventBusTest, TheProcessHasOneBus) {
    // Compares addresses, since equal contents would not prove a single object. The fixture's own
    // bus is separate from this one.
    EXPECT_EQ(&EventBus::Instance(), &EventBus::Instance());
}
