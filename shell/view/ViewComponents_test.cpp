/*
 * Runs the screen-change reporter, the progress bar and the multi-image button inside a simulated
 * world and checks what they publish, draw and tint. Each test builds its objects by hand, sets
 * their fields directly, and steps the world wherever time has to pass or queued touches have to
 * arrive. The screen profile and the time scale are set through static calls, so they are put back
 * for the tests that follow.
 */
#include <gtest/gtest.h>

#include "core/patterns/EventBus.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/testing/World.h"
#include "shell/view/TouchCanvas.h"
#include "shell/view/MultiImageButton.h"
#include "shell/view/ProgressBar.h"
#include "shell/view/ScreenChangesReporter.h"

using namespace platform;
using namespace Fennmoor::View;
using Fennmoor::Patterns::EventBus::EventBus;
using Fennmoor::Patterns::EventBus::IEventPublisher;

namespace {

// Counts the screen-change messages and remembers who sent the last.
class ScreenProbe : public Behaviour {
public:
    int count = 0;
    IEventPublisher* publisher = nullptr;
    void OnEnable() override { EventBus::Instance().SubscribeListener<ScreenChangesReporter::ScreenChanged>(this, &ScreenProbe::On); }
    void OnDisable() override { EventBus::Instance().UnsubscribeListener<ScreenChangesReporter::ScreenChanged>(this, &ScreenProbe::On); }
    void On(IEventPublisher* p, const ScreenChangesReporter::ScreenChanged&) {
        ++count;
        publisher = p;
    }
};

struct ViewComponentsTest : ::testing::Test {
    testkit::World world;
    // This body runs before the world member is destroyed, so the profile is reset while the world
    // still exists.
    ~ViewComponentsTest() override { Screen::ResetProfile(); }
};

}  // namespace

TEST_F(ViewComponentsTest, ReporterPublishesOncePerCheckAfterAChange) {
    // The probe must come first: the reporter already publishes while it is being added, as the
    // count of 1 without any step shows, and a later probe would miss that message.
    auto* probe = GameObject::Create("Probe")->AddComponent<ScreenProbe>();
    auto* reporter = GameObject::Create("Reporter")->AddComponent<ScreenChangesReporter>();
    EXPECT_EQ(probe->count, 1);  // the first check always publishes
    EXPECT_EQ(probe->publisher, static_cast<IEventPublisher*>(reporter));
    world.StepSeconds(2);
    EXPECT_EQ(probe->count, 1);  // nothing changed

    // Rotating changes width, height and orientation at once: one message within half a second.
    Screen::SetProfile(DeviceProfile::PhoneLandscape());
    // Just over half a second leaves room for one check. The further second below covers more
    // checks, and the count staying at 2 shows that a reported change is not sent again.
    world.StepSeconds(0.55);
    EXPECT_EQ(probe->count, 2);
    world.StepSeconds(1);
    EXPECT_EQ(probe->count, 2);

    // The orientation alone counts too; real time, so a paused game still reports.
    Time::SetTimeScale(0);
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    world.StepSeconds(0.55);
    EXPECT_EQ(probe->count, 3);
    Time::SetTimeScale(1);
    EXPECT_EQ(reporter->gameObject()->SceneHandle(), world.engine().DontDestroyOnLoadHandle());
}

TEST_F(ViewComponentsTest, ProgressBarFillsAndSwitchesToItsFullColour) {
    GameObject* g = GameObject::Create("Bar");
    g->AddComponent<RectTransform>();
    auto* image = g->AddComponent<Image>();
    auto* bar = g->AddComponent<ProgressBar>();
    bar->_image = image;
    bar->_changeColorOnFull = true;
    bar->_defaultColor = Color::red();
    bar->_fullColor = Color::green();
    struct Case {
        float value;
        float fill;
        Color color;
    };
    // Full comes first so that 0.999 also proves the colour goes back to the default, with no
    // rounding up to full. The last case leaves the fill at 0.25, which the slider part below
    // relies on.
    for (Case c : {Case{1, 1, Color::green()}, Case{0.999f, 0.999f, Color::red()}, Case{0.25f, 0.25f, Color::red()}}) {
        bar->SetValue(c.value);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.fill) << c.value;
        EXPECT_EQ(image->color(), c.color) << c.value;
    }

    // Drawn by a slider, tinting the slider's fill image.
    GameObject* s = GameObject::Create("SliderBar");
    s->AddComponent<RectTransform>();
    auto* slider = s->AddComponent<Slider>();
    auto* fill = GameObject::Create("Fill", s->transform())->AddComponent<Image>();
    bar->_useSlider = true;
    bar->_slider = slider;
    bar->_fillColor = fill;
    bar->SetValue(1);
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_EQ(fill->color(), Color::green());
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);  // the image is left alone
}

TEST_F(ViewComponentsTest, MultiImageButtonTintsEveryGraphicAndReportsPresses) {
    GameObject* canvas = Fennmoor::View::Testing::MakeTouchCanvas();

    GameObject* g = GameObject::Create("Buy", canvas->transform());
    g->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
    auto* own = g->AddComponent<Image>();
    auto* icon = GameObject::Create("Icon", g->transform())->AddComponent<Image>();
    auto* label = GameObject::Create("Label", g->transform())->AddComponent<Image>();
    g->AddComponent<MultiImageTargetGraphics>()->targetGraphics = {icon, label};
    auto* button = g->AddComponent<MultiImageButton>();
    button->SetTargetGraphic(own);
    ColorBlock colors;
    colors.pressedColor = Color::red();
    // A factor of 2 applied to the pressed colour would make the target differ from plain red.
    colors.colorMultiplier = 2;  // not applied
    button->SetColors(colors);
    int downs = 0, ups = 0;
    button->PointerDown.AddListener([&] { ++downs; });
    button->PointerUp.AddListener([&] { ++ups; });

    Input::QueueTouchBegin(0, {540, 960});
    // The queued touch is handled in this step, and reading the fade's target avoids waiting for
    // the fade to end.
    world.Step();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(icon->crossFadeTarget(), Color::red());
    EXPECT_EQ(label->crossFadeTarget(), Color::red());
    EXPECT_EQ(own->crossFadeTarget(), Color::white());  // the button's own tint is not applied
    Input::QueueTouchEnd(0, {540, 960});
    world.Step();
    EXPECT_EQ(ups, 1);

    // Without graphics nothing is tinted.
    g->GetComponent<MultiImageTargetGraphics>()->targetGraphics.clear();
    // The list is emptied after the press, so a button that kept an earlier copy would still fade
    // the icon to the disabled colour here.
    button->SetInteractable(false);
    EXPECT_NE(icon->crossFadeTarget(), colors.disabledColor);
}
