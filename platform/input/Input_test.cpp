/*
 * Queues events into a test world, advances it with Step and checks what Input reports after each
 * frame. The first test follows two fingers from press to removal, the second covers keys, text
 * and the reset between worlds. Both depend on the rule that a finger or key takes one event per
 * frame.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;

TEST(InputTest, QueuedTouchesBecomeFramesWithPhasesAndDeltas) {
    testkit::World world;
    Input::QueueTouchBegin(0, {100, 100});
    Input::QueueTouchBegin(1, {500, 500});
    // The move waits because finger 0 began in the same frame, and the lift waits behind it, so
    // the four events spread over three steps.
    Input::QueueTouchMove(0, {130, 90});
    Input::QueueTouchEnd(0, {130, 90});
    EXPECT_EQ(Input::touchCount(), 0);  // nothing before the frame's input phase
    world.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // the first finger reads as the mouse
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, -10}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::mousePosition(), (Vector3{130, 90, 0}));
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The lift is at the point of the last move, so there is nothing left to travel.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    world.Step();
    // The lifted finger is dropped one frame after Ended, and finger 1 slides from index 0's
    // neighbour to index 0.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    testkit::LogCapture log;
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: an empty touch
    EXPECT_TRUE(log.Contains("[Input] Index out of bounds: there is no touch 5."));
}

TEST(InputTest, KeysTextAndAFreshWorld) {
    {
        testkit::World world;
        Input::QueueText("ab");
        Input::QueueKeyPress(KeyCode::Escape);
        world.Step();
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
        EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
        EXPECT_EQ(Input::inputString(), "ab");
        world.Step();
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
        EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
        EXPECT_EQ(Input::inputString(), "");
        // Leaves a finger down and a tablet profile behind, so the next world has something to
        // forget.
        Input::QueueTouchBegin(0, {1, 1});
        world.Step();
        Screen::SetProfile(DeviceProfile::TabletLandscape());
    }
    testkit::World fresh;
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Screen::width(), DeviceProfile::PhonePortrait().width);
}
