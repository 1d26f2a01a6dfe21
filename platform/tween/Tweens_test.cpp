/*
 * Drives tweens through a simulated world in fixed quarter-second frames and checks the values
 * they leave on transforms, UI components, sprites, audio sources and plain variables. Tests make
 * tweens through the static Tweens calls, advance them with Run and read the results, so a tween's
 * progress is a matter of counting frames. Most tests set a linear ease, which makes the expected
 * value the elapsed fraction of the way from start to end. Tween and Sequence objects act as
 * handles: they go on answering questions such as IsActive after the tween has ended.
 */
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render2d/SpriteRenderer.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

// Gives each test a fresh world holding one object, "Target". Members are initialised in the order
// they are declared, so the world must stay above the object and the object above its transform.
class TweensTest : public ::testing::Test {
protected:
    testkit::World world;
    GameObject* go = GameObject::Create("Target");
    Transform* t = go->transform();
    // Frames of a quarter second: sums stay exact.
    void Run(int frames) { world.Step(frames, 0.25); }
};

// After one frame the one-second tweens are a quarter done: x is 4 * 0.25 = 1, and the scale is 1
// + (2 - 1) * 0.25 = 1.25. The value tween lasts half a second, so it is already half done at 5.
TEST_F(TweensTest, MoveScaleAndValueReachTheirEndsAfterTheirDuration) {
    Tweens::LocalMove(t, {4, 0, 0}, 1).SetEase(Ease::Linear);
    Tweens::Scale(t, 2, 1).SetEase(Ease::Linear);
    float value = 0;
    Tween v = Tweens::To<float>([&] { return value; }, [&](float x) { value = x; }, 10.0f, 0.5f).SetEase(Ease::Linear);
    Run(1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.25f);
    EXPECT_FLOAT_EQ(value, 5);
    Run(1);
    EXPECT_FLOAT_EQ(value, 10);
    // A tween that reaches its end becomes inactive on that same frame, and its handle still
    // reports it as complete.
    EXPECT_FALSE(v.IsActive());
    EXPECT_TRUE(v.IsComplete());
    Run(2);
    EXPECT_EQ(t->localPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Creation alone moves nothing, even after the world has already stepped. The next frame then
// counts in full: 0.25 of 0.5 seconds gives x = 0.5.
TEST_F(TweensTest, ATweenMadeDuringAFrameStartsMovingOnTheNext) {
    Run(1);
    Tween a = Tweens::LocalMove(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear);
    EXPECT_EQ(t->localPosition().x, 0);
    Run(1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
}

TEST_F(TweensTest, DelayWaitsBeforeTheStartValueIsTaken) {
    int started = 0;
    Tween a = Tweens::LocalMoveX(t, 2, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++started; });
    Run(1);
    t->SetLocalPosition({1, 0, 0});  // moved during the delay: the tween starts from here
    Run(1);
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1);
    Run(1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.5f);
    Run(1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 2);
}

// 1.25 seconds is two and a half passes of 0.5 seconds. Restart and the third, forward yoyo pass
// both stand at 0.5, while Incremental has added two whole passes and reads 2 + 0.5 = 2.5.
TEST_F(TweensTest, LoopsRestartYoyoAndIncrementalCountTheirSteps) {
    struct Case {
        LoopType type;
        int loops;
        float at1_25;  // after 1.25 s of 0.5 s passes, 0 -> 1 linear
        float end;
    };
    // The two-loop yoyo ends after one second, back at its start value, so its at1_25 entry is not
    // compared below.
    for (Case c : {Case{LoopType::Restart, 3, 0.5f, 1}, Case{LoopType::Yoyo, 3, 0.5f, 1}, Case{LoopType::Yoyo, 2, 0, 0},
                   Case{LoopType::Incremental, 3, 2.5f, 3}}) {
        float value = 0;
        int steps = 0, completes = 0;
        // The callbacks hold references to variables of this loop body. The seven frames run below
        // last 1.75 seconds, longer than three passes, so the tween is over before those variables
        // go away.
        Tween tw = Tweens::To<float>([&] { return value; }, [&](float x) { value = x; }, 1.0f, 0.5f)
                       .SetEase(Ease::Linear)
                       .SetLoops(c.loops, c.type)
                       .OnStepComplete([&] { ++steps; })
                       .OnComplete([&] { ++completes; });
        Run(5);  // 1.25 s
        if (c.loops == 3) {
            EXPECT_FLOAT_EQ(value, c.at1_25) << static_cast<int>(c.type);
        }
        Run(2);
        EXPECT_FLOAT_EQ(value, c.end) << static_cast<int>(c.type);
        // OnStepComplete runs once for each pass, the last included, while OnComplete runs once
        // for the whole tween.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(tw.CompletedLoops(), c.loops);
        EXPECT_FALSE(tw.IsActive());
    }
}

TEST_F(TweensTest, YoyoRunsTheEaseBackwardsInTime) {
    float value = 0;
    Tweens::To<float>([&] { return value; }, [&](float x) { value = x; }, 1.0f, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Run(5);  // 0.25 s into the way back: the value of 0.75 s on the way out
    EXPECT_FLOAT_EQ(value, 0.75f * 0.75f);
}

// A loop count of -1 never runs out: 40 frames are 10 seconds, or 20 passes of half a second.
TEST_F(TweensTest, EndlessLoopsRunUntilKilled) {
    int steps = 0;
    Tween tw = Tweens::LocalRotate(t, {0, 0, 5}, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    Run(40);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_EQ(steps, 20);
    // An even number of yoyo passes has brought the rotation back to its start, yet completing the
    // tween puts it at the target angle of 5.
    tw.Kill(true);
    EXPECT_NEAR(t->localEulerAngles().z, 5, 1e-3);
    EXPECT_FALSE(tw.IsActive());
}

// Both tweens are a quarter done when killed. A plain Kill leaves x at 1 and runs OnKill without
// OnComplete; Kill(true) goes to 4 and runs OnComplete.
TEST_F(TweensTest, KillStopsWhereItIsOrJumpsToTheEnd) {
    GameObject* other = GameObject::Create("Other");
    int completeA = 0, completeB = 0, killA = 0;
    Tween a = Tweens::LocalMoveX(t, 4, 1).SetEase(Ease::Linear).OnComplete([&] { ++completeA; }).OnKill([&] { ++killA; });
    Tween b = Tweens::LocalMoveX(other->transform(), 4, 1).SetEase(Ease::Linear).OnComplete([&] { ++completeB; });
    Run(1);
    a.Kill();
    b.Kill(true);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1);
    EXPECT_FLOAT_EQ(other->transform()->localPosition().x, 4);
    EXPECT_EQ(completeA, 0);
    EXPECT_EQ(killA, 1);
    EXPECT_EQ(completeB, 1);
    a.Kill(true);  // a killed tween stays where it is
    EXPECT_FLOAT_EQ(t->localPosition().x, 1);
    Run(4);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1);
}

// Killing by target returns how many tweens it ended, here the move and the scale on t. The value
// tween has no target, so it is reached through its id. The tween with the id "keep" is the one
// left.
TEST_F(TweensTest, KillByTargetAndIdTouchesOnlyThoseTweens) {
    GameObject* other = GameObject::Create("Other");
    Tweens::LocalMoveX(t, 4, 1);
    Tweens::Scale(t, 3, 1);
    Tweens::LocalMoveX(other->transform(), 4, 1).SetId("keep");
    float v = 0;
    Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1).SetId("fade");
    EXPECT_TRUE(Tweens::IsTweening(t));
    EXPECT_EQ(Tweens::Kill(t, true), 2);
    EXPECT_FALSE(Tweens::IsTweening(t));
    EXPECT_EQ(t->localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(Tweens::KillById("fade"), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_TRUE(Tweens::IsTweening(other->transform()));
}

// SetUpdate(true) makes a tween follow unscaled time. With the time scale at 0 that tween finishes
// in two frames, while the other stays active at 0 and makes the same move once the scale is 1
// again.
TEST_F(TweensTest, UnscaledTweensRunWhileTimeScaleIsZero) {
    GameObject* other = GameObject::Create("Other");
    Tween scaled = Tweens::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear);
    Tween unscaled = Tweens::LocalMoveX(other->transform(), 1, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    Run(2);
    EXPECT_EQ(t->localPosition().x, 0);
    EXPECT_FLOAT_EQ(other->transform()->localPosition().x, 1);
    EXPECT_FALSE(unscaled.IsActive());
    EXPECT_TRUE(scaled.IsActive());
    Time::SetTimeScale(1);
    Run(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1);
}

// The single call comes from OnUpdate in the frame before the destruction. After that neither
// OnComplete nor OnKill runs, because callbacks could otherwise reach for an object that is gone.
TEST_F(TweensTest, ADestroyedTargetEndsItsTweenQuietly) {
    int calls = 0;
    Tween a = Tweens::LocalMoveX(t, 4, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    Run(1);
    EXPECT_EQ(calls, 1);
    Object::DestroyImmediate(go);
    Run(2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(calls, 1);
    a.Kill(true);  // harmless
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The start reads as 355, and interpolating the plain numbers down to 5 would pass 180 at half
// time. The short way is 10 degrees, with 0 in its middle.
TEST_F(TweensTest, LocalRotationTakesTheShortestWay) {
    t->SetLocalEulerAngles({0, 0, -5});  // reads back as 355
    Tweens::LocalRotate(t, {0, 0, 5}, 1).SetEase(Ease::Linear);
    Run(2);
    EXPECT_NEAR(t->localEulerAngles().z, 0, 1e-3);
    Run(2);
    EXPECT_NEAR(t->localEulerAngles().z, 5, 1e-3);
}

// Two hops of height 2 share the one second, so each lasts two frames: its top falls on the first
// and its landing on the second. The x axis moves evenly to 4 meanwhile.
TEST_F(TweensTest, JumpHopsAndLands) {
    Tweens::LocalJump(t, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    Run(1);  // a quarter of the way: the top of the first hop
    EXPECT_FLOAT_EQ(t->localPosition().x, 1);
    EXPECT_FLOAT_EQ(t->localPosition().y, 2);
    Run(1);  // between the hops, on the ground
    EXPECT_NEAR(t->localPosition().y, 0, 1e-5);
    Run(2);
    EXPECT_EQ(t->localPosition(), Vector3(4, 0, 0));
}

TEST_F(TweensTest, EasesStartAtZeroAndEndAtOne) {
    // The loop covers the values from 1 to kEaseCount - 3, leaving out the first and the last two.
    for (int e = 1; e < kEaseCount - 2; ++e) {
        Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5) << e;
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5) << e;
    }
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
    // OutQuad is 1 - (1 - p) * (1 - p), so half time gives 1 - 0.25 = 0.75.
    EXPECT_NEAR(Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);  // backs up first
    // A larger overshoot backs up further.
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f, 3), Evaluate(Ease::InBack, 0.2f));
    // An elastic ease shoots past its end before settling, so it is above 1 after a tenth of the
    // time.
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f, 1, 0.3f), 1);
}

