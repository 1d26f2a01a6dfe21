/*
 * Runs the tweener and its neighbouring UI components in a simulated world where the tests move
 * time forward by explicit steps. The fixture supplies a canvas and a panel with a known linear
 * fade, so expected values follow from elapsed time. Timing checks look shortly before and shortly
 * after a fade should end. The safe-area and margin tests change the device profile first and then
 * publish the screen event the components listen for.
 */
#include <gtest/gtest.h>

#include "core/patterns/EventBus.h"
#include "platform/input/Screen.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/Canvas.h"
#include "shell/ui/MarginRemover.h"
#include "shell/ui/UIConfigurable.h"
#include "shell/ui/UISafeArea.h"
#include "shell/ui/UITweener.h"
#include "shell/ui/UIUvScroller.h"

using namespace platform;
using namespace Fennmoor::Framework::UI;
using namespace Fennmoor::Framework::UI::Utilities;
using Fennmoor::View::ScreenChangesReporter;

namespace {

struct UITweenerTest : ::testing::Test {
    testkit::World world;
    GameObject* canvas = nullptr;
    UITweenerTest() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
    }
    // The screen profile is shared state outside the fixture, so a profile set by one test would
    // otherwise carry over into the next.
    ~UITweenerTest() override { Screen::ResetProfile(); }

    // An element fading its opacity from 0 to 1 and its position from (0, -300) to (0, 0), linearly.
    UITweener* Element(bool active = true) {
        GameObject* g = GameObject::Create("Panel", canvas->transform());
        // The panel stays inactive while its fields are filled in, so Awake and OnEnable see the
        // finished setup when it is switched on.
        g->SetActive(false);
        g->AddComponent<RectTransform>();
        auto* t = g->AddComponent<UITweener>();
        t->enableAlpha = true;
        // With tangents of 1 between (0, 0) and (1, 1) the eased value equals the time, and
        // flipping this curve gives the same curve back.
        t->alphaCurve = TweenCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
        t->enableAnchoredPosition = true;
        t->outAnchoredPosition = {0, -300, 0};
        t->anchoredPositionCurve = t->alphaCurve;
        // Together with the default fadeDuration of 0.4 this makes a total of 0.5 seconds.
        t->delayAtStart = 0.1f;
        if (active) g->SetActive(true);
        return t;
    }
    static float Alpha(UITweener* t) { return t->canvasGroup->alpha(); }
    // Changing the profile and announcing it are separate steps here; the tests call this after
    // SetProfile or ResetProfile.
    static void Publish() {
        Fennmoor::Patterns::EventBus::EventBus::Instance().PublishEvent(nullptr, ScreenChangesReporter::ScreenChanged{});
    }
};

}  // namespace

