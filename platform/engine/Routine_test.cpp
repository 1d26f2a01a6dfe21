#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;

namespace {
class Host : public Behaviour {
public:
    std::vector<std::string> steps;
    Routine Frames() {
        steps.push_back("first");
        co_await NextFrame{};
        steps.push_back("frame " + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        steps.push_back("frame " + std::to_string(Time::frameCount()));
    }
    Routine Seconds(float s, bool realtime) {
        if (realtime) co_await WaitForSecondsRealtime{s};
        else co_await WaitForSeconds{s};
        steps.push_back("waited");
    }
    Routine EndAndFixed() {
        co_await WaitForEndOfFrame{};
        steps.push_back("end " + std::to_string(Time::frameCount()));
        co_await WaitForFixedUpdate{};
        steps.push_back(std::string("fixed ") + (Time::inFixedTimeStep() ? "inside" : "after"));
    }
    bool flag = false;
    Routine Until() {
        co_await WaitUntil{[this] { return flag; }};
        steps.push_back("until");
        co_await WaitWhile{[this] { return flag; }};
        steps.push_back("while");
    }
    Routine Child() {
        steps.push_back("child start");
        co_await WaitForSeconds{1};
        steps.push_back("child end");
    }
    Routine Parent() {
        steps.push_back("parent start");
        co_await Child();
        steps.push_back("parent end");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            steps.push_back("tick");
        }
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("broken");
    }
    Routine WaitsFor(std::shared_ptr<AsyncOperation> op) {
        co_await op;
        steps.push_back("op done");
    }
    Routine Tagged(std::string tag) {
        steps.push_back(tag + " " + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        steps.push_back(tag + " resumed " + std::to_string(Time::frameCount()));
    }
    Routine Starter() {
        co_await NextFrame{};
        StartCoroutine(Tagged("inner"));
    }
    int startInUpdateAt = -1;
    void Update() override {
        if (Time::frameCount() == startInUpdateAt) StartCoroutine(Tagged("update"));
    }
};

struct RoutineTest : ::testing::Test {
    testkit::World world;
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};
}  // namespace

TEST_F(RoutineTest, FirstStepRunsAtOnceAndNextFrameResumesLater) {
    host->StartCoroutine(host->Frames());
    EXPECT_EQ(host->steps, std::vector<std::string>{"first"});
    world.Step();
    world.Step();
    world.Step();
    EXPECT_EQ(host->steps, (std::vector<std::string>{"first", "frame 1", "frame 2"}));
}

TEST_F(RoutineTest, ARoutineStartedDuringAFrameWaitsForTheNextOne) {
    // One is started by a routine resumed in frame 1, the other from Update in frame 2; each resumes in
    // the frame after the one it was started in, never in the same frame.
    host->startInUpdateAt = 2;
    host->StartCoroutine(host->Starter());
    world.Step(3);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"inner 1", "update 2", "inner resumed 2", "update resumed 3"}));
}

TEST_F(RoutineTest, ScaledAndRealtimeWaits) {
    host->StartCoroutine(host->Seconds(1, false));
    world.StepSeconds(0.9, 0.1);
    EXPECT_TRUE(host->steps.empty());
    world.StepSeconds(0.15, 0.1);
    EXPECT_EQ(host->steps.size(), 1u);

    host->steps.clear();
    Time::SetTimeScale(0);
    host->StartCoroutine(host->Seconds(0.5f, false));
    host->StartCoroutine(host->Seconds(0.5f, true));
    world.StepSeconds(1, 0.1);
    EXPECT_EQ(host->steps, std::vector<std::string>{"waited"});  // only the realtime one
    Time::SetTimeScale(1);
    world.StepSeconds(0.6, 0.1);
    EXPECT_EQ(host->steps.size(), 2u);
}

TEST_F(RoutineTest, EndOfFrameFixedStepAndPredicates) {
    Time::SetFixedDeltaTime(0.02f);
    host->StartCoroutine(host->EndAndFixed());
    world.Step(1, 0.01);
    EXPECT_EQ(host->steps, std::vector<std::string>{"end 1"});
    world.Step(1, 0.01);  // the first fixed step falls in this frame
    EXPECT_EQ(host->steps, (std::vector<std::string>{"end 1", "fixed after"}));

    host->steps.clear();
    host->StartCoroutine(host->Until());
    world.Step(3);
    EXPECT_TRUE(host->steps.empty());
    host->flag = true;
    world.Step();
    EXPECT_EQ(host->steps, std::vector<std::string>{"until"});
    host->flag = false;
    world.Step();
    EXPECT_EQ(host->steps, (std::vector<std::string>{"until", "while"}));
}

TEST_F(RoutineTest, NestedRoutineAndAsyncOperation) {
    host->StartCoroutine(host->Parent());
    EXPECT_EQ(host->steps, (std::vector<std::string>{"parent start", "child start"}));
    world.StepSeconds(1.1, 0.1);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));

    host->steps.clear();
    auto op = std::make_shared<AsyncOperation>();
    host->StartCoroutine(host->WaitsFor(op));
    world.Step(2);
    EXPECT_TRUE(host->steps.empty());
    op->Complete();
    world.Step();
    EXPECT_EQ(host->steps, std::vector<std::string>{"op done"});
}

TEST_F(RoutineTest, RoutinesStopWithTheirObjectAndByHandle) {
    Coroutine c = host->StartCoroutine(host->Forever());
    world.Step(2);
    EXPECT_EQ(host->steps.size(), 2u);
    host->StopCoroutine(c);
    EXPECT_FALSE(c.Running());
    world.Step(2);
    EXPECT_EQ(host->steps.size(), 2u);

    host->StartCoroutine(host->Forever());
    host->gameObject()->SetActive(false);
    world.Step(2);
    EXPECT_EQ(host->steps.size(), 2u);
    host->gameObject()->SetActive(true);
    host->StartCoroutine(host->Forever());
    world.Step();
    EXPECT_EQ(host->steps.size(), 3u);
    Object::Destroy(host->gameObject());
    world.Step(3);
    EXPECT_EQ(Engine::Get().Routines().Count(), 0u);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    testkit::LogCapture logs;
    host->StartCoroutine(host->Throws());
    world.Step(2);
    EXPECT_TRUE(logs.ContainsSubstring("broken"));
    EXPECT_EQ(Engine::Get().Routines().Count(), 0u);
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->StartCoroutine(host->Forever()).Valid());
}
