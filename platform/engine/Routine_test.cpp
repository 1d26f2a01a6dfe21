/*
 * Checks when coroutines started on a Behaviour resume, in what order, and when they stop. The
 * routines of one test component append text to its steps list between waits, while the tests
 * advance a simulated world by a chosen number and length of frames and compare the list with the
 * expected text. A routine runs up to its first wait inside StartCoroutine, so text pushed before
 * that wait is there before a frame has run. The frame order test records into a global call list
 * instead, shared by components, an animator state, a tween and a hook.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/FrameServices.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/render2d/Animator.h"
#include "platform/render2d/AnimatorController.h"
#include "platform/render2d/StateMachineBehaviour.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/tween/Tweens.h"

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
        // The text tells whether the routine resumed while the fixed-step flag was still set or
        // after it was cleared.
        steps.push_back(std::string("fixed ") + (Time::inFixedTimeStep() ? "inside" : "after"));
    }
    bool flag = false;
    Routine Until() {
        // The predicate captures this, not a copy of flag, so a test can change flag between
        // frames and the next check sees it. The component has to outlive the wait.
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
        // Waits once before throwing so that the exception leaves the routine while a frame is
        // resuming it, not inside StartCoroutine.
        co_await NextFrame{};
        throw std::runtime_error("broken");
    }
    Routine WaitsFor(std::shared_ptr<AsyncOperation> op) {
        co_await op;
        steps.push_back("op done");
    }
    // Takes the tag by value because the text is used again after the wait. A coroutine copies a
    // value parameter into its own frame, while a reference to the caller's temporary would dangle
    // by then.
    Routine Tagged(std::string tag) {
        steps.push_back(tag + " " + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        steps.push_back(tag + " resumed " + std::to_string(Time::frameCount()));
    }
    Routine Waits(std::function<bool()> predicate, bool until) {
        if (until) co_await WaitUntil{std::move(predicate)};
        else co_await WaitWhile{std::move(predicate)};
        steps.push_back("past the wait");
    }
    Routine Starter() {
        co_await NextFrame{};
        StartCoroutine(Tagged("inner"));
    }
    // Waits of each kind in turn, noting where it is after each.
    Routine Mixed(std::string tag, float seconds) {
        co_await WaitForSeconds{seconds};
        steps.push_back(tag + " seconds");
        co_await WaitForEndOfFrame{};
        steps.push_back(tag + " end");
        co_await WaitForFixedUpdate{};
        steps.push_back(tag + " fixed");
        co_await WaitForEndOfFrame{};
        steps.push_back(tag + " end again");
    }
    // Frame in which Update starts a routine; -1 matches no frame the tests step through, so
    // Update does nothing unless a test sets it.
    int startInUpdateAt = -1;
    void Update() override {
        if (Time::frameCount() == startInUpdateAt) StartCoroutine(Tagged("update"));
    }
};

struct RoutineTest : ::testing::Test {
    testkit::World world;
    // Members initialise in declaration order, so the world above exists before this object is
    // created in it.
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};
}  // namespace

TEST_F(RoutineTest, FirstStepRunsAtOnceAndNextFrameResumesLater) {
    host->StartCoroutine(host->Frames());
    EXPECT_EQ(host->steps, std::vector<std::string>{"first"});
    world.Step();
    world.Step();
    world.Step();
    // Three frames run but there are only two waits: frame 1 ends the first, frame 2 the second,
    // and frame 3 has nothing left to add.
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
    // 0.9 s left the one-second wait unfinished; another 0.15 s takes the total to 1.05 s and ends
    // it.
    world.StepSeconds(0.15, 0.1);
    EXPECT_EQ(host->steps.size(), 1u);

    host->steps.clear();
    Time::SetTimeScale(0);
    host->StartCoroutine(host->Seconds(0.5f, false));
    host->StartCoroutine(host->Seconds(0.5f, true));
    world.StepSeconds(1, 0.1);
    EXPECT_EQ(host->steps, std::vector<std::string>{"waited"});  // only the realtime one
    Time::SetTimeScale(1);
    // The scaled wait made no progress while the scale was 0, so it still needs its full 0.5 s;
    // 0.6 s at scale 1 covers that and brings the count to 2.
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
    // Reactivating the object does not revive the routine that deactivation ended. One frame adds
    // one tick, from 2 to 3; a revived routine would have made it 4.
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

TEST_F(RoutineTest, ARealtimeWaitCountsUnscaledTimeAtAnyScale) {
    // Scaled time runs apart from real time first (a slow or paused game, a hitch frame past the maximum
    // delta), then a one-second real-time wait ends on the frame that brings real time to one second.
    struct Case {
        float scale;
        double dt;
    };
    for (const Case& c : {Case{0, 0.25}, Case{0.5f, 0.25}, Case{2, 0.25}, Case{1, 0.5}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", frames of " << c.dt << " s");
        Time::SetTimeScale(c.scale);
        // At scale 0.5 these four frames of 0.25 s move real time by 1 s but scaled time by 0.5 s,
        // so the two clocks differ when the wait starts.
        world.Step(4, c.dt);
        host->steps.clear();
        host->StartCoroutine(host->Seconds(1, true));
        // For 0.25 s frames this is 4: after 3 the wait stands at 0.75 s, and the fourth ends it.
        // For 0.5 s frames it is 2. Both lengths are exact in binary, so the sums reach 1 without
        // rounding.
        const int frames = static_cast<int>(1 / c.dt);
        world.Step(frames - 1, c.dt);
        EXPECT_TRUE(host->steps.empty());
        world.Step(1, c.dt);
        EXPECT_EQ(host->steps, std::vector<std::string>{"waited"});
    }
    Time::SetTimeScale(1);
}

TEST_F(RoutineTest, AWaitConditionThatThrowsStopsItsRoutineOnceAndTheOthersGoOn) {
    struct Case {
        const char* what;
        bool until;
        std::function<void()> fail;
    };
    // The last case throws an int, which a handler for std::exception alone would not catch.
    const Case cases[] = {
        {"wait until, a runtime error", true, [] { throw std::runtime_error("no such guest"); }},
        {"wait while, a runtime error", false, [] { throw std::runtime_error("no such guest"); }},
        {"wait until, not a standard exception", true, [] { throw 42; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testkit::LogCapture logs;
        host->steps.clear();
        // Counts the predicate's calls. The lambda below holds this counter and the case by
        // reference, so both must live until its routine has ended.
        int asked = 0;
        Coroutine failing = host->StartCoroutine(host->Waits(
            [&] {
                ++asked;
                c.fail();
                return true;
            },
            c.until));
        Coroutine ticking = host->StartCoroutine(host->Forever());  // after the failing one in the frame
        EXPECT_NO_THROW(world.Step(3));
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(failing.Running());
        // Three ticks in three frames: the failure did not cut short the pass for the routine
        // behind it.
        EXPECT_EQ(host->steps, (std::vector<std::string>{"tick", "tick", "tick"}));
        EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(logs.ContainsSubstring("[Routine] A wait condition failed"));
        EXPECT_EQ(Engine::Get().Routines().Count(), 1u);
        // Ends the survivor so that the next case's count of 1 stands for its own ticking routine
        // alone.
        host->StopCoroutine(ticking);
        world.Step();
    }
}

namespace {
// Points at the running test's local list and is null otherwise. FrameOrderProbe writes through it
// without a check, so it must be set before a probe's first frame.
std::vector<std::string>* gFrameCalls = nullptr;

class FrameOrderState : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override {
        if (gFrameCalls && s.IsName("open")) gFrameCalls->push_back("animator enters open");
    }
};
NH_REGISTER_STATE_BEHAVIOUR(FrameOrderState);

class FrameOrderProbe : public Behaviour {
public:
    std::string label;
    void Update() override { gFrameCalls->push_back(label + " Update"); }
    void LateUpdate() override { gFrameCalls->push_back(label + " LateUpdate"); }
    Routine Resumed(std::string wait, Animator* animator) {
        if (wait == "next frame") co_await NextFrame{};
        else if (wait == "seconds") co_await WaitForSeconds{0.01f};
        else co_await WaitUntil{[] { return Time::frameCount() >= 4; }};
        gFrameCalls->push_back("routine after " + wait);
        if (animator) animator->Play("open");
    }
};
}  // namespace

TEST(RoutineFrameOrder, AResumedRoutineRunsAfterEveryUpdateAndBeforeTheAfterUpdateWork) {
    testkit::World world;
    std::vector<std::string> calls;
    gFrameCalls = &calls;
    world.AddAsset("Anim/FrameOrder", R"({"type": "AnimatorController", "layers": [{"name": "Base Layer",
        "defaultState": "idle", "states": [{"name": "idle", "loop": true},
        {"name": "open", "loop": true, "behaviours": [{"type": "FrameOrderState"}]}]}]})");
    auto* first = GameObject::Create("First")->AddComponent<FrameOrderProbe>();
    first->label = "first";
    auto* animator = first->gameObject()->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(Resources::Load<AnimatorController>("Anim/FrameOrder"));
    auto* second = GameObject::Create("Second")->AddComponent<FrameOrderProbe>();
    second->label = "second";
    float value = 0;
    Tween tween = Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f)
                      .OnUpdate([&] { calls.push_back("tween"); });
    world.engine().AddPhaseHook(FramePhase::AfterUpdate, [&] { calls.push_back("after-update hook"); }, 1);
    world.Step(3, 0.02);  // frames 1 to 3: everything has started and the animator plays idle
    // Resumed on frame 4 by each kind of wait; the first plays the animator's "open", which that frame's
    // animators pass already shows.
    first->StartCoroutine(first->Resumed("next frame", animator));
    // The 0.01 s wait is shorter than the 0.05 s frame that follows, so it ends in frame 4 like
    // the other two.
    first->StartCoroutine(first->Resumed("seconds", nullptr));
    first->StartCoroutine(first->Resumed("until", nullptr));
    calls.clear();
    world.Step(1, 0.05);
    EXPECT_EQ(calls, (std::vector<std::string>{"first Update", "second Update", "routine after next frame",
                                                "routine after seconds", "routine after until", "after-update hook",
                                                "animator enters open", "tween", "first LateUpdate",
                                                "second LateUpdate"}));
    // The list is local to this test, so the global must not keep pointing at it.
    gFrameCalls = nullptr;
}

// Routines asleep for seconds, waiting for the frame's end or for a fixed step resume at their phase, in
// the order they were started, however their waits interleave; one whose object goes while it sleeps
// never resumes.
TEST_F(RoutineTest, SleepingAndPhaseWaitsResumeOnTimeInStartOrder) {
    Time::SetFixedDeltaTime(0.05f);
    host->StartCoroutine(host->Mixed("a", 0.1f));
    host->StartCoroutine(host->Mixed("b", 0.1f));
    host->StartCoroutine(host->Mixed("c", 0.25f));
    Host* other = GameObject::Create("Other")->AddComponent<Host>();
    other->StartCoroutine(other->Mixed("gone", 0.1f));
    // Destroyed before a frame has run, so its routine is stopped while still in its first wait.
    Object::DestroyImmediate(other->gameObject());
    // Six frames make 0.12 s: a and b are past their 0.1 s, c is still short of 0.25 s, and the
    // fixed step that a and b wait for next has yet to come.
    world.Step(6, 0.02);  // past 0.1 s: a and b wake, then reach the frame's end
    EXPECT_EQ(host->steps, (std::vector<std::string>{"a seconds", "b seconds", "a end", "b end"}));
    // The total is now 0.6 s. a and b go through their fixed step and second frame end before c
    // wakes at 0.25 s, so the four lines of c come last.
    world.Step(24, 0.02);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"a seconds", "b seconds", "a end", "b end", "a fixed", "b fixed", "a end again", "b end again",
                                                     "c seconds", "c end", "c fixed", "c end again"}));
    // The destroyed host would have written to its own steps, not to this list, so the count is
    // what covers its routine.
    EXPECT_EQ(Engine::Get().Routines().Count(), 0u);
}