TEST_F(TweensTest, DefaultEaseAndCurveEases) {
    float value = 0;
    Tweens::To<float>([&] { return value; }, [&](float x) { value = x; }, 1.0f, 1);
    Run(2);
    EXPECT_FLOAT_EQ(value, 0.75f);  // out-quad at half time
    float curved = 0;
    // An ease can also be a function from progress to eased progress. At half time 0.5 cubed is
    // 0.125, and 0.125 of the way from 0 to 10 is 1.25.
    Tweens::To<float>([&] { return curved; }, [&](float x) { curved = x; }, 10.0f, 1).SetEase([](float p) { return p * p * p; });
    Run(2);
    EXPECT_FLOAT_EQ(curved, 1.25f);
}

// A fade changes alpha and leaves red at 1. The colour fade takes no target and works through its
// getter and setter, so killing the tweens of the audio source stops the volume at 0.75 while the
// colour still fades to 0.
TEST_F(TweensTest, ColourFadeAndAudioVolume) {
    Color c = Color::white();
    Tweens::Fade(nullptr, [&] { return c; }, [&](Color x) { c = x; }, 0, 0.5f).SetEase(Ease::Linear);
    auto* source = go->AddComponent<AudioSource>();
    Tweens::Fade(source, 0.0f, 1).SetEase(Ease::Linear);
    Run(1);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(source->volume(), 0.75f);
    EXPECT_TRUE(Tweens::IsTweening(source));
    Tweens::Kill(source);
    Run(1);
    EXPECT_FLOAT_EQ(source->volume(), 0.75f);
    EXPECT_FLOAT_EQ(c.a, 0);
}

