/*
 * Drives the timer controller, the label listener and the frame-time trigger inside a simulated
 * world and checks what they raise and in which order. TimersFixture appends controller and timer
 * events to one list of strings, so most expectations compare that list or its tail. Controller
 * timers follow the UTC clock, which the tests move by hand, while the listener's throttle and the
 * trigger follow the time of the stepped frames. TriggerFixture therefore steps frames without
 * touching the clock.
 */
#include "core/time/TimersController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/time/TimedEventTrigger.h"
#include "core/time/TimerListener.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Dovra::Utilities::Timers;

namespace {

// Records every controller and per-timer event in order.
struct TimersFixture : ::testing::Test {
    // Members are built in declaration order, so the world exists before Instance() creates the
    // controller in it.
    testkit::World world;
    TimersController* timers = TimersController::Instance();
    std::vector<std::string> events;

    TimersFixture() {
        timers->TimerAdded.Subscribe([this](const TimersController::TimerPtr& t) { events.push_back("added " + t->Id()); });
        timers->TimerCompleted.Subscribe([this](const std::string& id) { events.push_back("TimerCompleted " + id); });
        timers->TimerCancelled.Subscribe([this](const std::string& id) { events.push_back("TimerCancelled " + id); });
        timers->TimerReduced.Subscribe([this](const std::string& id) { events.push_back("TimerReduced " + id); });
    }
    // Adds a timer and records its own events too. A startedAgo longer than the duration makes a
    // timer that is already due, yet it completes only at the next frame, after the subscriptions
    // below are in place. Timers added directly through the controller show up with controller
    // events alone.
    TimersController::TimerPtr Add(const std::string& id, float seconds, TimeSpan startedAgo = TimeSpan()) {
        auto t = timers->AddTimer(id, DateTime::UtcNow() - startedAgo, seconds);
        t->Completed.Subscribe([this, id] { events.push_back("Completed " + id); });
        t->Cancelled.Subscribe([this, id] { events.push_back("Cancelled " + id); });
        t->Reduced.Subscribe([this, id] { events.push_back("Reduced " + id); });
        return t;
    }
    // The clock moves before the step, so the sweep in that step already sees the new time.
    void Frame(TimeSpan wallClock = TimeSpan()) {
        world.clock().Advance(wallClock);
        world.Step();
    }
};

TEST_F(TimersFixture, TheControllerIsCreatedOnFirstUseAndSurvivesSceneLoads) {
    EXPECT_EQ(TimersController::Instance(), timers);
    EXPECT_EQ(timers->gameObject()->scene().handle, world.engine().DontDestroyOnLoadHandle());
}

TEST_F(TimersFixture, TimersCompleteAgainstTheUtcClock) {
    auto fresh = Add("fresh", 60);
    auto late = Add("late", 60, TimeSpan(0, 2, 0));  // started two minutes ago
    auto future = timers->AddTimer("future", DateTime::UtcNow() + TimeSpan(0, 0, 30), 10);
    auto instant = Add("instant", 0);
    EXPECT_DOUBLE_EQ(fresh->RemainingSeconds(), 60) << "read from the last update";
    world.clock().SetLocalOffset(TimeSpan(5, 0, 0));  // local time is not consulted
    Frame();
    // The sweep follows the map's id order, so "instant" completes before "late" although it was
    // added after it. Both Completed events come before the first TimerCompleted, since the
    // controller's event is raised in a second pass.
    EXPECT_EQ(events, (std::vector<std::string>{"added fresh", "added late", "added future", "added instant", "Completed instant",
                                                "Completed late", "TimerCompleted instant", "TimerCompleted late"}));
    // A start 30 s ahead counts as -30 s elapsed, so the 10 s timer has 10 + 30 = 40 s left.
    EXPECT_DOUBLE_EQ(future->ElapsedSeconds(), -30);
    EXPECT_DOUBLE_EQ(future->RemainingSeconds(), 40);
    EXPECT_EQ(timers->CompletedTimers().size(), 2u);

    // One second is left after 39 s. Going back 20 s and forward 20 s changes nothing on balance,
    // so the timer is still active, and the extra second after that brings it to 40 s and
    // completes it.
    Frame(TimeSpan(0, 0, 39));
    EXPECT_NE(timers->GetTimer("future"), nullptr);
    world.clock().Advance(-TimeSpan(0, 0, 20));  // the device clock went back: the countdown lengthens
    Frame(TimeSpan(0, 0, 20));
    EXPECT_NE(timers->GetTimer("future"), nullptr);
    Frame(TimeSpan(0, 0, 1));
    EXPECT_EQ(timers->GetTimer("future"), nullptr);
    EXPECT_TRUE(future->IsTimerCompleted());
    EXPECT_DOUBLE_EQ(fresh->RemainingSeconds(), 60 - 40);
}

TEST_F(TimersFixture, ProgressReachesUpdatedEveryFrameUntilCompletion) {
    auto t = Add("t", 2);
    std::vector<double> remaining;
    t->Updated.Subscribe([&](const Timer::UpdateArgs& a) { remaining.push_back(a.Remaining()); });
    Frame(TimeSpan(0, 0, 1));
    Frame(TimeSpan(0, 0, 1));
    Frame(TimeSpan(0, 0, 1));
    // The first frame leaves 2 - 1 = 1 s. The second reaches the full duration and completes the
    // timer without an Updated event, and by the third the timer has left the set. The stored
    // arguments therefore still hold the values of the first frame.
    EXPECT_EQ(remaining, std::vector<double>{1.0});
    EXPECT_DOUBLE_EQ(t->updateArgs.elapsedInSeconds, 1.0);
    EXPECT_EQ(t->updateArgs.RemainingSpan(), TimeSpan(0, 0, 1));
}

TEST_F(TimersFixture, ACompletionHandlerRestartsTheSameIdInTheSameFrame) {
    auto first = Add("cooldown", 5, TimeSpan(0, 0, 10));
    TimersController::TimerPtr second;
    // The old timer still occupies the id while this handler runs. The addition is accepted only
    // because it is deferred, so "added cooldown" comes after "TimerCompleted cooldown".
    first->Completed.Subscribe([&] {
        second = timers->AddTimer("cooldown", 30);
        events.push_back("restart asked");
    });
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"added cooldown", "Completed cooldown", "restart asked", "TimerCompleted cooldown",
                                                "added cooldown"}));
    EXPECT_EQ(timers->GetTimer("cooldown"), second);
    EXPECT_NE(second, first);
}

