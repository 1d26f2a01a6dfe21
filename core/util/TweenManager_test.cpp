/*
 * Steps tweens through a simulated world in fixed time slices and checks their values, callbacks,
 * states and place in the static registry. Most tests build tweens with the fixture's recording
 * callbacks, which append "label@progress" to one shared list, so a single vector comparison
 * covers which callbacks ran, in what order and at what progress. A tween registers on creation,
 * moves forward only in a manager pass, and is dropped by a pass after it has stopped. The later
 * tests cover what can disturb a pass: several managers, tweens created inside callbacks,
 * exceptions and a destroyed manager object.
 */
#include "core/util/TweenManager.h"

#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace ZQV_Framework;

namespace {

using Action = Tween::StopAction;

struct TweenTest : ::testing::Test {
    testkit::World world;
    std::vector<std::string> events;

    // Steps here go up to 1 s. A cap below the step would shorten the delta time that tweens see
    // and upset the expected times.
    TweenTest() { Time::SetMaximumDeltaTime(10); }

    Tween::Callback Record(std::string label) {
        // std::to_string writes six decimals, and the first four characters keep two of them: 0.25
        // becomes "0.250000", then "0.25". Digits are cut, not rounded. The lambda holds `this`,
        // so it must not run after the fixture is gone.
        return [this, label](Tween& t) { events.push_back(label + "@" + std::to_string(t.Progress()).substr(0, 4)); };
    }
    // Values run from 10 to 20 with linear easing, so a test can expect 10 + 10 * progress. The
    // update callback records the bare id and the finish callback records the id with ".finish".
    std::shared_ptr<Tween> Make(std::string uniqueId, float duration, bool unscaled = false) {
        auto config = std::make_shared<Tween::Config>(uniqueId, 10.0f, 20.0f, duration, unscaled);
        return TweenManager::Create(config, Easings::All::Linear, Record(uniqueId), Record(uniqueId + ".finish"));
    }
};

}  // namespace

TEST_F(TweenTest, ReportsProgressPointsThenFinishesAndLeavesTheRegistry) {
    auto tween = Make("t", 2.0f);
    EXPECT_EQ(tween->CurrentState(), Tween::State::Running);
    EXPECT_EQ(tween->Value(), 0.0f);  // not the start value until the first interpolation
    ASSERT_NE(TweenManager::Root(), nullptr);
    EXPECT_EQ(TweenManager::Root()->Name(), "TweenManager");

    // 1.5 s of 2 s is progress 0.75, so the value is 10 + 10 * 0.75 = 17.5. The deltas cover the
    // last step alone, from 0.50 to 0.75, hence 2.5 and 0.25.
    world.Step(3, 0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"t@0.25", "t@0.50", "t@0.75"}));
    EXPECT_FLOAT_EQ(tween->Value(), 17.5f);
    EXPECT_FLOAT_EQ(tween->DeltaValue(), 2.5f);
    EXPECT_FLOAT_EQ(tween->DeltaProgress(), 0.25f);

    // The completing pass still reports an update at progress 1 and then calls the finish
    // callback, both in the same frame.
    world.Step(1, 0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"t@0.25", "t@0.50", "t@0.75", "t@1.00", "t.finish@1.00"}));
    EXPECT_FLOAT_EQ(tween->Value(), 20.0f);
    EXPECT_EQ(tween->CurrentState(), Tween::State::Stopped);
    EXPECT_EQ(TweenManager::Tweens().count("t"), 1u);  // inert until the next pass removes it
    world.Step(1, 0.5);
    EXPECT_EQ(TweenManager::Tweens().count("t"), 0u);
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(TweenTest, ConfigKeysAndTheFirstValueDelta) {
    GameObject* go = GameObject::Create("Mover");
    Tween::Config config(go, "MoveSmoothly", 5.0f, -3.0f, 1.0f);
    // The object's instance id is part of the key, which lets two objects own tweens of the same
    // name without replacing each other.
    EXPECT_EQ(config.UniqueId(), std::to_string(go->GetInstanceID()) + "MoveSmoothly");
    EXPECT_EQ(config.UniqueId().front(), '-');  // instance ids of created objects are negative
    // Length is the unsigned distance |-3 - 5| = 8. It is fixed at construction, so moving the end
    // value to 100 leaves it at 8.
    EXPECT_FLOAT_EQ(config.Length(), 8.0f);
    config.SetEndValue(100.0f);
    EXPECT_FLOAT_EQ(config.Length(), 8.0f);
    EXPECT_EQ(config.SceneObject().Get(), go);
    EXPECT_FALSE(config.UseUnscaledTime());
    Tween::Config byKey("key", 0, 1, 1, true);
    EXPECT_EQ(byKey.Id(), "key");
    EXPECT_EQ(byKey.SceneObject().Get(), nullptr);
    EXPECT_THROW(Tween::Config(static_cast<GameObject*>(nullptr), "x", 0, 1, 1), std::invalid_argument);

    // The first value delta is measured from 0, not from the start value.
    auto tween = Make("d", 1.0f);
    // Half way the value is 10 + 5 = 15. The delta is also 15 because the value before the first
    // interpolation is 0; measured from the start value it would be 5.
    world.Step(1, 0.5);
    EXPECT_FLOAT_EQ(tween->Value(), 15.0f);
    EXPECT_FLOAT_EQ(tween->DeltaValue(), 15.0f);
}

