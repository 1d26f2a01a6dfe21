/*
 * Feeds scripted touches into the platform's input, runs an on-screen keyboard and zooms the
 * camera from a two-finger pinch. TapAt updates a finger's shared static record, queues the press
 * or release and raises that finger's pending count. Process runs the standard module first, then
 * lowers the counts for the events it finds in the frame's input, refreshes the field the keyboard
 * remembers and runs the callbacks that have become due. Keys forward their clicks to the
 * keyboard, which edits a display line and copies it to the input field on closing. PanZoom reads
 * the finger records during a replay and the platform's touches otherwise.
 */
#include "qa/replay/VirtualTouch.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/render2d/Camera.h"
#include "platform/system/Log.h"
#include "platform/ui/Canvas.h"
#include "qa/replay/ReplayScript.h"

namespace Brackenfold::VuvodFramework::ReplayInputsSystem {

using platform::Input;
using platform::Touch;
using platform::TouchPhase;
using platform::Vector2;

NH_REGISTER_COMPONENT(VirtualTouch);
NH_REGISTER_COMPONENT(VirtualKeyBoard);
NH_REGISTER_COMPONENT(KeyboardButtonKey);
NH_REGISTER_COMPONENT(PanZoom);
// The fields that type through the keyboard open it from scene data.
NH_STATIC_INIT(+[] {
    platform::ComponentRegistry::RegisterMethod("VirtualKeyBoard", "ShowKeyBoard", &VirtualKeyBoard::ShowKeyBoard);
    platform::ComponentRegistry::RegisterMethod("VirtualKeyBoard", "HideKeyBoard", &VirtualKeyBoard::HideKeyBoard);
});

// ---- VirtualTouch ----

Touch VirtualTouch::GetTouch(int index) {
    // A bad index is logged and answered with a default Touch, so the return value alone does not
    // tell the caller. A good one returns a copy, which does not follow the finger's later moves.
    if (index < 0 || index >= kFingers) {
        platform::Log::Error("[VirtualTouch] There is no virtual finger " + std::to_string(index) + ".");
        return {};
    }
    return touches[index];
}

// Clears the state shared by the whole class and gives the blank records their ids 0 and 1 again.
// Pending counts and waiting callbacks belong to the instance and are left as they are.
void VirtualTouch::ResetStatics() {
    touches = {};
    for (int i = 0; i < kFingers; ++i) touches[i].fingerId = i;
    touchCount = 0;
}

void VirtualTouch::TapAt(int index, float x, float y, bool isPressed) {
    if (index < 0 || index >= kFingers) {
        platform::Log::Error("[VirtualTouch] There is no virtual finger " + std::to_string(index) + ".");
        return;
    }
    Input::SetSimulateMouseWithTouches(true);
    Touch& record = touches[index];
    record.fingerId = index;
    record.position = record.rawPosition = {x, y};
    if (isPressed) Input::QueueTouchBegin(index, {x, y});
    else Input::QueueTouchEnd(index, {x, y});
    // Presses and releases both count, so a tap queued in one go leaves 2 here, and Process takes
    // off one for each as it shows up in the input.
    ++_pendingPresses[index];
    // The floor keeps a release with no press before it at 0 instead of -1.
    touchCount = std::max(0, touchCount + (isPressed ? 1 : -1));
}

void VirtualTouch::HoldClickOverSeconds(std::function<void()> callback, int index, Vector2 startPosition, Vector2 endPosition, float seconds) {
    if (index < 0 || index >= kFingers) {
        platform::Log::Error("[VirtualTouch] There is no virtual finger " + std::to_string(index) + ".");
        return;
    }
    // The index has to be checked before this point: the coroutine and MoveTo use it on the arrays
    // directly.
    StartCoroutine(Drag(std::move(callback), index, startPosition, endPosition, seconds));
}

void VirtualTouch::DragSteadily(std::function<void()> callback, int index, Vector2 startPosition, Vector2 endPosition, float seconds) {
    if (index < 0 || index >= kFingers) {
        platform::Log::Error("[VirtualTouch] There is no virtual finger " + std::to_string(index) + ".");
        return;
    }
    StartCoroutine(SteadyDrag(std::move(callback), index, startPosition, endPosition, seconds));
}

// Sets the record's delta from `previous` and then advances `previous`, so the caller keeps one
// variable alive through the whole gesture. A move does not raise the pending count.
void VirtualTouch::MoveTo(int index, Vector2 at, Vector2& previous) {
    Touch& record = touches[index];
    record.position = record.rawPosition = at;
    record.deltaPosition = at - previous;
    previous = at;
    Input::QueueTouchMove(index, at);
}

// An accelerating drag whose pace depends on the frame times. With `seconds` at 0 or below the
// loop is skipped, nothing is divided, and the press and release are queued together at the start
// point.
platform::Routine VirtualTouch::Drag(std::function<void()> callback, int index, Vector2 start, Vector2 end, float seconds) {
    Touch& record = touches[index];
    record.radius = 10;
    Vector2 previous{0, 0};
    TapAt(index, start.x, start.y, true);
    Vector2 current = start;
    float elapsed = 0;
    while (elapsed < seconds) {
        const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        // The step is a growing share of the distance still left, not of the whole path. From 0 to
        // 100 over 1 s with frames of 0.25 s, t is 0, 0.25, 0.5, 0.75 and the points are 0, 25,
        // 62.5 and 90.625.
        current = current + (end - current) * t;
        elapsed += platform::Time::deltaTime();
        MoveTo(index, current, previous);
        co_await platform::NextFrame{};
    }
    // The finger lifts at the last point the loop reached; SteadyDrag is the one that places its
    // release on `end` itself.
    TapAt(index, current.x, current.y, false);
    record.radius = 1;
    // Must follow the release above: TapAt has just raised the pending count, so the callback
    // waits for Process instead of running at once.
    if (callback) WhenSettled(index, std::move(callback));
}

platform::Routine VirtualTouch::SteadyDrag(std::function<void()> callback, int index, Vector2 start, Vector2 end, float seconds) {
    Touch& record = touches[index];
    record.radius = 10;
    TapAt(index, start.x, start.y, true);
    // Counted in frames of the press's length, so a gesture recorded frame by frame moves through the same
    // points: the press reaches the platform next frame, each frame after it moves the finger by an equal
    // step, and the last one lifts it at the end point.
    const float frame = platform::Time::deltaTime() > 0 ? platform::Time::deltaTime() : platform::Time::fixedDeltaTime();
    // For 0.5 s at 0.1 s a frame this is 5: four moves at 1/5 to 4/5 of the way, then the release
    // at the end. The minimum of 1 gives a very short gesture no moves and a release on the next
    // frame.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / frame)));
    Vector2 previous = start;
    for (int k = 1; k < frames; ++k) {
        co_await platform::NextFrame{};
        MoveTo(index, start + (end - start) * (static_cast<float>(k) / static_cast<float>(frames)), previous);
    }
    co_await platform::NextFrame{};
    record.position = record.rawPosition = end;
    record.deltaPosition = end - previous;
    TapAt(index, end.x, end.y, false);
    record.radius = 1;
    if (callback) WhenSettled(index, std::move(callback));
}

// The base call comes first so that the selection read further down already reflects this frame's
// presses and releases.
void VirtualTouch::Process() {
    StandaloneInputModule::Process();
    bool pressedOrReleased = false;
    for (const Touch& touch : Input::touches()) {
        // The zero check keeps a count from going negative when a touch with the same id was not
        // queued by TapAt.
        if (touch.fingerId < 0 || touch.fingerId >= kFingers || _pendingPresses[touch.fingerId] == 0) continue;
        if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) continue;
        --_pendingPresses[touch.fingerId];
        pressedOrReleased = true;
    }
    if (pressedOrReleased) RememberSelectedField();
    // Nothing queued is left: whatever was pending has been applied (or refused by the platform).
    if (Input::QueuedCount() == 0) _pendingPresses.fill(0);
    // Due callbacks are moved out of the list before any of them runs, because a callback may call
    // WhenSettled again and grow the list, which must not happen during the erase.
    std::vector<std::function<void()>> due;
    std::erase_if(_whenSettled, [&](auto& entry) {
        if (_pendingPresses[entry.first] > 0) return false;
        due.push_back(std::move(entry.second));
        return true;
    });
    for (auto& callback : due) callback();
}

