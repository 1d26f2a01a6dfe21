/*
 * Turns queued input events into the touch, mouse, key and text state that the game polls, and
 * keeps the state of a modelled soft keyboard beside it. The Queue functions append to one queue;
 * once a frame BeginFrame clears what lasts a single frame, hands events to Apply in order until
 * one has to wait, and then lets the first finger drive the mouse. The getters read what that pass
 * left behind, so they give the same answers until the next one. The keyboard has its own state,
 * which neither the queue nor BeginFrame touches.
 */
#include "platform/input/Input.h"

#include "platform/Install.h"

#include <algorithm>
#include <deque>
#include <set>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/input/Screen.h"
#include "platform/input/TouchScreenKeyboard.h"
#include "platform/system/Log.h"

namespace platform {
namespace {
// Sizes the button arrays and bounds the button checks. anyKey and anyKeyDown name the indices 0
// to 2 themselves, so they have to change along with this number.
constexpr int kMouseButtons = 3;

// Holds two lifetimes side by side. The queue, touches, held buttons and keys, mouse position and
// settings carry over from frame to frame; scroll, typed and the Down and Up members describe one
// frame and are cleared by BeginFrame. A new one-frame member has to be cleared there too.
struct InputState {
    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    bool multiTouch = true;
    bool simulateMouse = true;
    // Set by mouse events alone; a finger that drives the mouse leaves it false.
    bool mousePresent = false;
    Vector2 mouse;
    Vector2 scroll;
    bool button[kMouseButtons] = {};
    bool buttonDown[kMouseButtons] = {};
    bool buttonUp[kMouseButtons] = {};
    std::set<int> keys, keysDown, keysUp;
    std::string typed;
};
InputState& S() {
    static InputState s;
    return s;
}

// The pointer leads into the touches vector, so it must not be kept past a push_back or an erase.
Touch* FindTouch(int finger) {
    for (auto& t : S().touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

// Applies one event to this frame's state; false when it must wait for the next frame.
bool Apply(const InputEvent& e, std::set<int>& changedFingers, std::set<int>& changedKeys, std::set<int>& changedButtons) {
    InputState& s = S();
    const float dt = Time::unscaledDeltaTime();
    switch (e.kind) {
        case InputEvent::Kind::TouchBegin: {
            // This check has to come before FindTouch. A finger lifted in this frame stays in the
            // list until the next BeginFrame, so a new press queued right behind the lift would
            // otherwise be taken for a double press and dropped. With begin, end, begin queued for
            // one finger, the second begin lands in the third frame.
            if (changedFingers.count(e.id)) return false;
            if (FindTouch(e.id)) {
                Log::Warning("[Input] Finger " + std::to_string(e.id) + " began while already down; the press is ignored.");
                return true;
            }
            // With multi-touch off a further finger is consumed without being tracked, and its
            // later moves and lift then find no touch and fall away too.
            if (!s.multiTouch && !s.touches.empty()) return true;
            Touch t;
            t.fingerId = e.id;
            // rawPosition keeps the point of the press, since later events change position alone.
            t.position = t.rawPosition = e.position;
            t.phase = TouchPhase::Began;
            t.deltaTime = dt;
            s.touches.push_back(t);
            changedFingers.insert(e.id);
            return true;
        }
        case InputEvent::Kind::TouchMove: {
            Touch* t = FindTouch(e.id);
            // An event for an untracked finger counts as handled. Returning false would leave it
            // at the front of the queue, where it would hold up everything behind it.
            if (!t) return true;
            if (changedFingers.count(e.id)) return false;
            // The delta must be taken before the position is overwritten: from (100, 100) to (130,
            // 90) it is (30, -10).
            t->deltaPosition = e.position - t->position;
            t->position = e.position;
            t->phase = TouchPhase::Moved;
            t->deltaTime = dt;
            changedFingers.insert(e.id);
            return true;
        }
        case InputEvent::Kind::TouchEnd:
        case InputEvent::Kind::TouchCancel: {
            Touch* t = FindTouch(e.id);
            if (!t) return true;
            if (changedFingers.count(e.id)) return false;
            // QueueTouchCancel carries no position, so a canceled touch stays where it last was,
            // with the zero delta BeginFrame gave it.
            if (e.kind == InputEvent::Kind::TouchEnd) {
                t->deltaPosition = e.position - t->position;
                t->position = e.position;
            }
            // The touch stays in the list with its final phase so that this frame's readers can
            // see it go; the next BeginFrame removes it.
            t->phase = e.kind == InputEvent::Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
            changedFingers.insert(e.id);
            return true;
        }
        case InputEvent::Kind::MouseMove:
            s.mousePresent = true;
            // Moves are not limited to one a frame; of several queued together the last one wins.
            s.mouse = e.position;
            return true;
        case InputEvent::Kind::MouseDown:
        case InputEvent::Kind::MouseUp: {
            // The id indexes the button arrays below, so an unknown button is dropped before it
            // gets there.
            if (e.id < 0 || e.id >= kMouseButtons) return true;
            if (changedButtons.count(e.id)) return false;
            s.mousePresent = true;
            s.mouse = e.position;
            bool down = e.kind == InputEvent::Kind::MouseDown;
            // A repeated press or release makes no new edge and does not use up the button's turn
            // for this frame, though its position has already been taken over.
            if (s.button[e.id] == down) return true;
            s.button[e.id] = down;
            (down ? s.buttonDown : s.buttonUp)[e.id] = true;
            // A non-empty set also tells BeginFrame that a mouse button changed, which keeps the
            // first finger from overriding the mouse in this frame.
            changedButtons.insert(e.id);
            return true;
        }
        case InputEvent::Kind::MouseScroll:
            s.mousePresent = true;
            // For the wheel, position carries a delta, and deltas within one frame add up: 1 and
            // then 2 read as 3.
            s.scroll = s.scroll + e.position;
            return true;
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp: {
            if (changedKeys.count(e.id)) return false;
            bool down = e.kind == InputEvent::Kind::KeyDown;
            // count gives 0 or 1 on a set, so this is true when the key already is in the state
            // asked for. Repeated KeyDown events of a held key therefore give one keysDown entry
            // and, for Backspace, one '\b'.
            if (s.keys.count(e.id) == static_cast<size_t>(down)) return true;
            if (down) {
                s.keys.insert(e.id);
                s.keysDown.insert(e.id);
                if (e.id == static_cast<int>(KeyCode::Backspace)) s.typed += '\b';
                if (e.id == static_cast<int>(KeyCode::Return)) s.typed += '\n';
            } else {
                s.keys.erase(e.id);
                s.keysUp.insert(e.id);
            }
            changedKeys.insert(e.id);
            return true;
        }
        case InputEvent::Kind::Text:
            s.typed += e.text;
            return true;
    }
    return true;
}

}  // namespace

void InstallInput() {
    // The second callback resets the keyboard and the screen profile along with the input, so the
    // three models start over together.
    FrameServices::Install({"input", FramePhase::Input, 10, [] { Input::BeginFrame(); }, [] {
                                Input::ResetState();
                                TouchScreenKeyboard::ResetState();
                                Screen::ResetProfile();
                            }});
}

// The order matters: last frame's edges are cleared before the events are applied, and the mouse
// follows the finger last, when the touches have their phases for this frame.
void Input::BeginFrame() {
    InputState& s = S();
    // Fingers lifted last frame are gone; the others rest until they move.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    s.keysDown.clear();
    s.keysUp.clear();
    std::fill(std::begin(s.buttonDown), std::end(s.buttonDown), false);
    std::fill(std::begin(s.buttonUp), std::end(s.buttonUp), false);
    s.scroll = {};
    s.typed.clear();

    std::set<int> fingers, keys, buttons;
    while (!s.queue.empty()) {
        // The loop stops at the first event that must wait and does not look past it, so events
        // never overtake one another. For begin 0, begin 1, move 0, end 0 the first frame takes
        // the two begins, and the move and the end follow one frame apart. The waiting event stays
        // at the front, as it is popped after success.
        if (!Apply(s.queue.front(), fingers, keys, buttons)) break;
        s.queue.pop_front();
    }

    if (s.simulateMouse && !s.touches.empty() && buttons.empty()) {
        // The front touch is the one that has been down longest. When it is removed and another
        // finger takes its place, the mouse position jumps to that finger, but no press follows
        // because its phase is no longer Began.
        const Touch& first = s.touches.front();
        s.mouse = first.position;
        if (first.phase == TouchPhase::Began) {
            s.button[0] = s.buttonDown[0] = true;
        } else if (first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled) {
            s.button[0] = false;
            s.buttonUp[0] = true;
        }
    }
}

// Also puts the multi-touch and mouse simulation settings back to their defaults.
void Input::ResetState() { S() = InputState{}; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
const std::vector<Touch>& Input::touches() { return S().touches; }
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        Log::Error("[Input] Index out of bounds: there is no touch " + std::to_string(index) + ".");
        return {};
    }
    return S().touches[static_cast<size_t>(index)];
}
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool v) { S().multiTouch = v; }
bool Input::simulateMouseWithTouches() { return S().simulateMouse; }
void Input::SetSimulateMouseWithTouches(bool v) { S().simulateMouse = v; }

Vector3 Input::mousePosition() { return {S().mouse.x, S().mouse.y, 0}; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }
bool Input::mousePresent() { return S().mousePresent; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < kMouseButtons && S().button[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kMouseButtons && S().buttonDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kMouseButtons && S().buttonUp[b]; }

bool Input::GetKey(KeyCode k) { return S().keys.count(static_cast<int>(k)) > 0; }
bool Input::GetKeyDown(KeyCode k) { return S().keysDown.count(static_cast<int>(k)) > 0; }
bool Input::GetKeyUp(KeyCode k) { return S().keysUp.count(static_cast<int>(k)) > 0; }
bool Input::anyKey() { return !S().keys.empty() || S().button[0] || S().button[1] || S().button[2]; }
bool Input::anyKeyDown() { return !S().keysDown.empty() || S().buttonDown[0] || S().buttonDown[1] || S().buttonDown[2]; }
// Returns a reference to the live string, which the next BeginFrame clears; copy it to keep it
// longer.
const std::string& Input::inputString() { return S().typed; }

void Input::Queue(InputEvent e) { S().queue.push_back(std::move(e)); }
void Input::QueueTouchBegin(int f, Vector2 p) { Queue({InputEvent::Kind::TouchBegin, f, p, {}}); }
void Input::QueueTouchMove(int f, Vector2 p) { Queue({InputEvent::Kind::TouchMove, f, p, {}}); }
void Input::QueueTouchEnd(int f, Vector2 p) { Queue({InputEvent::Kind::TouchEnd, f, p, {}}); }
void Input::QueueTouchCancel(int f) { Queue({InputEvent::Kind::TouchCancel, f, {}, {}}); }
void Input::QueueTap(Vector2 p, int f) {
    QueueTouchBegin(f, p);
    QueueTouchEnd(f, p);
}
void Input::QueueMouseMove(Vector2 p) { Queue({InputEvent::Kind::MouseMove, 0, p, {}}); }
void Input::QueueMouseButton(int b, bool down, Vector2 p) { Queue({down ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, b, p, {}}); }
void Input::QueueMouseScroll(Vector2 d) { Queue({InputEvent::Kind::MouseScroll, 0, d, {}}); }
void Input::QueueKeyDown(KeyCode k) { Queue({InputEvent::Kind::KeyDown, static_cast<int>(k), {}, {}}); }
void Input::QueueKeyUp(KeyCode k) { Queue({InputEvent::Kind::KeyUp, static_cast<int>(k), {}, {}}); }
void Input::QueueKeyPress(KeyCode k) {
    QueueKeyDown(k);
    QueueKeyUp(k);
}
void Input::QueueText(std::string text) { Queue({InputEvent::Kind::Text, 0, {}, std::move(text)}); }
size_t Input::QueuedCount() { return S().queue.size(); }

// ---- soft keyboard ----

namespace {
struct KeyboardState {
    bool visible = false;
    std::string text;
    TouchScreenKeyboard::Status status = TouchScreenKeyboard::Status::Done;
    int opened = 0;
};
KeyboardState& K() {
    static KeyboardState k;
    return k;
}
}  // namespace

bool TouchScreenKeyboard::visible() { return K().visible; }
const std::string& TouchScreenKeyboard::text() { return K().text; }
TouchScreenKeyboard::Status TouchScreenKeyboard::status() { return K().status; }
// Counts each call, also one made while the keyboard is already showing.
void TouchScreenKeyboard::Open(const std::string& text) {
    K().visible = true;
    K().text = text;
    K().status = Status::Visible;
    ++K().opened;
}
void TouchScreenKeyboard::SetText(const std::string& text) { K().text = text; }
void TouchScreenKeyboard::Hide(Status status) {
    // Hiding a closed keyboard keeps the status it was closed with, so a second Hide cannot
    // replace the first outcome.
    if (!K().visible) return;
    K().visible = false;
    K().status = status;
}
int TouchScreenKeyboard::OpenCount() { return K().opened; }
void TouchScreenKeyboard::ResetState() { K() = KeyboardState{}; }

}  // namespace platform
