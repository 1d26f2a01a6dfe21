// The testers' overlays: the frame-rate line, the touch markers and the clock line with its offset.
#include <gtest/gtest.h>

#include "core/time/NTimeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LineGraphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "qa/menu/PointerInput.h"

using namespace platform;
using Brackenfold::TimeManager::NTimeManager;

namespace {

// The tests find Line, Pointer and Coordinates by these names, so renaming an object here breaks
// MarkerChild. The marker starts inactive, and the CanvasGroup on it carries the alpha that the
// fade test reads.
const char* kOverlayScene = R"({"type": "Scene", "objects": [
  {"name": "Canvas", "rectTransform": {}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Pointers", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
     "components": [{"type": "PointerInput", "CrossPointer": "./Marker", "txtFps": "./Fps"}],
     "children": [
       {"name": "Fps", "rectTransform": {}, "components": [{"type": "Text"}]},
       {"name": "Marker", "active": false, "rectTransform": {}, "components": [{"type": "CanvasGroup"}, {"type": "TouchPoint", "Line": "./Line", "Pointer": "./Pointer", "Text": "./Coordinates"}],
        "children": [{"name": "Line", "rectTransform": {}, "components": [{"type": "LineGraphic"}]},
                     {"name": "Pointer", "rectTransform": {}},
                     {"name": "Coordinates", "rectTransform": {}, "components": [{"type": "Text"}]}]}]}]}]})";

// The resolution is set before the scene loads because the overlay's half sizes are checked
// against it. One step runs before Instance is read.
struct OverlayTest : ::testing::Test {
    testkit::World world;
    PointerInput* overlay = nullptr;
    OverlayTest() {
        Screen::SetResolution(720, 1280);
        world.AddAsset("Scenes/OverlayTest", kOverlayScene);
        SceneManager::LoadSceneNow("OverlayTest");
        world.Step(1);
        overlay = PointerInput::Instance.Get();
    }
    // A marker index that does not exist throws instead of reading past the end.
    Transform* MarkerChild(size_t marker, const char* name) const { return overlay->Lines.at(marker)->transform()->Find(name); }
};

TEST_F(OverlayTest, HiddenAtStartAndEachCallWithTheOppositeVisibilityToggles) {
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(PointerInput::Shown());
    // Half of 720 by 1280: the overlay keeps the distance from the centre to the edges, which the
    // coordinate checks below build on.
    EXPECT_EQ(overlay->screenW, 360);
    EXPECT_EQ(overlay->screenH, 640);
    PointerInput::SetActive(!PointerInput::Shown(), false);
    EXPECT_TRUE(PointerInput::Shown());
    PointerInput::SetActive(!PointerInput::Shown(), false);
    EXPECT_FALSE(PointerInput::Shown());
}

TEST_F(OverlayTest, TheFrameRateLineCountsFramesOverAQuarterSecond) {
    PointerInput::SetActive(true, false);
    // Sixty frames of 1/240 second make the quarter second, and one more carries the count past
    // it; 60 / 0.25 gives the 240.0 expected.
    world.Step(61, 1.0 / 240.0);
    EXPECT_EQ(overlay->txtFps->text(), "720 x 1280 @ " + std::to_string(Screen::refreshRate()) + "Hz 240.0 FPS");
    // The cut at the last @ leaves out the resolution. 59.95 shown with one decimal rounds up to
    // 60.0.
    EXPECT_EQ(PointerInput::FpsLine(59.95f).substr(PointerInput::FpsLine(59.95f).rfind('@')), "@ " + std::to_string(Screen::refreshRate()) + "Hz 60.0 FPS");
}

TEST_F(OverlayTest, ATouchGetsACrossWithItsCentredCoordinatesAndFadesWhenLifted) {
    PointerInput::SetActive(true, false);
    Input::QueueTouchBegin(0, {100, 300});
    world.Step(1);
    ASSERT_EQ(overlay->Lines.size(), 1u);
    const auto* pointer = MarkerChild(0, "Pointer")->gameObject()->GetComponent<RectTransform>();
    // Coordinates count from the screen's centre: 100 - 360 = -260 and 300 - 640 = -340.
    EXPECT_EQ(pointer->anchoredPosition().x, -260);
    EXPECT_EQ(pointer->anchoredPosition().y, -340);
    EXPECT_EQ(MarkerChild(0, "Coordinates")->gameObject()->GetComponent<TextGraphic>()->text(), "-260 X -340");
    const auto& points = MarkerChild(0, "Line")->gameObject()->GetComponent<LineGraphic>()->points();
    ASSERT_EQ(points.size(), 4u);
    // Point 0 lies on the right edge at the touch's height and point 2 on the top edge at the
    // touch's x, so the lines cross at the finger.
    EXPECT_EQ(points[0].x, 360);
    EXPECT_EQ(points[0].y, -340);
    EXPECT_EQ(points[2].x, -260);
    EXPECT_EQ(points[2].y, 640);

    Input::QueueTouchEnd(0, {100, 300});
    world.Step(1);
    auto* group = overlay->Lines[0]->GetComponent<CanvasGroup>();
    // Five frames are about 0.083 seconds, short of a sixth (0.167). The six further frames bring
    // it to about 0.183, when the fade must be complete.
    world.Step(5, 1.0 / 60.0);
    EXPECT_GT(group->alpha(), 0) << "a sixth of a second has not passed";
    world.Step(6, 1.0 / 60.0);
    EXPECT_EQ(group->alpha(), 0);

    // Pointers only: no lines and no coordinates; a second finger gets its own marker.
    PointerInput::SetActive(true, true);
    Input::QueueTouchBegin(0, {10, 10});
    Input::QueueTouchBegin(1, {20, 20});
    world.Step(1);
    // Finger 0 takes its faded marker again and only finger 1 adds one, so there are two markers
    // and not three.
    EXPECT_EQ(overlay->Lines.size(), 2u);
    EXPECT_EQ(group->alpha(), 1) << "the same finger's marker shows again";
    EXPECT_FALSE(MarkerChild(0, "Line")->gameObject()->activeSelf());
    EXPECT_FALSE(MarkerChild(0, "Coordinates")->gameObject()->activeSelf());
}