void VirtualTouch::WhenSettled(int index, std::function<void()> callback) {
    if (!callback) return;
    // An index out of range can never have anything pending, so its callback runs right away
    // instead of being lost.
    if (index < 0 || index >= kFingers || _pendingPresses[index] == 0) {
        callback();
        return;
    }
    _whenSettled.emplace_back(index, std::move(callback));
}

// Remembers at most one kind of field: taking a rich-text field drops the basic one and gives its
// soft keyboard back, and the reverse. A selection with neither, or no selection, clears both.
void VirtualTouch::RememberSelectedField() {
    platform::EventSystem* events = platform::EventSystem::current();
    if (!events) return;
    VirtualKeyBoard* keyboard = VirtualKeyBoard::Instance();
    platform::GameObject* selected = events->currentSelectedGameObject();
    auto* rich = selected ? selected->GetComponent<platform::RichInputField>() : nullptr;
    auto* basic = selected ? selected->GetComponent<platform::InputField>() : nullptr;
    if (rich) {
        keyboard->tmpField = rich;
        rich->SetShouldHideSoftKeyboard(true);
        if (keyboard->legacyField) keyboard->legacyField->SetShouldHideMobileInput(false);
        keyboard->legacyField = nullptr;
    } else if (basic) {
        keyboard->legacyField = basic;
        basic->SetShouldHideMobileInput(true);
        if (keyboard->tmpField) keyboard->tmpField->SetShouldHideSoftKeyboard(false);
        keyboard->tmpField = nullptr;
    } else {
        keyboard->ForgetFields();
    }
}

