/*
 * Runs spins in a test world and checks the measured spacing, the index pair, the reported item
 * and the event order. The fixture builds an inactive root with a frame and two listeners. Each
 * test then adds items and settings, activates the object and steps the world once, so that Start
 * has measured the reel before Spin is called.
 */
#include "shell/ui/UIRoulette.h"

#include <gtest/gtest.h>

#include "platform/testing/World.h"

using namespace platform;
using Fennmoor::View::UIRoulette;

namespace {

struct UIRouletteTest : ::testing::Test {
    // Declared before root because members are initialised in declaration order and root's
    // initialiser already creates a game object.
    testkit::World world;
    GameObject* root = GameObject::Create("Roulette");
    UIRoulette* roulette = nullptr;
    std::vector<std::string> events;

    UIRouletteTest() {
        root->AddComponent<RectTransform>()->SetSizeDelta({100, 300});
        // Kept inactive until the items and settings are in place, since Start measures the reel
        // once.
        root->SetActive(false);
        roulette = root->AddComponent<UIRoulette>();
        GameObject* frame = GameObject::Create("Frame", root->transform());
        frame->AddComponent<RectTransform>()->SetSizeDelta({100, 300});  // bottom edge at -150
        roulette->_frame = frame->GetComponent<RectTransform>();
        roulette->SpinStarted.AddListener([this] { events.push_back("started"); });
        roulette->SpinFinished.AddListener([this] { events.push_back("finished"); });
    }
    // Items 100 high, 100 apart, listed top to bottom; the lowest one's top edge at `lowestTop`.
    void Items(int n, float lowestTop = -100) {
        for (int i = 0; i < n; ++i) {
            GameObject* g = GameObject::Create("Slot" + std::to_string(i), root->transform());
            auto* rect = g->AddComponent<RectTransform>();
            rect->SetSizeDelta({100, 100});
            // With five items and the default, the centres run from 250 down to -150; the lowest
            // top edge, -100, is 50 above the frame's bottom.
            rect->SetAnchoredPosition({0, lowestTop - 50 + 100.0f * static_cast<float>(n - 1 - i)});
            roulette->_items.emplace_back(rect);
        }
    }
    // Reaches the whole distance at 90% of the time and stays there.
    static AnimationCurve ReachesOneEarly() {
        // The tangents equal the slope between the first two keys, so the rise is a straight line.
        // Reaching 1 early matters because the spin samples the curve only at times below 1.
        const float slope = 1 / 0.9f;
        return AnimationCurve({{0, 0, slope, slope}, {0.9f, 1, slope, 0}, {1, 1, 0, 0}});
    }
};

}  // namespace

TEST_F(UIRouletteTest, TheReferenceSpinTurnsExactlyAndReportsTheMiddleItem) {
    Items(5);
    roulette->_spins = 3;
    roulette->_spinDuration = 2;
    roulette->_spinCurve = ReachesOneEarly();
    root->SetActive(true);
    world.Step();
    EXPECT_FLOAT_EQ(roulette->_separation, 100);
    EXPECT_EQ(roulette->MinItemIndex(), 4);
    EXPECT_EQ(roulette->MaxItemIndex(), 0);
    std::vector<float> start;
    for (auto& item : roulette->Items()) start.push_back(item->anchoredPosition().y);

    GameObject* reported = nullptr;
    int wraps = 0;
    int lastMin = roulette->MinItemIndex();
    roulette->Spin([&](GameObject* g) { reported = g; });
    // The coroutine runs up to its first wait inside Spin, so the start event is already recorded.
    EXPECT_EQ(events, (std::vector<std::string>{"started"}));
    for (int frame = 0; frame < 200 && events.size() < 2; ++frame) {
        world.Step();
        // Counting index changes works because a frame wraps one item at most.
        if (roulette->MinItemIndex() != lastMin) ++wraps, lastMin = roulette->MinItemIndex();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished"}));
    // The distance is 100 * 3 * 5 = 1500. The first item leaves the frame after 50 units and
    // another after each further 100, which makes 15 and returns the indices to 4 and 0.
    EXPECT_EQ(wraps, 15);
    ASSERT_NE(reported, nullptr);
    EXPECT_EQ(reported->Name(), "Slot2");
    EXPECT_EQ(roulette->MinItemIndex(), 4);
    EXPECT_EQ(roulette->MaxItemIndex(), 0);
    for (size_t i = 0; i < start.size(); ++i) EXPECT_NEAR(roulette->Items()[i]->anchoredPosition().y, start[i], 0.05f) << i;
}

TEST_F(UIRouletteTest, NoDurationReportsAtOnceWithoutMoving) {
    Items(3);
    roulette->_spinDuration = 0;
    roulette->_spinCurve = ReachesOneEarly();
    root->SetActive(true);
    world.Step();
    const float before = roulette->Items()[0]->anchoredPosition().y;
    GameObject* reported = nullptr;
    roulette->Spin([&](GameObject* g) { reported = g; });
    // With no time to fill, the routine never waits and finishes inside Spin; (2 + 0) / 2 picks
    // Slot1.
    EXPECT_EQ(events, (std::vector<std::string>{"started", "finished"}));
    ASSERT_NE(reported, nullptr);
    EXPECT_EQ(reported->Name(), "Slot1");
    EXPECT_EQ(roulette->Items()[0]->anchoredPosition().y, before);
    roulette->TestSpin();  // no callback
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(UIRouletteTest, OneWrapPerFrameAndSmallReels) {
    // A frame that moves the reel by several separations wraps one item only.
    Items(4);
    roulette->_spins = 10;
    roulette->_spinDuration = 0.1f;
    roulette->_spinCurve = AnimationCurve::Linear(0, 0, 1, 1);
    root->SetActive(true);
    world.Step();
    // Asks for 100 * 10 * 4 = 4000 units in 0.1 s. The first pass samples the curve at 0 and moves
    // nothing; the next, inside Step, puts item 3 on top, leaving 2 and 3.
    roulette->TestSpin();
    world.Step();
    EXPECT_EQ(roulette->MinItemIndex(), 2);
    EXPECT_EQ(roulette->MaxItemIndex(), 3);

    // One item keeps the configured separation; none reports nothing and still finishes.
    for (int n : {1, 0}) {
        GameObject* g = GameObject::Create("Reel");
        g->AddComponent<RectTransform>();
        g->SetActive(false);
        auto* small = g->AddComponent<UIRoulette>();
        small->_separation = 42;
        if (n == 1) {
            small->_items.emplace_back(GameObject::Create("Only", g->transform())->AddComponent<RectTransform>());
        }
        small->_spinDuration = 0.05f;
        small->_spinCurve = AnimationCurve::Linear(0, 0, 1, 1);
        g->SetActive(true);
        world.Step();
        EXPECT_FLOAT_EQ(small->_separation, 42);
        int finished = 0;
        GameObject* reported = nullptr;
        small->SpinFinished.AddListener([&] { ++finished; });
        small->Spin([&](GameObject* item) { reported = item; });
        world.Step(5);
        EXPECT_EQ(finished, 1) << n;
        // With no items the callback is not called, so reported keeps its null.
        EXPECT_EQ(reported != nullptr, n == 1) << n;
    }
    EXPECT_EQ(UIRoulette::RepeatNumber(5, 5), 0);
    // A spin produces this case when an index steps back from 0.
    EXPECT_EQ(UIRoulette::RepeatNumber(-1, 5), 4);
    EXPECT_EQ(UIRoulette::RepeatNumber(3, 5), 3);
}
