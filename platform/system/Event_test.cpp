/*
 * Covers how Event treats its listeners: removal through handles, changes made while a raise is
 * running, and scoped ownership. Listeners record their calls in local variables, and the expected
 * lists show both who ran and in what order.
 */
#include "platform/system/Event.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

TEST(Event, SubscribeRaiseUnsubscribe) {
    Event<int> e;
    std::vector<int> got;
    auto h = e.Subscribe([&](int v) { got.push_back(v); });
    e.Raise(1);
    EXPECT_TRUE(e.Unsubscribe(h));
    EXPECT_FALSE(e.Unsubscribe(h));
    e.Raise(2);
    EXPECT_EQ(got, std::vector<int>{1});
}

TEST(Event, ChangesDuringRaiseAreSafe) {
    Event<> e;
    std::vector<std::string> calls;
    // Declared before the first listener, which captures `second` by reference and uses it only
    // once the raise runs.
    EventHandle second, third;
    e.Subscribe([&] {
        calls.push_back("first");
        e.Unsubscribe(second);  // not called any more, even in this raise
        e.Subscribe([&] { calls.push_back("late"); });  // from the next raise on
    });
    second = e.Subscribe([&] { calls.push_back("second"); });
    third = e.Subscribe([&] {
        calls.push_back("third");
        third.Disconnect();  // removes itself
    });
    e.Raise();
    // "second" is still in the raise's snapshot but its flag is already off; "late" was added
    // after the snapshot was taken.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, ScopedAndCurrentStateHelpers) {
    Event<int> e;
    int last = -1, calls = 0;
    {
        ScopedSubscription s = e.SubscribeAndCall([&](int v) { last = v; ++calls; }, 7);
        EXPECT_EQ(last, 7);
        e.Raise(8);
    }
    e.Raise(9);
    EXPECT_EQ(last, 8);
    // One call came from subscribing with 7 and one from Raise(8).
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(e.ListenerCount(), 0u);
    // A handle outliving its event is harmless.
    EventHandle h;
    {
        Event<int> temp;
        h = temp.Subscribe([](int) {});
    }
    h.Disconnect();
}
