/*
 * Drives a drag camera in a simulated world and checks how it pans, coasts, clamps, focuses and
 * returns. The fixture builds a locator, an event system and a canvas on which a drag surface
 * covers a button, then switches on the configured camera. Some cases send touches through the
 * input queue, while others call the camera's handlers and setters directly; stepping the world is
 * what advances inertia and focus moves. The last case needs no world and checks how focus
 * settings mask values by axis.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "narrative/camera/CameraDrag.h"
#include "narrative/camera/FocusSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Camera.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/Taps.h"
#include "platform/testing/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "shell/startup/Vuvod.h"

using namespace platform;
using Brackenfold::Cameras::Drag::CameraDrag;
using Brackenfold::Cameras::Drag::FocusAxis;
using Brackenfold::Cameras::Drag::FocusSettings;
using Direction = CameraDrag::DragDirection;

namespace {

// A drag camera over a full-screen drag surface, with a button behind the surface; the camera may move in
// x and y within [-100, 100].
struct CameraDragTest : ::testing::Test {
    testkit::World world;
    GameObject* canvasObject = nullptr;
    GameObject* surface = nullptr;
    CameraDrag* drag = nullptr;
    Camera* camera = nullptr;
    int behindClicks = 0;

    CameraDragTest() {
        // The locator component has to exist before the camera wakes, because the camera registers
        // itself there.
        GameObject::Create("Vuvod")->AddComponent<Vuvod>();
        GameObject* es = GameObject::Create("EventSystem");
        es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>();
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
        GameObject* behind = FullScreen("Behind");
        behind->AddComponent<Button>()->onClick().AddListener([this] { ++behindClicks; });
        surface = FullScreen("DragSurface");

        GameObject* cameraObject = GameObject::Create("NarrativeCamera");
        // Kept inactive while its fields are filled in, so that the camera wakes with its surface
        // and bounds already set; one that wakes without a surface gets the direction None.
        cameraObject->SetActive(false);
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographic = false;
        camera->fieldOfView = 60;
        drag = cameraObject->AddComponent<CameraDrag>();
        drag->eventsHandlerImage = surface->GetComponent<Image>();
        drag->movementBounds = Bounds({0, 0, 0}, {200, 200, 0});
        drag->orthographicSize = 5;
        cameraObject->SetActive(true);
        world.Step();
    }
    GameObject* FullScreen(const std::string& name) {
        GameObject* g = GameObject::Create(name, canvasObject->transform());
        auto* rt = g->AddComponent<RectTransform>();
        rt->SetSizeDelta({1080, 1920});
        g->AddComponent<Image>();
        return g;
    }
    static Vector2 Centre() { return {540, 960}; }
    // One finger pressed at the centre, moved by `move` in `steps` frames, released.
    void Swipe(Vector2 move, int steps = 4) {
        // Each touch event gets a frame of its own, so the event system sees a press, separate
        // moves and a release. A move of (300, 0) in four steps passes x = 615, 690, 765 and 840,
        // and the release comes at 840 too.
        Input::QueueTouchBegin(0, Centre());
        world.Step();
        for (int i = 1; i <= steps; ++i) {
            Input::QueueTouchMove(0, Centre() + move * (static_cast<float>(i) / steps));
            world.Step();
        }
        Input::QueueTouchEnd(0, Centre() + move);
        world.Step();
    }
    void DragBy(Vector2 delta) {
        PointerEventData data;
        data.delta = delta;
        drag->OnDrag(data);
    }
};

}  // namespace

TEST_F(CameraDragTest, RegistersWithTheLocatorAndBindsTheSurface) {
    EXPECT_EQ(Vuvod::CameraDrag(), drag);
    EXPECT_EQ(drag->cameraObject.Get(), camera);
    EXPECT_EQ(drag->DraggableDirection(), Direction::All);

    // Without a surface nothing can drag it.
    GameObject* bare = GameObject::Create("Bare");
    // With the object active from the start, the camera component wakes as it is added, with no
    // surface assigned; the direction then drops from its default All to None.
    bare->AddComponent<Camera>();
    auto* other = bare->AddComponent<CameraDrag>();
    EXPECT_EQ(other->DraggableDirection(), Direction::None);
    EXPECT_FALSE(other->Dragging());
}

TEST_F(CameraDragTest, InertiaDecaysByTheRateAndStopsBelowOneUnitASecond) {
    drag->velocity = {100, 0};
    // Sixty steps bring 100 down to about 1.35, still above the stopping threshold of one, so ten
    // more are enough to cross it and the speed becomes exactly 0.
    world.Step(60);
    EXPECT_NEAR(drag->velocity.x, 1.35f, 0.01f);
    EXPECT_GT(drag->Position().x, 15) << "it coasts on after the release";
    world.Step(10);
    EXPECT_EQ(drag->velocity.x, 0) << "under one unit a second it stops";
    const float stopped = drag->Position().x;
    world.Step(10);
    EXPECT_EQ(drag->Position().x, stopped);
}

TEST_F(CameraDragTest, DragsAgainstTheFingerOnlyInTheAllowedDirection) {
    // World units per screen pixel: the view is twice the orthographic size high and aspect times
    // that wide. At 1080 by 1920 that is 5.625 / 1080, about 0.0052, so 100 pixels move the camera
    // about 0.52.
    const float units = camera->aspect() * 5 / Screen::width() * 2;
    drag->SetDraggableDirection(Direction::Left);
    DragBy({-100, 0});
    EXPECT_EQ(drag->Position().x, 0) << "Left rejects a finger moving toward -x";
    DragBy({100, 0});
    EXPECT_NEAR(drag->Position().x, -100 * units, 1e-5f) << "a finger toward +x moves the camera toward -x";
    EXPECT_EQ(drag->Position().y, 0) << "the authored axis is horizontal";

    // A secondary button never drags.
    PointerEventData right;
    right.button = PointerEventData::InputButton::Right;
    right.delta = {100, 0};
    drag->SetDraggableDirection(Direction::All);
    const float before = drag->Position().x;
    drag->OnDrag(right);
    EXPECT_EQ(drag->Position().x, before);
}

TEST_F(CameraDragTest, TurningTheBoundsRestrictionOffBlocksDragging) {
    drag->SetRestrictPositionInsideBounds(false);
    EXPECT_EQ(drag->DraggableDirection(), Direction::None);
    Swipe({300, 0});
    EXPECT_EQ(drag->Position().x, 0);
    EXPECT_FALSE(drag->Dragging());
}

TEST_F(CameraDragTest, APressWithoutADragClicksTheObjectBehindAndADragDoesNot) {
    testkit::TapOn(surface);
    world.Step(3);
    EXPECT_EQ(behindClicks, 1);

    Swipe({300, 0});
    EXPECT_EQ(behindClicks, 1) << "a drag never clicks the object behind";
    EXPECT_LT(drag->Position().x, 0) << "the swipe dragged the camera";
    EXPECT_FALSE(drag->Dragging()) << "the drag ended with the release";
}

TEST_F(CameraDragTest, PositionClampsXAndYIntoTheBoundsAndKeepsZ) {
    drag->movementBounds = Bounds({0, 0, 0}, {20, 20, 0});
    drag->SetPosition({50, -50, 7});
    EXPECT_EQ(drag->Position(), (Vector3{10, -10, 7}));
    // A box smaller than the view has its minimum above its maximum: the minimum holds.
    Bounds inverted;
    inverted.center = {0, 0, 0};
    // Negative extents put the minimum at 3 and the maximum at -3. The maximum has to be applied
    // first and the minimum last: 10 becomes -3 and then 3. A clamp that checked the minimum first
    // and then returned the maximum would give -3, which is why both signs are tried on each axis.
    inverted.extents = {-3, -3, 0};
    drag->movementBounds = inverted;
    drag->SetPosition({-10, 10, 0});
    EXPECT_EQ(drag->Position(), (Vector3{3, 3, 0}));
    drag->SetPosition({10, -10, 0});
    EXPECT_EQ(drag->Position(), (Vector3{3, 3, 0}));
}

TEST_F(CameraDragTest, AFrameOfNoTimeLeavesTheSpeedAlone) {
    drag->SetDragging(true);
    drag->velocity = {4, 0};
    // The jump to x = 1 leaves a distance to cover while a drag is on, so a speed taken as
    // distance over a frame time of 0 would be infinite.
    drag->SetPosition({1, 0, 0});
    world.Step(1, 0.0);
    EXPECT_EQ(drag->velocity.x, 4);
    EXPECT_FALSE(std::isnan(drag->Position().x));
    world.Step(1);
    EXPECT_FALSE(std::isnan(drag->velocity.x));
}

TEST_F(CameraDragTest, FocusingOnAPointMovesSmoothlyAndTheResetReturnsAlongItsAxes) {
    drag->SetPosition({2, 3, 0});
    testkit::LogCapture log;
    bool finished = false;
    // Position counts along X alone, so the target is 20 + 1 = 21 in x, while the point's y of 40
    // and the offset of 9 are ignored. The field of view goes from 60 to 60 - 5 = 55.
    const FocusSettings settings(1.0f, FocusSettings::Ease::Linear, 5, FocusAxis::X, {1, 9});
    drag->FocusSmoothly({20, 40, 0}, settings, true, [&] { finished = true; });
    EXPECT_TRUE(drag->Focusing());
    EXPECT_TRUE(drag->ProcessingFocus());
    EXPECT_TRUE(log.Contains("Processing Focus Changed to True"));
    world.StepSeconds(0.5);
    EXPECT_GT(drag->Position().x, 2);
    EXPECT_LT(drag->Position().x, 21);
    // No drag while the move runs.
    DragBy({100, 0});
    world.StepSeconds(0.7);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(drag->Focusing());
    EXPECT_FALSE(drag->Moving());
    EXPECT_NEAR(drag->FOV(), 55, 1e-4f) << "the point form ends its fov below the current one";
    EXPECT_NEAR(drag->Position().x, 21, 1e-4f) << "x with its offset";
    EXPECT_NEAR(drag->Position().y, 3, 1e-4f) << "y is not a position axis";

    drag->ResetToStateBeforeFocus();
    EXPECT_FALSE(drag->ProcessingFocus());
    EXPECT_NEAR(drag->Position().x, 2, 1e-4f);
}

TEST(FocusSettingsTest, OffsetsAndRotationCountOnlyAlongTheirAxes) {
    FocusSettings defaults(7);
    EXPECT_TRUE(defaults.UseTimeFromCameraData());
    EXPECT_TRUE(defaults.UseTimeCurveModifierFromCameraData());
    ASSERT_TRUE(defaults.TimeCurveModifier().has_value());
    EXPECT_FLOAT_EQ(defaults.TimeCurveModifier()->Evaluate(0.25f), 0.25f);
    EXPECT_EQ(defaults.FOV(), 7);
    EXPECT_EQ(defaults.PositionResetAxis(), FocusAxis::Everything);

    // Both camera-data flags are off, so time and ease come from the object itself. X and Z
    // combine to 1 | 4 = 5, written with casts because the enum class has no | of its own, and
    // that mask drops the middle angle of 20.
    const FocusSettings settings(false, 2, false, FocusSettings::TimeModifierType::Ease, std::nullopt, FocusSettings::Ease::EaseInQuad, 0,
                                 FocusAxis::Y, {4, 5}, FocusAxis::X, FocusAxis(static_cast<int32_t>(FocusAxis::X) | static_cast<int32_t>(FocusAxis::Z)),
                                 {10, 20, 30});
    EXPECT_EQ(settings.PositionOffset(), (Vector2{0, 5}));
    EXPECT_EQ(settings.Rotation(), (Vector3{10, 0, 30}));
    EXPECT_EQ(settings.Time(), 2) << "its own time";
    EXPECT_EQ(settings.TimeEaseModifier(), FocusSettings::Ease::EaseInQuad);
}
