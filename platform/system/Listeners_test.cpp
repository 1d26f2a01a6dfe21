/*
 * Checks what ends a listener's life: the group that holds it or the handle returned for it,
 * whichever comes first. The first test records calls in one vector, so the final comparison
 * proves order as well as absence. The second counts removals and stops a listener during its own
 * call.
 */
#include "platform/system/Listeners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

TEST(Listeners, AGroupDropsItsListenersTogetherAndAListeningStopsOneEarly) {
    Event<int> first;
    Event<> second;
    std::vector<std::string> heard;
    // Declared outside the block so that it outlives the group and can be stopped once more after
    // it.
    Listening early;
    {
        Listeners group;
        group.Listen(first, [&](int v) { heard.push_back("first " + std::to_string(v)); });
        early = group.Listen(second, [&] { heard.push_back("second"); });
        EXPECT_EQ(group.Count(), 2u);
        first.Raise(1);
        second.Raise();

        early.Stop();  // stops that one alone
        EXPECT_FALSE(early.Active());
        EXPECT_EQ(group.Count(), 1u);
        second.Raise();
        first.Raise(2);

        group.DropAll();
        EXPECT_EQ(group.Count(), 0u);
        first.Raise(3);
        group.Listen(first, [&](int v) { heard.push_back("again " + std::to_string(v)); });
        first.Raise(4);
    }  // the group goes away with its listeners
    first.Raise(5);
    early.Stop();  // harmless once ended
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second", "first 2", "again 4"}));
    EXPECT_TRUE(first.Empty());
    EXPECT_TRUE(second.Empty());
}

TEST(Listeners, ASubscriptionMadeByItsSourceRemovesItsListenerOnceAndAListenerMayStopItselfWhileRaised) {
    int removed = 0;
    {
        Listeners group;
        Listening own = group.Add(ScopedSubscription([&] { ++removed; }));
        EXPECT_TRUE(own.Active());
        own.Stop();
        own.Stop();
        EXPECT_EQ(removed, 1);
        // No handle is kept here, so the removal at the end of the block brings the count to 2.
        group.Add(ScopedSubscription([&] { ++removed; }));
    }
    EXPECT_EQ(removed, 2);

    Event<> e;
    Listeners group;
    int calls = 0;
    // Declared ahead because the lambda captures it by reference; it is assigned before the first
    // Raise.
    Listening self;
    self = group.Listen(e, [&] {
        ++calls;
        self.Stop();
    });
    e.Raise();
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(group.Count(), 0u);
}
