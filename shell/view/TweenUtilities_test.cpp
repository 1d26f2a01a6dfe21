/*
 * Checks tween records, the component that plays them, groups and random jumps against a stepped
 * test world. Most tests start from Bounce, a linear scale from 1 to 2 in one second, so the
 * expected scale after a wait can be worked out by hand. Make puts records on a new object, and
 * ScaleX reads the result. Other tests inspect the tween handle directly for its duration, delay,
 * ease and loops.
 */
#include "shell/view/TweenUtilities.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/tween/Tweens.h"
#include "shell/view/RandomJumpTween.h"
#include "shell/view/TweenGroup.h"

using namespace platform;

namespace {

// A scale record from 1 to 2 over a second, linear, so positions are easy to read.
TweenSettings Bounce() {
    TweenSettings s;
    s.tweenType = TweenType::Scale;
    s.initialValue = {1, 1, 1};
    s.endValue = {2, 2, 2};
    s.tweenDuration = 1;
    // Half the forward time, so a test can tell which duration a play used.
    s.tweenDurationReverse = 0.5f;
    s.ease = Ease::Linear;
    return s;
}

struct TweenUtilitiesTest : ::testing::Test {
    testkit::World world;

    TweenUtilities* Make(std::vector<TweenSettings> records, std::string name = "Counter") {
        GameObject* g = GameObject::Create(std::move(name));
        auto* t = g->AddComponent<TweenUtilities>();
        // Filled after the component is added to its object, so a test of starting on enable has
        // to switch the object off and on again.
        t->tweens = std::move(records);
        return t;
    }
    static float ScaleX(Component* c) { return c->transform()->localScale().x; }
};

}  // namespace

TEST_F(TweenUtilitiesTest, ForwardPlayRestartsFromTheStartValueEachTime) {
    TweenUtilities* t = Make({Bounce()});
    // Neither the start nor the end value, which makes the jump to 1 visible.
    t->transform()->SetLocalScale({5, 5, 5});
    t->TweenAll();
    EXPECT_FLOAT_EQ(ScaleX(t), 1);  // jumps to the start value first
    world.StepSeconds(0.5);
    // Half of a linear second gives 1.5; the tolerance covers the size of a world step.
    EXPECT_NEAR(ScaleX(t), 1.5f, 0.03f);
    t->TweenAll();  // the running tween stops where it is and the record starts over
    EXPECT_FLOAT_EQ(ScaleX(t), 1);
    // Two plays but one active tween: the second play killed the first.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    world.StepSeconds(1.05);
    EXPECT_FLOAT_EQ(ScaleX(t), 2);

    // From the current value, and taking the current value as the end for good.
    TweenSettings& s = t->tweens[0];
    s.useTransformValuesAsInitial = true;
    t->transform()->SetLocalScale({3, 3, 3});
    s.useTransformValuesAsFinal = true;
    // Start and end are both the current scale, so this tween runs from 3 to 3 and serves to store
    // the end value.
    t->TweenAll();
    EXPECT_EQ(s.endValue, Vector3(3, 3, 3));
    s.useTransformValuesAsFinal = false;
    // Set by hand while the tween towards 3 is still active. No time passes before the next call,
    // which kills that tween before it can write again.
    t->transform()->SetLocalScale({1, 1, 1});
    t->TweenAllReverse();  // from wherever it is back to the start value
    // The reverse takes 0.5 s.
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(ScaleX(t), 1);
    t->TweenAll();
    world.StepSeconds(1.05);
    // The stored 3 is still the end, although the flag that captured it is off again.
    EXPECT_FLOAT_EQ(ScaleX(t), 3);
}