// ---- VirtualKeyBoard ----

void VirtualKeyBoard::Awake() {
    // Hiding is done by scale, so the object itself is not deactivated; ShowKeyBoard brings it
    // back by setting the scale to ScaleAnim.
    transform()->SetLocalScale({0, 0, 0});
    platform::Transform* parent = transform()->parent();
    vkCanvas = parent ? parent->gameObject()->GetComponent<platform::Canvas>() : nullptr;
}

void VirtualKeyBoard::ShowKeyBoard() {
    platform::EventSystem* events = platform::EventSystem::current();
    platform::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    auto* field = selected ? selected->GetComponent<platform::RichInputField>() : nullptr;
    if (!field) return;
    InputFieldSelected = field;
    field->SetShouldHideSoftKeyboard(true);
    // The user types into the display line, not the field, so it starts with the field's content
    // type, placeholder and text.
    if (InputFieldDisplay) {
        InputFieldDisplay->SetContentType(field->contentType());
        if (auto* placeholder = dynamic_cast<platform::TextGraphic*>(InputFieldDisplay->placeholder()))
            placeholder->SetText(field->placeholderText());
        InputFieldDisplay->SetText(field->text());
    }
    transform()->SetLocalScale({ScaleAnim, ScaleAnim, ScaleAnim});
    if (BackgroundPanel) BackgroundPanel->SetActive(true);
}

// Closing always commits the display line to the field, whether Enter or the hide key called it;
// there is no path that discards the typing. The letter rows are put back for the next opening.
void VirtualKeyBoard::HideKeyBoard() {
    if (InputFieldSelected) InputFieldSelected->SetShouldHideSoftKeyboard(false);
    SetInputFieldSelected();
    EnableAlphabetic();
    isShowing = false;
    transform()->SetLocalScale({0, 0, 0});
    if (BackgroundPanel) BackgroundPanel->SetActive(false);
}

void VirtualKeyBoard::SetInputFieldSelected() {
    if (InputFieldSelected && InputFieldDisplay) InputFieldSelected->SetText(InputFieldDisplay->text());
}