TEST(OverlayClockTest, TheOffsetIsWrittenWithItsSignAndDays) {
    struct Case {
        TimeSpan offset;
        const char* text;
    };
    // The cases pin the exact format: days appear only from 24 hours on, so 26 hours read
    // +1.02:00:00. Zero and exactly one day carry no plus, while 90 minutes do.
    for (const Case& c : {Case{TimeSpan::FromHours(2), " (+02:00:00)"}, Case{TimeSpan::FromDays(1), " (1.00:00:00)"},
                          Case{TimeSpan::FromHours(-3), " (-03:00:00)"}, Case{TimeSpan(), " (00:00:00)"},
                          Case{TimeSpan::FromHours(26), " (+1.02:00:00)"}, Case{TimeSpan::FromMinutes(90), " (+01:30:00)"}}) {
        // Names the failing case, since the cases share one check.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeDebug::OffsetText(c.offset), c.text);
    }
}

TEST(OverlayClockTest, TheHoursFieldSetsTheOffsetOnlyForAWholeNumber) {
    testkit::World world;
    world.clock().SetUtc(DateTime(2026, 5, 1, 8, 30, 0));
    auto* debug = GameObject::Create("Clock")->AddComponent<TimeDebug>();
    debug->OverwriteHours("-5");
    EXPECT_EQ(NTimeManager::OverwrittenTime(), TimeSpan::FromHours(-5));
    // Neither text is a whole number, so both are ignored and the offset of -5 hours stays; 1.5 is
    // neither rounded nor cut to 1.
    debug->OverwriteHours("abc");
    debug->OverwriteHours("1.5");
    EXPECT_EQ(NTimeManager::OverwrittenTime(), TimeSpan::FromHours(-5));
    EXPECT_EQ(TimeDebug::ClockLine(), NTimeManager::CurrentTime().ToString("yyyy/MM/dd HH:mm:ss") + " (-05:00:00)");
    // The offset is set through static functions and could outlive this test, so it is put back to
    // zero for those that follow.
    NTimeManager::OverwriteCurrentTime(TimeSpan());
}

TEST(OverlayMissingTest, ShowingWithoutAnOverlayLogsAndDoesNothing) {
    testkit::World world;
    // Must exist before the call so that the message is caught. No scene is loaded here, so there
    // is no overlay to show.
    testkit::LogCapture log;
    PointerInput::SetActive(true, false);
    EXPECT_TRUE(log.ContainsSubstring("There is no pointer overlay in the scene"));
    EXPECT_FALSE(PointerInput::Shown());
}

}  // namespace

namespace {

// The game scene's overlay: hidden until shown, then a marker where the next tap lands.
TEST(OverlayInnTest, TheGameSceneHoldsAHiddenOverlayThatMarksTaps) {
    testkit::World world;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    PointerInput* overlay = PointerInput::Instance.Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(PointerInput::Shown());
    PointerInput::SetActive(!PointerInput::Shown(), false);
    // Half a second is longer than the quarter second the frame count needs, so the line has been
    // written by then.
    world.StepSeconds(0.5);
    EXPECT_NE(overlay->txtFps->text().find(" FPS"), std::string::npos);
    Input::QueueTap({200, 400});
    world.Step(2);
    ASSERT_EQ(overlay->Lines.size(), 1u);
    const auto* pointer = overlay->Lines[0]->transform()->Find("Pointer")->gameObject()->GetComponent<RectTransform>();
    // The same centre rule as above, but taken from the overlay's own half sizes because this test
    // sets no resolution.
    EXPECT_EQ(pointer->anchoredPosition().x, 200 - overlay->screenW);
    EXPECT_EQ(pointer->anchoredPosition().y, 400 - overlay->screenH);
}

}  // namespace