TEST_F(TweenUtilitiesTest, RandomDurationAndDelayRules) {
    // A fixed seed makes the draws below the same in each run.
    Random::InitState(7);
    TweenSettings s = Bounce();
    s.delay = 0.25f;
    // A negative second delay does not switch the random delay on.
    s.delay2 = -1;  // not above 0: exactly `delay`
    GameObject* g = GameObject::Create("Guest");
    Tween fixed = s.PerformTween(g);
    EXPECT_FLOAT_EQ(fixed.Duration(), 1);
    EXPECT_FLOAT_EQ(fixed.Delay(), 0.25f);

    // From here the duration is drawn between 1 and 3 and the delay between 0.25 and 2.
    s.tweenDuration2 = 3;
    s.delay2 = 2;
    bool spread = false;
    float first = -1;
    for (int i = 0; i < 20; ++i) {
        Tween r = s.PerformTween(g);
        EXPECT_GE(r.Duration(), 1);
        EXPECT_LE(r.Duration(), 3);
        EXPECT_GE(r.Delay(), 0.25f);
        // Ranges alone would also pass with a constant value, so the loop also looks for a
        // duration that differs from the first.
        EXPECT_LE(r.Delay(), 2);
        if (first < 0) first = r.Duration();
        else spread |= r.Duration() != first;
    }
    EXPECT_TRUE(spread);
    // The reversed play is never random.
    Tween back = s.PerformReversedTween(g);
    // Both second values are still set on the record, yet the reverse uses its own duration of 0.5
    // and no delay.
    EXPECT_FLOAT_EQ(back.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(back.Delay(), 0);
}

TEST_F(TweenUtilitiesTest, ReversedPlayUsesTheForwardEaseWhenUnsetAndKeepsIt) {
    TweenSettings s = Bounce();
    s.ease = Ease::OutBack;
    s.loops = 2;
    s.loopType = LoopType::Yoyo;
    GameObject* g = GameObject::Create("Tent");
    Tween back = s.PerformReversedTween(g);
    // The record itself has changed: the unset reverse ease now holds the forward one.
    EXPECT_EQ(s.easeReverse, Ease::OutBack);
    EXPECT_EQ(back.Core()->ease, Ease::OutBack);
    EXPECT_EQ(back.Loops(), 2);
    EXPECT_EQ(back.Core()->loopType, LoopType::Yoyo);
    EXPECT_FLOAT_EQ(g->transform()->localScale().x, 2);  // starts from the end value
    // Changing the forward ease now has no effect on the reverse, because the stored value is no
    // longer unset.
    s.ease = Ease::InQuad;
    EXPECT_EQ(s.PerformReversedTween(g).Core()->ease, Ease::OutBack);

    // Amplitude and period only when both are above 0.
    s.easeAmplitude = 2;
    // The period is still -1, so the amplitude of 2 is ignored and the default stays.
    EXPECT_FLOAT_EQ(s.PerformTween(g).Core()->amplitude, kDefaultOvershoot);
    s.easePeriod = 0.5f;
    Tween shaped = s.PerformTween(g);
    EXPECT_FLOAT_EQ(shaped.Core()->amplitude, 2);
    EXPECT_FLOAT_EQ(shaped.Core()->period, 0.5f);
}

TEST_F(TweenUtilitiesTest, PositionRotationAndImmediateValues) {
    TweenSettings move = Bounce();
    move.tweenType = TweenType::Position;
    // Both values share z = 4, so the whole vector can be compared at the end.
    move.initialValue = {0, -300, 4};
    move.endValue = {10, 20, 4};
    TweenSettings turn = Bounce();
    turn.tweenType = TweenType::Rotation;
    turn.initialValue = {0, 0, 0};
    turn.endValue = {0, 0, 90};
    // Two records on one object change different properties, so they can run side by side. Make
    // receives copies, which leaves the local move record free for use below.
    TweenUtilities* t = Make({move, turn});
    t->TweenAll();
    world.StepSeconds(1.05);
    EXPECT_EQ(t->transform()->localPosition(), Vector3(10, 20, 4));
    EXPECT_NEAR(t->transform()->localEulerAngles().z, 90, 0.01f);
    // Needs no world step: the values are there as soon as the call returns.
    t->TweenImmediatelyReversed();
    EXPECT_EQ(t->transform()->localPosition(), Vector3(0, -300, 4));
    EXPECT_NEAR(t->transform()->localEulerAngles().z, 0, 0.01f);
    t->TweenImmediately();
    EXPECT_EQ(t->transform()->localPosition(), Vector3(10, 20, 4));

    // On a UI rectangle the position is the anchored one.
    GameObject* panel = GameObject::Create("Panel");
    auto* rect = panel->AddComponent<RectTransform>();
    move.useRectTransform = true;
    move.PerformTween(panel);
    // The start value's z of 4 is lost, as an anchored position has only x and y.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, -300));
    EXPECT_EQ(move.rectTransform.Get(), rect);
    world.StepSeconds(1.05);
    // A full second after the play, the rectangle stands at the end value.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 20));
    move.PerformImmediateTweenReversed(panel);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, -300));

    // A plain object asked to tween its rectangle is reported and left alone.
    testkit::LogCapture log;
    // The same record that has just worked on a rectangle is tried on an object without one, which
    // shows that the reference is looked up afresh.
    GameObject* plain = GameObject::Create("Plain");
    EXPECT_FALSE(move.PerformTween(plain).IsValid());
    EXPECT_TRUE(log.Contains("[TweenUtilities] \"Plain\" has no rect transform to tween; the tween is not played."));
}