TEST_F(TweenTest, SecondTweenUnderTheSameKeyReplacesTheFirstSilently) {
    GameObject* go = GameObject::Create("Mover");
    GameObject* other = GameObject::Create("Other");
    auto first = TweenManager::Create(std::make_shared<Tween::Config>(go, "Move", 0, 1, 1), Easings::All::Linear,
                                      Record("first"), Record("first.finish"));
    auto second = TweenManager::Create(std::make_shared<Tween::Config>(go, "Move", 0, 1, 1), Easings::All::Linear,
                                       Record("second"), Record("second.finish"));
    // Another object may run a tween of the same name side by side.
    auto beside = TweenManager::Create(std::make_shared<Tween::Config>(other, "Move", 0, 1, 1), Easings::All::Linear,
                                       nullptr, nullptr);
    // The replaced tween is stopped without its finish callback, which is why no "first" entry
    // turns up in the events below.
    EXPECT_EQ(first->CurrentState(), Tween::State::Stopped);
    // One entry is the second tween under go's key, the other belongs to `other`.
    EXPECT_EQ(TweenManager::Tweens().size(), 2u);
    world.Step(2, 0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"second@0.50", "second@1.00", "second.finish@1.00"}));
    EXPECT_EQ(beside->CurrentState(), Tween::State::Stopped);
}

TEST_F(TweenTest, PauseResumeAndStopActions) {
    auto tween = Make("p", 2.0f);
    world.Step(1, 0.5);
    tween->Pause();
    // These 2 s would have completed the tween had it been running. Time stays at 0.5 and is not
    // caught up after Resume, so the next step gives 1.0.
    world.Step(4, 0.5);
    EXPECT_FLOAT_EQ(tween->Time(), 0.5f);
    EXPECT_EQ(TweenManager::Tweens().count("p"), 1u);  // paused tweens stay registered
    tween->Resume();
    world.Step(1, 0.5);
    EXPECT_FLOAT_EQ(tween->Time(), 1.0f);

    events.clear();
    tween->Stop(Action::CallFinish);
    EXPECT_EQ(events, std::vector<std::string>{"p.finish@0.50"});  // no last interpolation
    // Stopped is final: a second Stop adds no event, even with an action that would call back, and
    // Resume does not restart the tween.
    tween->Stop(Action::CompleteInterpolationAndCallFinish);
    tween->Resume();
    world.Step(2, 0.5);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(tween->CurrentState(), Tween::State::Stopped);

    // The remaining two actions side by side: DoNothing adds no event, while completing jumps
    // straight to progress 1 and records the update before the finish.
    auto quiet = Make("q", 2.0f);
    quiet->Stop(Action::DoNothing);
    auto complete = Make("c", 2.0f);
    complete->Stop(Action::CompleteInterpolationAndCallFinish);
    EXPECT_EQ(events, (std::vector<std::string>{"p.finish@0.50", "c@1.00", "c.finish@1.00"}));

    // A callback sees the tween already stopped.
    auto watched = Make("w", 1.0f);
    // Starts as Running so that the check also fails if the callback is never called.
    Tween::State seen = Tween::State::Running;
    watched->FinishCallback = [&](Tween& t) { seen = t.CurrentState(); };
    watched->Stop(Action::CallFinish);
    EXPECT_EQ(seen, Tween::State::Stopped);
}