TEST_F(UITweenerTest, FadeInRunsForDurationPlusDelayAndRaisesItsEvents) {
    UITweener* t = Element();
    EXPECT_FLOAT_EQ(t->TotalDuration(), 0.5f);
    std::vector<std::pair<TweenState, bool>> changes;
    t->OnTweenChanged.Subscribe([&](TweenState s, bool in) { changes.push_back({s, in}); });
    int finishedIn = 0;
    t->OnFadeInFinished.AddListener([&] { ++finishedIn; });

    t->FadeInDefault();
    EXPECT_TRUE(t->IsFading());
    EXPECT_FLOAT_EQ(Alpha(t), 0);  // starts from the out state
    // After the 0.1 delay, 0.2 of the 0.4 seconds have run, so alpha is near 0.5. The wide bounds
    // leave room for frame steps.
    world.StepSeconds(0.3);        // past the delay, mid-way
    EXPECT_GT(Alpha(t), 0.2f);
    EXPECT_LT(Alpha(t), 0.8f);
    // Now at 0.47 seconds, just short of the total of 0.5; the next step goes to 0.52.
    world.StepSeconds(0.17);
    EXPECT_TRUE(t->IsFading());
    EXPECT_EQ(finishedIn, 0);
    world.StepSeconds(0.05);
    EXPECT_FALSE(t->IsFading());
    EXPECT_EQ(finishedIn, 1);
    EXPECT_EQ(t->State(), TweenerState::In);
    EXPECT_FLOAT_EQ(Alpha(t), 1);
    EXPECT_EQ(t->rectTransform->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(changes, (std::vector<std::pair<TweenState, bool>>{{TweenState::starting, true}, {TweenState::finishing, true}}));
}

TEST_F(UITweenerTest, FadeOutDelayRulesAndBusyRefusals) {
    UITweener* t = Element();
    int finishedOut = 0;
    t->OnFadeOutFinished.AddListener([&] { ++finishedOut; });
    struct Case {
        const char* name;
        std::function<void()> fade;
        double finishedBy;  // seconds after which the fade is over
    };
    // The end times are duration plus delay: 0.4 + 0, 0.2 + 0.1 and 0.2 + 0.3.
    for (const Case& c : {Case{"FadeOutDefault ignores delayAtStart", [t] { t->FadeOutDefault(); }, 0.4},
                          Case{"FadeOut(d) waits delayAtStart", [t] { t->FadeOut(0.2f); }, 0.3},
                          Case{"FadeOut with its own delay", [t] { t->FadeOut(0.2f, 0.3f, false); }, 0.5}}) {
        const int before = finishedOut;
        c.fade();
        // Checking 0.04 before and 0.02 after the expected end is narrow enough to notice a delay
        // of 0.1 wrongly added or left out. Each case can follow the last directly, because a
        // fade-out first puts the element back in its in state.
        world.StepSeconds(c.finishedBy - 0.04);
        EXPECT_EQ(finishedOut, before) << c.name;
        world.StepSeconds(0.06);
        EXPECT_EQ(finishedOut, before + 1) << c.name;
        EXPECT_FLOAT_EQ(Alpha(t), 0) << c.name;
    }

    // A fade asked for while one runs is ignored; forceFade lets it start on top.
    t->FadeIn(1, 0);
    // One frame into the one-second fade-in the element is busy, so the fade-out below is refused
    // and the state ends as In.
    world.Step();
    t->FadeOutDefault();
    world.StepSeconds(1.1);
    EXPECT_EQ(t->State(), TweenerState::In);
    EXPECT_FLOAT_EQ(Alpha(t), 1);
    t->forceFade = true;
    // Counting from here, the fade-out's routine ends at 1.0 and the fade-in forced at 0.5 ends at
    // 1.3. The checks at 1.1 and 1.4 therefore see Out and then In.
    t->FadeOut(1, 0, false);
    world.StepSeconds(0.5);
    t->FadeIn(0.8f, 0);  // forced on top of the running fade-out
    // The forced fade-in puts the element in its out state at once, dropping whatever opacity the
    // fade-out had reached.
    EXPECT_FLOAT_EQ(Alpha(t), 0);
    world.StepSeconds(0.6);
    EXPECT_EQ(t->State(), TweenerState::Out);  // the fade-out's timer ended first
    world.StepSeconds(0.3);
    EXPECT_EQ(t->State(), TweenerState::In);
    EXPECT_FLOAT_EQ(Alpha(t), 1);
}

TEST_F(UITweenerTest, InactiveElementsAndStartUpValues) {
    // Inactive: start values and tweens, but no busy time and no finished event.
    UITweener* hidden = Element(false);
    int finished = 0;
    hidden->OnFadeInFinished.AddListener([&] { ++finished; });
    hidden->FadeInDefault();
    EXPECT_FALSE(hidden->IsFading());
    // The panel was never active, so the canvas group read here was set up by the fade request
    // itself.
    EXPECT_FLOAT_EQ(Alpha(hidden), 0);
    world.StepSeconds(1);
    EXPECT_EQ(finished, 0);

    // Start applies the in values, or the out values when asked.
    UITweener* shown = Element(false);
    shown->startWithInValues = false;
    shown->gameObject()->SetActive(true);
    // Start needs a frame to run; switching the object on does not apply the start-up values by
    // itself.
    world.Step();
    EXPECT_FLOAT_EQ(Alpha(shown), 0);
    EXPECT_EQ(shown->rectTransform->anchoredPosition(), (Vector2{0, -300}));

    // With fadeOnEnable the first enable fades in before the start, so the start-up values are not applied.
    UITweener* onEnable = Element(false);
    onEnable->fadeOnEnable = true;
    onEnable->startWithInValues = false;
    onEnable->gameObject()->SetActive(true);
    EXPECT_TRUE(onEnable->IsFading());
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Alpha(onEnable), 1);
    onEnable->gameObject()->SetActive(false);
    EXPECT_FALSE(onEnable->IsFading());

    // A missing rectangle is reported and its channels are skipped.
    testkit::LogCapture log;
    GameObject* plain = GameObject::Create("Plain");
    // Adding the component to an active object runs Awake straight away, so the log capture has to
    // exist before this line.
    auto* t = plain->AddComponent<UITweener>();
    EXPECT_TRUE(log.ContainsSubstring("Plain doesn't have a Rect Transform"));
    t->enableScale = true;
    t->FadeInDefault();
    // Had the scale channel not been skipped, the fade would have started from outScale, which is
    // zero.
    EXPECT_EQ(plain->transform()->localScale(), Vector3::one());
}

TEST_F(UITweenerTest, FlippedCurvesMirrorTimeAndValueRange) {
    struct Case {
        std::vector<CurveKey> keys, flipped;
    };
    for (const Case& c : {Case{{{0, 0, 0, 0}, {0.5f, 0.8f, 0, 0}, {1, 1, 0, 0}}, {{0, 0, 0, 0}, {0.5f, 0.2f, 0, 0}, {1, 1, 0, 0}}},
                          Case{{{0, 0.2f, 1, 2}, {1, 1, 3, 4}}, {{0, -0.2f, 3, 4}, {1, 0.6f, 1, 2}}}}) {
        // The keys are copied, since a reference into the temporary curve would dangle after this
        // statement. They are compared in time order, the order the curve sorts them into.
        auto got = UITweener::FlipCurveHorizontallyAndVertically(TweenCurve(c.keys)).keys();
        ASSERT_EQ(got.size(), c.flipped.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].time, c.flipped[i].time);
            EXPECT_FLOAT_EQ(got[i].value, c.flipped[i].value);
            EXPECT_EQ(got[i].inTangent, c.flipped[i].inTangent);
            EXPECT_EQ(got[i].outTangent, c.flipped[i].outTangent);
        }
    }
    TweenCurve linear({{0, 0, 1, 1}, {1, 1, 1, 1}});
    EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 0.25f);
    // Past the last key the curve holds its final value.
    EXPECT_FLOAT_EQ(linear.Evaluate(2), 1);
}

