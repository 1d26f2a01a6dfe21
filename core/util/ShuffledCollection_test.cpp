#include "core/util/ShuffledCollection.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/testing/World.h"

using namespace platform;
using namespace ZQV_Framework;

TEST(ShuffledCollectionTest, HandsOutEachElementOncePerCycle) {
    testkit::World world;
    ShuffledCollection<std::string> bag(std::vector<std::string>{"a", "b", "c"}, false);
    EXPECT_EQ(bag.LeftElements(), 3);
    EXPECT_EQ(bag.List().size(), 3u);  // the first cycle is ready at once
    for (int cycle = 0; cycle < 20; ++cycle) {
        std::set<std::string> seen;
        for (int i = 0; i < 3; ++i) {
            seen.insert(bag.GetNextElement());
            EXPECT_EQ(bag.LeftElements(), 2 - i);
        }
        EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
    }
    bag.GetNextElement();
    EXPECT_EQ(bag.LeftElements(), 2);
}

TEST(ShuffledCollectionTest, PreventRepeatKeepsCyclesFromMeetingInOneElement) {
    testkit::World world;
    ShuffledCollection<int> bag(std::vector<int>{1, 2}, true);
    int last = bag.GetNextElement();
    last = bag.GetNextElement();
    for (int cycle = 0; cycle < 50; ++cycle) {
        int first = bag.GetNextElement();
        EXPECT_NE(first, last) << "cycle " << cycle;
        last = bag.GetNextElement();
    }

    // A lone element is handed out again instead of being redrawn for ever.
    ShuffledCollection<int> one(std::vector<int>{7}, true);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(one.GetNextElement(), 7);
}

TEST(ShuffledCollectionTest, SharedListChangesReachTheNextCycle) {
    testkit::World world;
    auto list = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    ShuffledCollection<int> bag(list, false);
    bag.GetNextElement();
    list->push_back(3);  // mid-cycle: the cycle in hand ends where it was built to
    EXPECT_EQ(bag.LeftElements(), 2);
    bag.GetNextElement();
    std::set<int> seen;
    for (int i = 0; i < 3; ++i) seen.insert(bag.GetNextElement());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));

    list->clear();
    list->push_back(9);  // shrunk under a running cycle: a new one starts rather than reading past the end
    EXPECT_EQ(bag.GetNextElement(), 9);

    ShuffledCollection<int> empty(std::vector<int>{}, false);
    EXPECT_THROW(empty.GetNextElement(), std::out_of_range);
}