TEST_F(TimersFixture, ReduceCompleteAndCancelByTheirIds) {
    Add("reduced", 60);
    Frame(TimeSpan(0, 0, 10));
    // With 10 s elapsed, cutting 60 s by 55 leaves a duration of 5 s, so the timer completes
    // inside the call. Its events come in the order Completed, Reduced, TimerReduced.
    timers->ReduceDuration("reduced", 55);
    EXPECT_EQ(events.back(), "TimerReduced reduced");
    EXPECT_EQ(events[events.size() - 3], "Completed reduced");
    EXPECT_EQ(events[events.size() - 2], "Reduced reduced");
    EXPECT_NE(timers->GetTimer("reduced"), nullptr) << "it leaves at the next sweep";
    Frame();
    EXPECT_EQ(events.back(), "TimerCompleted reduced");

    events.clear();
    Add("done", 60);
    timers->CompleteTimer("done");
    EXPECT_EQ(events, (std::vector<std::string>{"added done", "Completed done", "TimerCompleted done"}));
    // This second "done" bypasses the Add helper, so its completion two minutes later is recorded
    // as TimerCompleted without a matching Completed line.
    EXPECT_NO_THROW(timers->AddTimer("done", 5)) << "the id is free at once";

    events.clear();
    auto cancelled = Add("cancelled", 60);
    timers->CancelTimer("cancelled");
    // Unknown ids must do nothing, and the event list below proves it by having no entry for them.
    timers->CancelTimer("unknown");
    timers->CompleteTimer("unknown");
    Frame(TimeSpan(0, 2, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"added cancelled", "Cancelled cancelled", "TimerCancelled cancelled",
                                                "TimerCompleted done"}));
    EXPECT_FALSE(cancelled->IsTimerCompleted());

    events.clear();
    Add("forward", 60);
    timers->FastForwardTime("forward", 30);
    EXPECT_DOUBLE_EQ(timers->GetTimer("forward")->RemainingSeconds(), 30);
    timers->FastForwardTime("forward", 30);
    EXPECT_EQ(events.back(), "Completed forward");
    // The timer has completed but not yet been swept. Taking it out now means its TimerCompleted
    // is never raised.
    timers->RemoveTimer("forward");
    Frame();
    EXPECT_EQ(events.back(), "Completed forward") << "a removed timer raises nothing more";
}

TEST_F(TimersFixture, CompletingATimerThatCompletedOnItsOwnNotifiesOnce) {
    Add("t", 10);
    timers->FastForwardTime("t", 20);
    // The timer is already complete but still in the map, so this call raises only TimerCompleted.
    // It also takes the timer out, which leaves the following frame nothing to announce.
    timers->CompleteTimer("t");
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"added t", "Completed t", "TimerCompleted t"}));
}

TEST_F(TimersFixture, AnActiveIdIsRefused) {
    auto t = Add("t", 10);
    EXPECT_THROW(timers->AddTimer("t", 5), std::invalid_argument);
    EXPECT_EQ(timers->GetTimer("t"), t);
    // The id argument differs from the timer's own id "t", which is refused even though "other" is
    // free.
    EXPECT_THROW(timers->AddTimer("other", std::make_shared<Timer>("t", 5.0f)), std::invalid_argument);
    t->Finish();
    EXPECT_THROW(timers->AddTimer("t", 5), std::invalid_argument) << "finished, but active until the sweep";
    EXPECT_EQ(std::count(events.begin(), events.end(), "added t"), 1);
}