TEST_F(TweenTest, StopPauseAndResumeByIdAndByReference) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    // The duration is 4 s and no step is taken in this test, so the finish events carry progress
    // 0.00.
    auto make = [&](GameObject* go, const char* id) {
        return TweenManager::Create(std::make_shared<Tween::Config>(go, id, 0, 1, 4), Easings::All::Linear, nullptr,
                                    Record(std::string(go->Name()) + id + ".finish"));
    };
    auto aMove = make(a, "Move");
    auto bMove = make(b, "Move");
    auto aFade = make(a, "Fade");
    auto keyed = Make("Move", 4);  // its Id is its unique id, "Move"

    // An id reaches the tweens of every object that uses it, whereas an object reference, as in
    // the calls below, reaches all of that object's tweens whatever their id.
    TweenManager::PauseTween("Move");
    EXPECT_EQ(aMove->CurrentState(), Tween::State::Paused);
    EXPECT_EQ(bMove->CurrentState(), Tween::State::Paused);
    EXPECT_EQ(keyed->CurrentState(), Tween::State::Paused);
    EXPECT_EQ(aFade->CurrentState(), Tween::State::Running);
    TweenManager::ResumeTween(a);
    EXPECT_EQ(aMove->CurrentState(), Tween::State::Running);
    EXPECT_EQ(bMove->CurrentState(), Tween::State::Paused);

    TweenManager::StopTween(a, Action::CallFinish);
    // AFade comes first although AMove was created earlier. The order follows the unique ids,
    // which share the instance id of `a` and differ in "Fade" and "Move".
    EXPECT_EQ(events, (std::vector<std::string>{"AFade.finish@0.00", "AMove.finish@0.00"}));
    EXPECT_EQ(bMove->CurrentState(), Tween::State::Paused);

    // A null reference matches tweens without an object and those whose object was destroyed.
    Object::DestroyImmediate(b);
    TweenManager::StopTween(nullptr, Action::DoNothing);
    EXPECT_EQ(bMove->CurrentState(), Tween::State::Stopped);
    EXPECT_EQ(keyed->CurrentState(), Tween::State::Stopped);
}

TEST_F(TweenTest, DelayScaledAndUnscaledTime) {
    GameObject* go = GameObject::Create("Timer");
    bool fired = false;
    // Even a zero delay waits for a pass; the callback does not run inside Delay itself.
    TweenManager::Delay(go, "Now", 0.0f, false, [&](Tween&) { fired = true; });
    EXPECT_FALSE(fired);
    world.Step(1, 0.1);
    EXPECT_TRUE(fired);

    auto scaled = Make("scaled", 1.0f);
    auto unscaled = Make("unscaled", 1.0f, true);
    // At scale 0 the unscaled tween gains 2 * 0.25 = 0.5 s and the scaled one nothing. At scale 2
    // one step adds 0.5 s to the scaled tween and 0.25 s to the other.
    Time::SetTimeScale(0);
    world.Step(2, 0.25);
    EXPECT_EQ(scaled->Time(), 0.0f);
    EXPECT_FLOAT_EQ(unscaled->Time(), 0.5f);
    Time::SetTimeScale(2);
    world.Step(1, 0.25);
    EXPECT_FLOAT_EQ(scaled->Time(), 0.5f);
    EXPECT_FLOAT_EQ(unscaled->Time(), 0.75f);
}

TEST_F(TweenTest, OnePassPerFrameWhateverTheNumberOfManagers) {
    auto tween = Make("once", 10.0f);
    // If each manager ran its own pass, two steps of 0.5 s would bring the tween to 2.0 rather
    // than 1.0.
    GameObject::Create("SecondManager")->AddComponent<TweenManager>();
    world.Step(2, 0.5);
    EXPECT_FLOAT_EQ(tween->Time(), 1.0f);
    TweenManager::RunPass();  // same frame: nothing more
    EXPECT_FLOAT_EQ(tween->Time(), 1.0f);
}