void VirtualKeyBoard::AddCharToInput(char c) {
    if (InputFieldDisplay) InputFieldDisplay->SetText(InputFieldDisplay->text() + c);
}

void VirtualKeyBoard::RemoveChar() {
    // The empty check is required, since pop_back on an empty string is undefined.
    if (!InputFieldDisplay || InputFieldDisplay->text().empty()) return;
    std::string text = InputFieldDisplay->text();
    text.pop_back();
    InputFieldDisplay->SetText(std::move(text));
}

// `Minus` tells what the next press does: it starts false, so the first press makes the letters
// upper case and sets it, and the second makes them lower case and clears it.
void VirtualKeyBoard::ToogleMayusMinusAllKeys() {
    const bool toLower = Minus;
    for (KeyboardButtonKey* key : GetComponentsInChildren<KeyboardButtonKey>(true)) {
        // The case functions are undefined for negative values, which a plain char can hold, hence
        // the unsigned cast.
        const auto c = static_cast<unsigned char>(key->Char);
        key->UpdateChar(static_cast<char>(toLower ? std::tolower(c) : std::toupper(c)));
    }
    Minus = !toLower;
}

// Groups are compared by address, so `shown` has to be one of the three member lists; a copy with
// equal contents would hide every line.
void VirtualKeyBoard::ShowLines(const std::vector<platform::Ref<platform::GameObject>>& shown) {
    for (const auto* group : {&NumericLines, &AlphabeticLines, &SymbolsLines})
        for (const auto& line : *group)
            if (line) line->SetActive(group == &shown);
}

void VirtualKeyBoard::EnableNumeric() { ShowLines(NumericLines); }
void VirtualKeyBoard::EnableSymbols() { ShowLines(SymbolsLines); }
void VirtualKeyBoard::EnableAlphabetic() { ShowLines(AlphabeticLines); }

void VirtualKeyBoard::ForgetFields() {
    if (tmpField) tmpField->SetShouldHideSoftKeyboard(false);
    if (legacyField) legacyField->SetShouldHideMobileInput(false);
    tmpField = nullptr;
    legacyField = nullptr;
}

void VirtualKeyBoard::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("InputFieldDisplay", InputFieldDisplay);
    reader.ReadRef("BackgroundPanel", BackgroundPanel);
    reader.ReadRefs("NumericLines", NumericLines);
    reader.ReadRefs("AlphabeticLines", AlphabeticLines);
    reader.ReadRefs("SymbolsLines", SymbolsLines);
    reader.Read("ScaleAnim", ScaleAnim);
}

// ---- KeyboardButtonKey ----

VirtualKeyBoard* KeyboardButtonKey::Keyboard() const { return VirtualKeyBoard ? VirtualKeyBoard.Get() : VirtualKeyBoard::Instance(); }

// References set in the scene win, and the lookups fill in just the missing ones. A key without a
// button gets no listener and no label.
void KeyboardButtonKey::Start() {
    if (!ButtonInteract) ButtonInteract = GetComponent<platform::Button>();
    if (!ButtonText) ButtonText = GetComponentInChildren<platform::TextGraphic>(true);
    if (!ButtonInteract) return;
    auto& click = ButtonInteract->onClick();
    // The order of this chain decides when several flags are set: a key with both IsChar and
    // EnterKey types its character and never closes the keyboard.
    if (IsChar) {
        Listen(click, [this] { SetChar(); });
        if (ButtonText) ButtonText->SetText(std::string(1, Char));
    } else if (BackspaceKey) {
        Listen(click, [this] { SetBack(); });
    } else if (EnterKey) {
        Listen(click, [this] { HideKeyboardEvent(); });
    } else if (MayusKey) {
        Listen(click, [this] { ToogleMinusMayus(); });
    } else if (SpaceKey) {
        Listen(click, [this] {
            Char = ' ';
            SetChar();
        });
    } else if (NumbersKey) {
        Listen(click, [this] { ToogleCharsNumbers(); });
    } else if (AlphabethKey) {
        Listen(click, [this] { ToogleCharsAlphabeth(); });
    } else if (SymbolsKey) {
        Listen(click, [this] { ToogleCharsSymbols(); });
    } else if (HideKey) {
        Listen(click, [this] { HideKeyboardEvent(); });
    } else {
        Char = '\0';
    }
}