TEST_F(TweenUtilitiesTest, AlphaRecordsOnlyStopTheirPreviousTween) {
    TweenUtilities* t = Make({Bounce()});
    t->TweenAll();
    world.StepSeconds(0.5);
    // A copy of the handle refers to the same tween, so the test can see it die after the record
    // has moved on.
    Tween running = t->tweens[0].tween;
    t->tweens[0].tweenType = TweenType::Alpha;
    const Vector3 before = t->transform()->localScale();
    // With the type now Alpha this play starts nothing, but it still kills the scale tween.
    t->TweenAll();
    EXPECT_FALSE(running.IsActive());
    t->TweenAllReverse();
    t->TweenImmediately();
    t->TweenImmediatelyReversed();
    world.StepSeconds(1);
    // The scale stays where the killed tween left it, through all four kinds of play.
    EXPECT_EQ(t->transform()->localScale(), before);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenUtilitiesTest, DisablingCompletesRunningTweensUnlessQuitting) {
    TweenUtilities* t = Make({Bounce()});
    t->TweenAll();
    world.StepSeconds(0.3);
    t->gameObject()->SetActive(false);
    // Only 0.3 s had passed, so a scale of 2 must come from the completion.
    EXPECT_FLOAT_EQ(ScaleX(t), 2);
    EXPECT_FALSE(t->tweens[0].tween.IsActive());

    t->gameObject()->SetActive(true);
    // Played by hand, as this component does not start on enable. It begins at 1 again.
    t->TweenAll();
    world.StepSeconds(0.3);
    // Sets the quitting flag directly, so the next disable skips the completion.
    t->OnApplicationQuit();
    t->gameObject()->SetActive(false);
    // About 1.3 after 0.3 s, well short of the 2 that a completion would give.
    EXPECT_LT(ScaleX(t), 1.5f);  // left where it was

    // Starting on enable, and no completion when switched off.
    TweenUtilities* u = Make({Bounce()}, "Balloon");
    u->gameObject()->SetActive(false);
    u->startTweenOnEnable = true;
    // With this off, disabling leaves the scale near 1.3 without any quitting.
    u->_killOndisable = false;
    u->gameObject()->SetActive(true);
    EXPECT_TRUE(u->tweens[0].tween.IsActive());
    world.StepSeconds(0.3);
    u->gameObject()->SetActive(false);
    EXPECT_LT(ScaleX(u), 1.5f);
}