TEST_F(TweenTest, TweensMadeDuringAPassWaitForTheNext) {
    std::shared_ptr<Tween> spawned;
    auto parent = Make("a", 0.5f);
    // The key "z" sorts after "a", so a walk in key order over the live registry would meet the
    // new tween in the same pass.
    parent->FinishCallback = [&](Tween&) { spawned = Make("z", 1.0f); };
    world.Step(1, 0.5);
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->Time(), 0.0f);
    world.Step(1, 0.5);
    EXPECT_FLOAT_EQ(spawned->Time(), 0.5f);

    // A finish callback that starts a tween during StopTween is not visited by that call.
    auto chain = Make("chain", 5.0f);
    std::shared_ptr<Tween> next;
    chain->FinishCallback = [&](Tween&) {
        auto c = std::make_shared<Tween::Config>("chain2", 0, 1, 5);
        // The unique id differs, so nothing is replaced, but the shared Id makes the new tween a
        // match for the StopTween call that is still running.
        c->SetId("chain");
        next = TweenManager::Create(c, Easings::All::Linear, nullptr, nullptr);
    };
    TweenManager::StopTween("chain", Action::CallFinish);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->CurrentState(), Tween::State::Running);
}

TEST_F(TweenTest, ACallbackExceptionEndsThatFramesPassAtItsTween) {
    testkit::LogCapture log;
    auto a = Make("a", 4.0f);
    auto b = Make("b", 4.0f);
    auto c = Make("c", 4.0f);
    bool fail = true;
    b->UpdateCallback = [&](Tween&) {
        if (fail) throw std::runtime_error("boom");
    };
    world.Step(1, 1.0);
    EXPECT_FLOAT_EQ(a->Time(), 1.0f);
    // Time is advanced before the update callback runs, so b keeps its second although its
    // callback threw. The tweens after it, here c, miss the frame and stay one second behind.
    EXPECT_FLOAT_EQ(b->Time(), 1.0f);
    EXPECT_EQ(c->Time(), 0.0f);
    // The exception does not escape world.Step; it ends up as an error in the log.
    EXPECT_GE(log.Count(LogLevel::Error), 1u);
    fail = false;
    world.Step(1, 1.0);
    EXPECT_FLOAT_EQ(c->Time(), 1.0f);
}

TEST_F(TweenTest, EaseChoicesAndBadInput) {
    auto config = std::make_shared<Tween::Config>("bad", 0, 1, 1);
    // The value 3 names no easing. Create throws before it registers anything, so the registry
    // stays empty.
    EXPECT_THROW(TweenManager::Create(config, static_cast<Easings::All>(3), nullptr, nullptr), std::out_of_range);
    EXPECT_TRUE(TweenManager::Tweens().empty());

    // Any object with a matching Evaluate can serve as the easing, as can a plain function. At
    // progress 0.5 this one returns 1, giving 8, while the quadratic one gives 0.25 * 8 = 2.
    struct Steps {
        float Evaluate(float t) const { return t < 0.5f ? 0.0f : 1.0f; }
    };
    auto curved = TweenManager::Create(std::make_shared<Tween::Config>("curve", 0, 8, 1), Steps{}, nullptr, nullptr);
    auto quad = TweenManager::Create(std::make_shared<Tween::Config>("quad", 0, 8, 1), &EaseFunctions::ComputeEaseInQuad,
                                     nullptr, nullptr);
    world.Step(1, 0.5);
    EXPECT_FLOAT_EQ(curved->Value(), 8.0f);
    EXPECT_FLOAT_EQ(quad->Value(), 2.0f);

    // A tween without duration completes in its first pass, at progress 1.
    bool done = false;
    auto instant = TweenManager::Create(std::make_shared<Tween::Config>("instant", 3, 6, 0), Easings::All::Linear,
                                        nullptr, [&](Tween&) { done = true; });
    world.Step(1, 0.1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(instant->Progress(), 1.0f);
    EXPECT_FLOAT_EQ(instant->Value(), 6.0f);
}

TEST_F(TweenTest, RegistrySurvivesTheManagerObjectBeingRemade) {
    auto tween = Make("keep", 10.0f);
    GameObject* root = TweenManager::Root();
    // The registry is static and outlives the object that drives it. The tween stays registered
    // but stands still until a later Create builds a new manager, and the missed step is not made
    // up.
    Object::DestroyImmediate(root);
    EXPECT_EQ(TweenManager::Root(), nullptr);
    world.Step(1, 0.5);
    EXPECT_EQ(tween->Time(), 0.0f);  // no manager, no pass
    Make("other", 1.0f);
    ASSERT_NE(TweenManager::Root(), nullptr);
    world.Step(1, 0.5);
    EXPECT_FLOAT_EQ(tween->Time(), 0.5f);
}