TEST_F(TimersFixture, HandlersMayCancelAndAddDuringTheSweep) {
    auto a = Add("a", 1, TimeSpan(0, 0, 5));
    auto b = Add("b", 1, TimeSpan(0, 0, 5));
    Add("c", 60);
    // The sweep visits a, b, c in that order, and its copy still lists b and c when this handler
    // cancels them. Although b is overdue, it must not complete. The addition of d waits until
    // TimerCompleted has been raised for a, and d is then the one timer left.
    a->Completed.Subscribe([&] {
        timers->CancelTimer("b");
        timers->CancelTimer("c");
        timers->AddTimer("d", 60);
    });
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"added a", "added b", "added c", "Completed a", "Cancelled b", "TimerCancelled b",
                                                "Cancelled c", "TimerCancelled c", "TimerCompleted a", "added d"}));
    EXPECT_FALSE(b->IsTimerCompleted()) << "a timer cancelled during the sweep is skipped";
    EXPECT_EQ(timers->ActiveTimers().size(), 1u);
}

TEST_F(TimersFixture, AThrowingHandlerEndsTheSweepAndTheNextOneFinishesIt) {
    testkit::LogCapture log;
    auto a = Add("a", 1, TimeSpan(0, 0, 5));
    Add("b", 1, TimeSpan(0, 0, 5));
    bool thrown = false;
    a->Completed.Subscribe([&] {
        timers->AddTimer("later", 60);
        // Throws on the first call only. The first frame stops at a, so b is not updated and
        // "later" stays deferred. The second frame finds a already completed, raises its
        // TimerCompleted without repeating Completed, completes b and then activates both deferred
        // timers.
        if (!std::exchange(thrown, true)) throw std::runtime_error("handler failed");
    });
    Frame();
    EXPECT_EQ(timers->ActiveTimers().size(), 2u);
    timers->AddTimer("meanwhile", 60);  // additions stay deferred until a sweep ends
    EXPECT_EQ(timers->GetTimer("meanwhile"), nullptr);
    Frame();
    EXPECT_EQ(timers->GetTimer("a"), nullptr);
    EXPECT_EQ(timers->GetTimer("b"), nullptr);
    EXPECT_NE(timers->GetTimer("later"), nullptr);
    EXPECT_NE(timers->GetTimer("meanwhile"), nullptr);
    EXPECT_EQ(std::count(events.begin(), events.end(), "TimerCompleted a"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Completed a"), 1);
}

TEST_F(TimersFixture, ADeferredAdditionWhoseIdBecameActiveIsDropped) {
    testkit::LogCapture log;
    auto a = Add("a", 0);
    a->Completed.Subscribe([&] {
        timers->AddTimer("x", 60);
        timers->AddTimer("y", 60);
    });
    auto firstY = std::make_shared<Timer>("y", 10.0f);
    // When x is activated after the sweep, this handler adds its own y, which becomes active at
    // once because the sweep flag is already cleared. The y that was deferred behind x then finds
    // its id taken and is dropped.
    timers->TimerAdded.Subscribe([&](const TimersController::TimerPtr& t) {
        if (t->Id() == "x") timers->AddTimer("y", firstY);
    });
    Frame();
    EXPECT_EQ(timers->GetTimer("y"), firstY);
    EXPECT_TRUE(log.ContainsSubstring("[TimersController] A timer with the id \"y\" became active"));
}

// ---- the label of a timer ----

// A text that notes when it changed.
class FakeLabel : public Text {
public:
    std::vector<std::string> shown;
    std::vector<float> at;  // real time of each text
    void SetText(std::string value) override {
        Text::SetText(value);
        shown.push_back(std::move(value));
        // Uses the same real-time clock as the listener's throttle, so the gaps between entries
        // can be compared with RefreshInterval.
        at.push_back(Time::realtimeSinceStartup());
    }
};

TEST_F(TimersFixture, TheListenerRefreshesItsLabelAtMostFiveTimesASecond) {
    GameObject* go = GameObject::Create("Countdown");
    auto* label = go->AddComponent<FakeLabel>();
    auto* listener = go->AddComponent<TimerListener>();
    listener->_timerId = "offer";
    listener->_txtTimer = label;
    listener->LoadTimer();
    EXPECT_EQ(listener->CurrentTimer(), nullptr) << "no such timer yet";

    // 10865 s is 3:01:05. The five spare seconds keep the minutes at 01 for the whole second that
    // the test runs.
    auto offer = timers->AddTimer("offer", 3 * 3600 + 65);
    listener->LoadTimer();
    ASSERT_EQ(listener->CurrentTimer(), offer);
    for (int i = 0; i < 60; ++i) {
        // Both clocks have to move: the UTC clock drives the countdown, and the frame time drives
        // the throttle.
        world.clock().Advance(TimeSpan::FromSeconds(1.0 / 60));
        world.Step(1, 1.0 / 60);
    }
    // One second holds at most five intervals of 0.2 s. A refresh can only fall on a frame, so
    // rounding may push one a frame later, and four are accepted as well.
    ASSERT_GE(label->shown.size(), 4u);
    EXPECT_LE(label->shown.size(), 5u);
    for (size_t i = 1; i < label->at.size(); ++i) EXPECT_GE(label->at[i] - label->at[i - 1], 0.2f - 1e-4f) << i;
    EXPECT_EQ(label->shown.front(), "03hr:01min");
    EXPECT_EQ(listener->LabelText(), label->text());

    timers->CompleteTimer("offer");
    EXPECT_EQ(listener->CurrentTimer(), nullptr);
    EXPECT_EQ(offer->Updated.ListenerCount(), 0u);
    const size_t shown = label->shown.size();
    world.Step(30);
    EXPECT_EQ(label->shown.size(), shown) << "the label keeps its last text";
}

TEST_F(TimersFixture, ADestroyedListenerLetsGoOfItsTimer) {
    auto t = timers->AddTimer("t", 60);
    GameObject* go = GameObject::Create("Countdown");
    auto* listener = go->AddComponent<TimerListener>();
    listener->_timerId = "t";
    // Calls the method by its registered name, which also covers the registration and not just the
    // function.
    ComponentRegistry::InvokeMethod(*listener, "LoadTimer", {});
    EXPECT_EQ(t->Updated.ListenerCount(), 1u);
    Object::DestroyImmediate(go);
    EXPECT_EQ(t->Updated.ListenerCount(), 0u);
    EXPECT_EQ(t->Completed.ListenerCount(), 0u);
    world.StepSeconds(1);  // no label: the sweep runs on without it
}

// ---- the frame-time trigger ----

struct TriggerFixture : ::testing::Test {
    testkit::World world;
    GameObject* go = GameObject::Create("Trigger");
    TimedEventTrigger* trigger = nullptr;
    int raised = 0;
    TimedEventTrigger* Make(bool scaled, float duration, bool runOnEnable = false) {
        // The object is inactive while the component is added and filled in, so that enabling it
        // at the end sees the final fields. Otherwise _runOnEnable would be set too late to have
        // an effect.
        go->SetActive(false);
        trigger = go->AddComponent<TimedEventTrigger>();
        trigger->_useScaledDeltaTime = scaled;
        trigger->_defaultDuration = duration;
        trigger->_runOnEnable = runOnEnable;
        trigger->TimerCompleted.AddListener([this] { ++raised; });
        go->SetActive(true);
        return trigger;
    }
};

TEST_F(TriggerFixture, ScaledAndUnscaledCountdowns) {
    Make(true, 1.0f);
    Time::SetTimeScale(0.5f);
    trigger->RunTimer();
    // At half speed, 1.9 s of frames count as 0.95 s and fall short of the 1 s duration; 0.2 s
    // more makes 1.05 s and raises the event.
    world.StepSeconds(1.9, 0.1);
    EXPECT_EQ(raised, 0);
    world.StepSeconds(0.2, 0.1);
    EXPECT_EQ(raised, 1);

    trigger->_useScaledDeltaTime = false;
    trigger->RunTimer(1.0f);
    trigger->RunTimer(0.5f);  // independent countdowns
    // The time scale is still 0.5 but no longer counts. The 0.5 s countdown ends within these 0.6
    // s, and the 1 s one ends within the next 0.5 s.
    world.StepSeconds(0.6, 0.1);
    EXPECT_EQ(raised, 2);
    world.StepSeconds(0.5, 0.1);
    EXPECT_EQ(raised, 3);
}

TEST_F(TriggerFixture, ZeroRaisesAtOnceAndRunOnEnableStartsTheDefault) {
    // With a duration of 0, the event is raised while Make activates the object, before any frame
    // is stepped.
    Make(false, 0.0f, true);
    EXPECT_EQ(raised, 1);
    ComponentRegistry::InvokeMethod(*trigger, "RunTimer", -1.0f);
    EXPECT_EQ(raised, 2);
    trigger->_defaultDuration = 0.25f;
    // Without an argument the call takes _defaultDuration, so 0.3 s of frames are enough to pass
    // 0.25 s.
    ComponentRegistry::InvokeMethod(*trigger, "RunTimer", {});
    world.StepSeconds(0.3, 0.05);
    EXPECT_EQ(raised, 3);
}

}  // namespace
