#pragma once
#include <string>
#include <vector>

#include "platform/render2d/Vector.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class TouchType { Direct, Indirect, Stylus };

// One finger on the screen in this frame. Positions are screen pixels from the lower-left corner.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;
    Vector2 deltaPosition;  // movement since the last frame
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
    float pressure = 1;
    float radius = 1;
};

// The keys the game reads (the back key of phones arrives as Escape).
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift = 304,
    LeftControl = 306,
    Mouse0 = 323, Mouse1, Mouse2,
};

// One injected input event. Tests, the replay player and virtual fingers queue these; the frame loop
// turns the queue into this frame's state at FramePhase::Input.
struct InputEvent {
    enum class Kind { TouchBegin, TouchMove, TouchEnd, TouchCancel, MouseMove, MouseDown, MouseUp, MouseScroll, KeyDown, KeyUp, Text };
    Kind kind = Kind::TouchBegin;
    int id = 0;            // finger id, mouse button or key code
    Vector2 position;      // touches and mouse; the wheel delta for MouseScroll
    std::string text;      // Text
};

// The frame's input state: touches, mouse, keys and typed text, read by everything that polls input.
// A queued event changes the state at the next frame's input phase. Each finger, key and button takes
// one event per frame (a press and a release queued together take two frames, as on a device); events
// of different fingers queued one after the other apply in the same frame.
class Input {
public:
    // ---- reading ----
    static int touchCount();
    static Touch GetTouch(int index);  // an empty touch (and a logged error) when out of range
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);
    // When set (the default) the first finger also reads as mouse button 0 at its position.
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool value);

    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();  // a real mouse has sent events in this world
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Characters typed this frame ('\b' for backspace, '\n' for return).
    static const std::string& inputString();

    // ---- injection ----
    static void Queue(InputEvent e);
    static void QueueTouchBegin(int fingerId, Vector2 position);
    static void QueueTouchMove(int fingerId, Vector2 position);
    static void QueueTouchEnd(int fingerId, Vector2 position);
    static void QueueTouchCancel(int fingerId);
    // A press and a release at one point (two frames).
    static void QueueTap(Vector2 position, int fingerId = 0);
    static void QueueMouseMove(Vector2 position);
    static void QueueMouseButton(int button, bool down, Vector2 position);
    static void QueueMouseScroll(Vector2 delta);
    static void QueueKeyDown(KeyCode key);
    static void QueueKeyUp(KeyCode key);
    // A key press and release (two frames).
    static void QueueKeyPress(KeyCode key);
    static void QueueText(std::string text);
    static size_t QueuedCount();

    // Applies queued events as one frame's input (the frame loop calls it at FramePhase::Input).
    static void BeginFrame();
    // Forgets every touch, key, button and queued event (a fresh world).
    static void ResetState();
};

}  // namespace platform