// Time spent paused is not made up for: after Play the tween goes on from 0.25, and one frame
// brings it to 0.5.
TEST_F(TweensTest, PauseHoldsATween) {
    Tween a = Tweens::LocalMoveX(t, 1, 1).SetEase(Ease::Linear);
    Run(1);
    a.Pause();
    Run(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.25f);
    a.Play();
    Run(1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
}

// Join starts the scale together with the move appended before it, so both fill the first half
// second. The callback appended next falls at 0.5 and the second move runs from 0.5 to 1, which
// makes the total one second.
TEST_F(TweensTest, SequencesAppendJoinInsertAndCallBack) {
    std::vector<std::string> log;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveX(t, 2, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(t, 2, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("half"); })
        .Append(Tweens::LocalMoveX(t, 4, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { log.push_back("quarter"); });
    s.OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the nested tweens belong to the sequence
    Run(1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.5f);
    Run(2);  // 0.75 s: the second move starts from where the first ended
    EXPECT_FLOAT_EQ(t->localPosition().x, 3);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    Run(1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 4);
    // Callbacks run in order of their time, not of their adding: "quarter" was added last but sits
    // at 0.25.
    EXPECT_EQ(log, (std::vector<std::string>{"quarter", "half", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweensTest, SequenceLoopsRestartAndYoyo) {
    Sequence restart = Tweens::NewSequence();
    // The interval counts as part of each pass, making a pass one second long. At 1.25 seconds the
    // move is 0.25 of 0.5 seconds into its second run, so x is 0.5.
    restart.Append(Tweens::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear)).AppendInterval(0.5f).SetLoops(2, LoopType::Restart);
    Run(5);  // 1.25 s: a quarter into the second pass, moving from the start again
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    Run(3);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1);

    GameObject* other = GameObject::Create("Other");
    Transform* o = other->transform();
    int calls = 0;
    Sequence yoyo = Tweens::NewSequence();
    yoyo.Append(Tweens::LocalMoveY(o, 2, 1).SetEase(Ease::Linear)).AppendCallback([&] { ++calls; }).SetLoops(2, LoopType::Yoyo);
    Run(6);  // 1.5 s: half way back
    EXPECT_FLOAT_EQ(o->localPosition().y, 1);
    Run(2);
    EXPECT_FLOAT_EQ(o->localPosition().y, 0);
    EXPECT_FALSE(yoyo.IsActive());
    // The callback sits at the turning point. The check asks for at least one call and leaves open
    // whether the way back runs it again.
    EXPECT_GE(calls, 1);
}

// A quarter second in, the scale at 1 second and the inserted move at 0.5 have not begun, yet
// completing the sequence brings both to their ends.
TEST_F(TweensTest, KillingASequenceWithCompleteJumpsEveryNestedTweenToItsEnd) {
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMoveX(t, 2, 1)).Append(Tweens::Scale(t, 3, 1));
    Tween nested = Tweens::LocalMoveY(t, 5, 1);
    s.Insert(0.5f, nested);
    // This call has no effect, as y still reaches 5 when the sequence is completed.
    nested.Kill();  // a nested tween is the sequence's to end
    Run(1);
    s.Kill(true);
    EXPECT_EQ(t->localPosition(), Vector3(2, 5, 0));
    EXPECT_EQ(t->localScale(), Vector3(3, 3, 3));
    EXPECT_FALSE(nested.IsActive());
}

// The exception does not leave the world step. The failing tween is ended and logged, and the
// other tween runs to its end in the same two frames.
TEST_F(TweensTest, ACallbackThatThrowsStopsOnlyItsTween) {
    testkit::LogCapture logs;
    Tween bad = Tweens::LocalMoveX(t, 1, 1).OnUpdate([] { throw std::runtime_error("boom"); });
    GameObject* other = GameObject::Create("Other");
    Tween good = Tweens::LocalMoveX(other->transform(), 1, 0.5f).SetEase(Ease::Linear);
    Run(2);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(logs.Contains("[Tweens] A tween callback failed and the tween was stopped: boom"));
    EXPECT_FLOAT_EQ(other->transform()->localPosition().x, 1);
}

// Resetting the engine drops the tweens of the old world, and a handle kept from before reports
// itself inactive.
TEST_F(TweensTest, EveryWorldStartsWithoutTweens) {
    Tween a = Tweens::LocalMoveX(t, 1, 1);
    Engine::Reset();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_FALSE(a.IsActive());
}

}  // namespace

TEST_F(TweensTest, UiAndSpriteComponentsHaveTheirOwnTweens) {
    GameObject* panel = GameObject::Create("Panel");
    auto* rect = panel->AddComponent<RectTransform>();
    auto* image = panel->AddComponent<Image>();
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* sprite = GameObject::Create("Coin")->AddComponent<SpriteRenderer>();
    auto* shadow = GameObject::Create("Shadow")->AddComponent<SpriteRenderer>();
    image->SetColor(Color(1, 1, 1, 0));
    image->SetFillAmount(0);
    // The loop variable is a copy of each handle, and setting the ease through it still changes
    // the tween itself. With the default out-quad the fades from 0 to 1 would read 0.75 at half
    // time, not 0.5.
    for (Tween tw : {Tweens::Fade(image, 1, 1), Tweens::FillAmount(image, 1, 1), Tweens::Fade(group, 0, 1),
                     Tweens::AnchorPos(rect, {40, -80}, 1), Tweens::SizeDelta(rect, {300, 200}, 1),
                     Tweens::ColorTo(sprite, Color::red(), 1), Tweens::Fade(shadow, 0.5f, 1)})
        tw.SetEase(Ease::Linear);
    Run(2);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_EQ(image->color().r, 1);  // a fade leaves the other channels
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(20, -40));
    // The rect starts at a size of 100 by 100, so half way to 300 by 200 is 200 by 150.
    EXPECT_EQ(rect->sizeDelta(), Vector2(200, 150));
    Run(2);
    EXPECT_EQ(image->color(), Color::white());
    EXPECT_EQ(rect->sizeDelta(), Vector2(300, 200));
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_EQ(sprite->color(), Color::red());
    EXPECT_EQ(shadow->color(), Color(1, 1, 1, 0.5f));

    // The component is the target: killing or destroying it stops its tweens.
    Tweens::ColorTo(image, Color::black(), 1);
    EXPECT_TRUE(Tweens::IsTweening(image));
    Object::Destroy(panel);
    Run(4);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // Fading a null component gives back an inactive handle, so callers can chain on it or ask
    // about it.
    EXPECT_FALSE(Tweens::Fade(static_cast<Image*>(nullptr), 1, 1).IsActive());
}
