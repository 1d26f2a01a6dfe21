#pragma once
#include <array>
#include <functional>
#include <vector>

#include "core/patterns/Singleton.h"
#include "platform/engine/Routine.h"
#include "platform/input/Input.h"
#include "platform/render2d/Vector.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Brackenfold::VuvodFramework::ReplayInputsSystem {

// The scene's UI input module while a replay tool runs: the standard touch and mouse module (real touches
// keep working) with two virtual fingers, ids 0 and 1. A finger's press, moves and release are queued into
// the platform's input as a device would deliver them, so the UI and everything that polls touches (the
// camera, taps on the inn) see the same fingers; each finger takes one event per frame.
class VirtualTouch : public platform::StandaloneInputModule {
public:
    static constexpr int kFingers = 2;

    // The last state each virtual finger was given (position, delta, radius), and the fingers down now.
    static const std::array<platform::Touch, kFingers>& Touches() { return touches; }
    static int TouchCount() { return touchCount; }
    static platform::Touch GetTouch(int index);
    static void ResetStatics();

    // Presses (isPressed) or releases finger `index` at (x, y), screen pixels from the lower-left corner.
    void TapAt(int index, float x, float y, bool isPressed);
    // Starts a drag of finger `index` from start to end over `seconds` (without waiting); `callback` runs
    // once the release has reached the UI.
    void HoldClickOverSeconds(std::function<void()> callback, int index, platform::Vector2 startPosition,
                              platform::Vector2 endPosition, float seconds);
    // Starts a drag of finger `index` that moves at a steady pace, one equal step a frame, and lifts at the end
    // point `seconds` after the press (in frames as long as the current one): a recorded gesture played as it
    // was made. `callback` runs once the release has reached the UI.
    void DragSteadily(std::function<void()> callback, int index, platform::Vector2 startPosition, platform::Vector2 endPosition,
                      float seconds);
    // Runs `callback` once every press, move and release queued for finger `index` has reached the UI (at
    // once when none is pending), so a line after a tap finds what the tap selected.
    void WhenSettled(int index, std::function<void()> callback);
    // The pointer event the toolkit keeps for a finger while it is down; null otherwise.
    platform::PointerEventData* PointerData(int index) { return GetPointerData(index); }

    void Process() override;

private:
    platform::Routine Drag(std::function<void()> callback, int index, platform::Vector2 start, platform::Vector2 end, float seconds);
    platform::Routine SteadyDrag(std::function<void()> callback, int index, platform::Vector2 start, platform::Vector2 end, float seconds);
    // A move of finger `index` to `at`: its record and the platform's input.
    void MoveTo(int index, platform::Vector2 at, platform::Vector2& previous);
    // Keeps the keyboard's remembered fields in step with the selection once a virtual press or release
    // has reached the toolkit.
    void RememberSelectedField();

    static inline std::array<platform::Touch, kFingers> touches{};
    static inline int touchCount = 0;
    // Virtual presses and releases queued and not yet seen in the frame's input, per finger.
    std::array<int, kFingers> _pendingPresses{};
    std::vector<std::pair<int, std::function<void()>>> _whenSettled;
};

class KeyboardButtonKey;

// The replay tools' on-screen keyboard; it also remembers the input field a tester or a replayed tap
// selected, for the recorder's and the player's Field lines. Its own creation callback replaces the base's, so
// a second keyboard is kept (Instance() answers the first found).
class VirtualKeyBoard : public ::VuvodFramework::VuvodFirebase::Utils::Singleton<VirtualKeyBoard> {
public:
    bool isShowing = false;
    platform::Ref<platform::RichInputField> tmpField;
    platform::Ref<platform::InputField> legacyField;
    platform::Ref<platform::RichInputField> InputFieldSelected;
    platform::Ref<platform::RichInputField> InputFieldDisplay;
    platform::Ref<platform::GameObject> BackgroundPanel;
    bool Minus = false;
    std::vector<platform::Ref<platform::GameObject>> NumericLines, AlphabeticLines, SymbolsLines;
    float ScaleAnim = 1;

    platform::Canvas* VkCanvas() const { return vkCanvas.Get(); }

    // Opens on the rich-text field the UI dispatcher has selected (nothing happens without one).
    void ShowKeyBoard();
    void HideKeyBoard();
    void AddCharToInput(char c);
    void RemoveChar();
    void ToogleMayusMinusAllKeys();
    void EnableNumeric();
    void EnableSymbols();
    void EnableAlphabetic();
    // The edited field takes the display line's text.
    void SetInputFieldSelected();
    // The remembered fields' soft keyboards given back, and both forgotten.
    void ForgetFields();

    // Hidden (scale 0); the canvas of its parent is the keyboard's.
    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void ShowLines(const std::vector<platform::Ref<platform::GameObject>>& shown);
    platform::Ref<platform::Canvas> vkCanvas;
};

// One key of the keyboard; its flags choose what a click does (the first one set).
class KeyboardButtonKey : public platform::Behaviour {
public:
    char Char = '\0';
    bool IsChar = false, EnterKey = false, MayusKey = false, BackspaceKey = false, NumbersKey = false, AlphabethKey = false,
         SpaceKey = false, HideKey = false, SymbolsKey = false;
    platform::Ref<ReplayInputsSystem::VirtualKeyBoard> VirtualKeyBoard;
    platform::Ref<platform::Button> ButtonInteract;
    platform::Ref<platform::TextGraphic> ButtonText;

    void SetChar();
    void SetBack();
    void HideKeyboardEvent();
    void ToogleMinusMayus();
    void ToogleCharsNumbers();
    void ToogleCharsSymbols();
    void ToogleCharsAlphabeth();
    // A character key's new character and label; other keys keep theirs.
    void UpdateChar(char value);

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    ReplayInputsSystem::VirtualKeyBoard* Keyboard() const;
};

// Zooms the main camera by a two-finger pinch, from the virtual fingers while a replay runs.
class PanZoom : public platform::Behaviour {
public:
    float zoomOutMin = 1;
    float zoomOutMax = 8;

    void Update() override;
    void Zoom(float increment);
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace Brackenfold::VuvodFramework::ReplayInputsSystem