TEST_F(TweenUtilitiesTest, GroupsSkipExcludedMembersThatStillPlayAlone) {
    GameObject* root = GameObject::Create("Popup");
    auto* a = root->AddComponent<TweenUtilities>();
    a->tweens = {Bounce()};
    GameObject* child = GameObject::Create("Icon", root->transform());
    auto* b = child->AddComponent<TweenUtilities>();
    b->tweens = {Bounce()};
    b->excludeFromGroup = true;
    GameObject* hidden = GameObject::Create("Hidden", root->transform());
    hidden->AddComponent<TweenUtilities>();
    // Inactive before the group collects its members, so it must be missing from the list.
    hidden->SetActive(false);

    // Only the active members of the object and below it, in hierarchy order.
    auto* byRoot = root->AddComponent<TweenGroup>();
    byRoot->useChildren = true;
    // Called directly because the flag was set after the component was added.
    byRoot->Awake();
    ASSERT_EQ(byRoot->tweeners.size(), 2u);
    EXPECT_EQ(byRoot->tweeners[0].Get(), a);
    EXPECT_EQ(byRoot->tweeners[1].Get(), b);

    byRoot->TweenImmediately();
    EXPECT_FLOAT_EQ(ScaleX(a), 2);
    // The excluded member is in the list but keeps its scale of 1.
    EXPECT_FLOAT_EQ(ScaleX(b), 1);
    byRoot->TweenReveresImmediately();
    EXPECT_FLOAT_EQ(ScaleX(a), 1);
    byRoot->Tween();
    EXPECT_TRUE(a->tweens[0].tween.IsActive());
    // Never played so far, by the group or alone, so its handle is still empty.
    EXPECT_FALSE(b->tweens[0].tween.IsValid());
    b->TweenAll();
    EXPECT_TRUE(b->tweens[0].tween.IsActive());
    byRoot->TweenReversed();
    // The reversed play puts the scale at the end value of 2 at once, before any time passes.
    EXPECT_FLOAT_EQ(ScaleX(a), 2);
}

TEST_F(TweenUtilitiesTest, RandomJumpsComeAfterEachRandomWait) {
    Random::InitState(3);
    TweenUtilities* jump = Make({Bounce()}, "Pickup");
    // Kept off until the delays are set, so the first wait already uses them.
    jump->gameObject()->SetActive(false);
    auto* random = jump->gameObject()->AddComponent<RandomJumpTween>();
    random->_jumpTweener = jump;
    random->_minDelay = 1;
    random->_maxDelay = 2;
    jump->gameObject()->SetActive(true);
    // Less than the shortest wait of 1 s, so no play is possible whatever is drawn.
    world.StepSeconds(0.95);
    EXPECT_FALSE(jump->tweens[0].tween.IsValid());  // the first play waits too
    // Now 2.05 s in total, past the longest wait of 2 s, so a first play must have happened.
    world.StepSeconds(1.1);
    ASSERT_TRUE(jump->tweens[0].tween.IsValid());
    Tween first = jump->tweens[0].tween;
    // Again longer than the longest wait. The new play replaces the handle in the record, so a
    // changed handle proves it.
    world.StepSeconds(2.1);
    EXPECT_FALSE(jump->tweens[0].tween == first);  // played again
}

TEST_F(TweenUtilitiesTest, RecordsAndGroupsComeFromSceneData) {
    // The group names its member by a path to the child object, and the enums are written as
    // numbers: tween type 0 is Scale and loop type 1 is read back as Yoyo.
    world.AddAsset("Templates/Counter", R"({"type": "Template", "root": {"name": "Counter",
        "components": [{"type": "TweenGroup", "tweeners": ["./Label"]}],
        "children": [{"name": "Label", "components": [{"type": "TweenUtilities", "startTweenOnEnable": true,
            "_killOndisable": false, "tweens": [{"tweenType": 0, "initialValue": [1, 1, 1], "endValue": [1.5, 1.5, 1],
            "tweenDuration": 0.4, "loops": -1, "loopType": 1, "ease": 1, "delay": 0.2}]}]}]}})");
    GameObject* counter = Instantiate(Resources::Load<GameObjectTemplate>("Templates/Counter"));
    ASSERT_NE(counter, nullptr);
    auto* label = counter->transform()->Find("Label")->gameObject()->GetComponent<TweenUtilities>();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->_killOndisable);
    ASSERT_EQ(label->tweens.size(), 1u);
    const TweenSettings& s = label->tweens[0];
    EXPECT_EQ(s.endValue, Vector3(1.5f, 1.5f, 1));
    EXPECT_EQ(s.loopType, LoopType::Yoyo);
    // The tween could start only if the records were loaded before the enable step ran.
    ASSERT_TRUE(s.tween.IsActive());  // started on enable
    EXPECT_EQ(s.tween.Loops(), -1);
    EXPECT_FLOAT_EQ(s.tween.Delay(), 0.2f);
    auto* group = counter->GetComponent<TweenGroup>();
    ASSERT_EQ(group->tweeners.size(), 1u);
    // The path was resolved to the component on the new child.
    EXPECT_EQ(group->tweeners[0].Get(), label);
}