TEST_F(UITweenerTest, SafeAreaFitsTheRectangleAndFollowsScreenChanges) {
    GameObject* g = GameObject::Create("Safe", canvas->transform());
    g->SetActive(false);
    auto* rt = g->AddComponent<RectTransform>();
    rt->SetAnchorMin({0.1f, 0.1f});
    rt->SetAnchorMax({0.9f, 0.9f});
    auto* safe = g->AddComponent<UISafeArea>();
    // The canvas is assigned while the object is still inactive, so it is in place for the first
    // enable.
    safe->canvas = canvas->GetComponent<Canvas>();
    g->SetActive(true);
    // Enabling alone replaces the authored 0.1 and 0.9 anchors; no screen event has been published
    // yet.
    EXPECT_EQ(rt->anchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(rt->anchorMax(), (Vector2{1, 1}));

    safe->allowVerticalMax = false;
    rt->SetAnchorMax({1, 0.9f});
    Screen::SetProfile(DeviceProfile::NotchedPhonePortrait());
    Publish();
    // The anchor is the bottom inset as a fraction of the screen height, about 0.04.
    EXPECT_FLOAT_EQ(rt->anchorMin().y, 102.0f / 2532);
    EXPECT_FLOAT_EQ(rt->anchorMax().y, 0.9f);  // the top keeps its authored anchor
    EXPECT_FLOAT_EQ(rt->anchorMax().x, 1);

    g->SetActive(false);  // unsubscribed while disabled
    // Marker values that a component still listening would overwrite on the next publish.
    rt->SetAnchorMin({0.5f, 0.5f});
    Publish();
    EXPECT_EQ(rt->anchorMin(), (Vector2{0.5f, 0.5f}));
}

TEST_F(UITweenerTest, MarginRemoverSwitchesBetweenAuthoredAndSafeAreaMargins) {
    GameObject* g = GameObject::Create("Header", canvas->transform());
    auto* rt = g->AddComponent<RectTransform>();
    rt->Stretch();
    rt->SetOffsetMin({10, 20});
    // Offsets from the top right corner are negative, so these become a right margin of 30 and a
    // top margin of 40, with the fraction cut off rather than rounded to 41.
    rt->SetOffsetMax({-30, -40.7f});
    auto* margins = g->AddComponent<MarginRemover>();
    margins->_safeAreaMargin = {50, 60, 70, 80};
    world.Step();
    EXPECT_EQ(margins->OriginalMargin(), (RectOffset{10, 30, 40, 20}));  // truncated
    EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));

    DeviceProfile topNotch = DeviceProfile::PhonePortrait();
    topNotch.safeArea = {0, 0, 1080, 1800};
    Screen::SetProfile(topNotch);
    Publish();
    // The two vertical margins switch together: the bottom takes its safe value although the safe
    // area starts at y 0.
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 80}));    // authored left, safe bottom
    EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -70}));  // authored right, safe top

    Screen::ResetProfile();
    Publish();
    // The authored margins come back, so they must have been kept apart from the ones applied in
    // between.
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
}

TEST_F(UITweenerTest, ConfigurationsSwitchObjectsOnce) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* config = GameObject::Create("Window")->AddComponent<UIConfigurable>();
    config->windowConfigurations = {{"shop", {a, b}, {b}}, {"closed", {}, {a}}};
    config->SelectConfiguration("shop");
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());  // in both lists: ends inactive
    EXPECT_EQ(config->CurrentConfigId(), "shop");
    // Changed by hand so that applying the configuration again would show up as a switched back
    // on.
    a->SetActive(false);
    config->SelectConfiguration("shop");  // already current: nothing happens
    EXPECT_FALSE(a->activeSelf());

    testkit::LogCapture log;
    // Names are matched with case, and a failed lookup keeps the current configuration.
    config->SelectConfiguration("Shop");
    EXPECT_TRUE(log.ContainsSubstring("The selected configuration doesn't exist"));
    EXPECT_EQ(config->CurrentConfigId(), "shop");

    // The texture scroller moves its rectangle by speed times scaled frame time.
    GameObject* bg = GameObject::Create("Background", canvas->transform());
    auto* image = bg->AddComponent<RawImage>();
    auto* scroller = bg->AddComponent<UIUvScroller>();
    scroller->scroll = true;
    scroller->ySpeed = 0;
    // Thirty frames of 1/60 make half a second, so an x shift of 0.5 means the default xSpeed is
    // 1.
    world.Step(30, 1.0 / 60);
    EXPECT_NEAR(image->uvRect().x, 0.5f, 1e-4);
    EXPECT_EQ(image->uvRect().y, 0);
}
