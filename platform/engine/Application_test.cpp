/*
 * Checks the static Application calls in a testkit::World built anew by each test: the platform
 * value, quitting, and the queue of memory requests. QuitProbe is the witness, a behaviour that
 * writes what happens to it into a list owned by the test. World::Step moves the frames on by
 * hand, so the expected strings can carry exact frame numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/testing/World.h"

using namespace platform;

namespace {
struct QuitProbe : Behaviour {
    // The test's own list; set it before a quit or FreeMemory, which both write through it.
    std::vector<std::string>* seen = nullptr;
    void OnApplicationQuit() override { seen->push_back("quit"); }
    // Before a video: unload, wait, collect, wait, as the game's rewarded video does.
    Routine FreeMemory() {
        seen->push_back("ask " + std::to_string(Time::frameCount()));
        co_await Application::UnloadUnusedAssets();
        seen->push_back("unloaded " + std::to_string(Time::frameCount()));
        co_await Application::CollectGarbage();
        seen->push_back("collected " + std::to_string(Time::frameCount()));
    }
};
}  // namespace

TEST(Application, PlatformKindIsAndroidInEveryNewWorldUntilATestSetsAnother) {
    {
        testkit::World world;
        EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
        Application::SetPlatform(RuntimePlatform::IPhonePlayer);
        EXPECT_EQ(Application::platform(), RuntimePlatform::IPhonePlayer);
        EXPECT_STREQ(ToString(Application::platform()), "IPhonePlayer");
    }
    testkit::World next;
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
}

TEST(Application, QuitRunsTheQuitCallbacksOnceAndStopsTheLoop) {
    testkit::World world;
    std::vector<std::string> seen;
    auto* probe = world.engine().CreateGameObject("Probe", nullptr)->AddComponent<QuitProbe>();
    probe->seen = &seen;
    world.Step();
    Application::Quit();
    Application::Quit();
    EXPECT_TRUE(world.engine().QuitRequested());
    EXPECT_EQ(seen, std::vector<std::string>{"quit"});
}

TEST(Application, MemoryRequestsAreDoneInTheNextFrameInOrder) {
    testkit::World world;
    std::vector<std::string> seen;
    auto* probe = world.engine().CreateGameObject("Probe", nullptr)->AddComponent<QuitProbe>();
    probe->seen = &seen;
    world.Step();
    probe->StartCoroutine(probe->FreeMemory());
    // StartCoroutine runs the body up to its first co_await, so the unload is pending before
    // another frame passes.
    EXPECT_EQ(Application::PendingMemoryRequests(), 1);
    // Frame 2 finishes the unload and the routine asks for the collection, which frame 3 finishes;
    // the third step is one to spare.
    world.Step(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"ask 1", "unloaded 2", "collected 3"}));

    // Asked for in the same frame, both finish in one step, unlike the routine, which asks again
    // after the first is done.
    auto first = Application::UnloadUnusedAssets();
    auto second = Application::CollectGarbage();
    std::vector<int> order;
    first->completed.Subscribe([&](AsyncOperation*) { order.push_back(1); });
    second->completed.Subscribe([&](AsyncOperation*) { order.push_back(2); });
    EXPECT_FALSE(first->isDone());
    world.Step();
    EXPECT_TRUE(first->isDone() && second->isDone());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    Application::UnloadUnusedAssets();  // a new world forgets the requests of the old one
    // The first world is still alive here, so making a world clears the queue, not ending one.
    testkit::World next;
    EXPECT_EQ(Application::PendingMemoryRequests(), 0);
}