// This and the handlers below go through Keyboard(), which prefers the keyboard linked in the
// scene and falls back to the shared instance.
void KeyboardButtonKey::SetChar() { Keyboard()->AddCharToInput(Char); }
void KeyboardButtonKey::SetBack() { Keyboard()->RemoveChar(); }
void KeyboardButtonKey::HideKeyboardEvent() { Keyboard()->HideKeyBoard(); }
void KeyboardButtonKey::ToogleMinusMayus() { Keyboard()->ToogleMayusMinusAllKeys(); }
void KeyboardButtonKey::ToogleCharsNumbers() { Keyboard()->EnableNumeric(); }
void KeyboardButtonKey::ToogleCharsSymbols() { Keyboard()->EnableSymbols(); }
void KeyboardButtonKey::ToogleCharsAlphabeth() { Keyboard()->EnableAlphabetic(); }

void KeyboardButtonKey::UpdateChar(char value) {
    if (!IsChar) return;
    Char = value;
    if (ButtonText) ButtonText->SetText(std::string(1, Char));
}

void KeyboardButtonKey::Deserialize(platform::SceneReader& reader) {
    std::string c;
    // The character is stored as text, of which the first char is used; a missing or empty entry
    // keeps the current value.
    if (reader.Read("Char", c) && !c.empty()) Char = c[0];
    reader.Read("IsChar", IsChar);
    reader.Read("EnterKey", EnterKey);
    reader.Read("MayusKey", MayusKey);
    reader.Read("BackspaceKey", BackspaceKey);
    reader.Read("NumbersKey", NumbersKey);
    reader.Read("AlphabethKey", AlphabethKey);
    reader.Read("SpaceKey", SpaceKey);
    reader.Read("HideKey", HideKey);
    reader.Read("SymbolsKey", SymbolsKey);
    reader.ReadRef("VirtualKeyBoard", VirtualKeyBoard);
    reader.ReadRef("ButtonInteract", ButtonInteract);
    reader.ReadRef("ButtonText", ButtonText);
}

// ---- PanZoom ----

void PanZoom::Update() {
    if (VirtualTouch::TouchCount() != 2 && Input::touchCount() != 2) return;
    const bool replaying = ReadReplayInputs::IsAnyReading();
    Touch t0, t1;
    if (replaying) {
        t0 = VirtualTouch::GetTouch(0);
        t1 = VirtualTouch::GetTouch(1);
    } else {
        // Two virtual fingers can pass the check above with no replay being read, so the real
        // touches are counted again before they are fetched.
        if (Input::touchCount() < 2) return;
        t0 = Input::GetTouch(0);
        t1 = Input::GetTouch(1);
    }
    const Vector2 p0 = t0.position, p1 = t1.position;
    // Subtracting the deltas gives the previous finger distance. Fingers now at x 100 and 300 with
    // deltas -10 and +10 were 180 apart and are 200 now, so Zoom gets 0.2.
    const float before = (( p0 - t0.deltaPosition) - (p1 - t1.deltaPosition)).magnitude();
    Zoom(((p0 - p1).magnitude() - before) * 0.01f);
}

void PanZoom::Zoom(float increment) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    // A positive increment shrinks the visible area, so spreading the fingers zooms in: size 5
    // with 0.2 becomes 4.8. zoomOutMin must not exceed zoomOutMax, or std::clamp is undefined.
    camera->orthographicSize = std::clamp(camera->orthographicSize - increment, zoomOutMin, zoomOutMax);
}

void PanZoom::Deserialize(platform::SceneReader& reader) {
    reader.Read("zoomOutMin", zoomOutMin);
    reader.Read("zoomOutMax", zoomOutMax);
}

}  // namespace Brackenfold::VuvodFramework::ReplayInputsSystem
