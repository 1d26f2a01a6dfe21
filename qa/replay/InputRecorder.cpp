/*
 * Turns touches into macro text while a recording is on. Update sorts the frame's one- and
 * two-finger touches into gestures, WriteGesture puts a Wait line before the gesture's own line,
 * and WriteTxt adds to `sb` and raises the whole text, which an enabled holder stores. The holder
 * is more than storage: Update takes its emptiness as the sign that the Resolution line is still
 * due, so BeginRecording empties it together with `sb`. Text typed into a field arrives by another
 * path, a listener on the field's end of edit that is set up at a tap.
 */
#include "qa/replay/InputRecorder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/device/NativeDialogs.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Format.h"
#include "platform/system/NumberFormat.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "qa/replay/ReplayScript.h"
#include "qa/replay/VirtualTouch.h"

namespace Brackenfold::VuvodFramework::ReplayInputsSystem {

using platform::Input;
using platform::Touch;
using platform::TouchPhase;
using platform::device::NativeDialogs;
using platform::device::ToastLength;

NH_REGISTER_COMPONENT(WriteReplayInputs);
NH_REGISTER_COMPONENT(SaveReplayInputs);

namespace {
// Kept inside a function so that the event is built at its first use, whichever class asks for it
// first.
platform::Event<std::string>& WritingEvent() {
    static platform::Event<std::string> event;
    return event;
}
// The shortest text that reads back as the same number: a point or a wait rounded to seven digits lands a
// replayed tap beside a small or moving target, or a frame late.
std::string N(float value) { return platform::ToString(value, "R"); }
}  // namespace

// The scene is searched only while no recorder is remembered.
WriteReplayInputs* WriteReplayInputs::Instance() {
    if (!_instance) _instance = platform::Engine::Get().FindObjectOfType<WriteReplayInputs>();
    return _instance.Get();
}

platform::Event<std::string>& WriteReplayInputs::OnWritingInputs() { return WritingEvent(); }

// Statics outlive a world, so the old recorder is forgotten and the event is replaced by a new
// one, which drops the old world's listeners.
void WriteReplayInputs::ResetStatics() {
    _instance = nullptr;
    WritingEvent() = platform::Event<std::string>();
}

void WriteReplayInputs::Awake() {
    if (!_instance) _instance = this;
}

// A second call within the delay cancels the first countdown and starts a new one, so only one
// recording begins.
void WriteReplayInputs::StartRecording() {
    NativeDialogs::ShowToast("Recording starts in 1 second...", ToastLength::Long);
    if (_starting.Running()) StopCoroutine(_starting);
    _starting = StartCoroutine(StartAfterDelay());
}

platform::Routine WriteReplayInputs::StartAfterDelay() {
    co_await platform::WaitForSeconds{1};
    BeginRecording();
}

// The holder has to be emptied here: with an old macro still in it, Update would write no
// Resolution line for the new one.
void WriteReplayInputs::BeginRecording() {
    sb.clear();
    if (SaveReplayInputs* holder = SaveReplayInputs::Instance()) holder->ClearReplayMacro();
    isWriting = true;
    IsWriteAllowed = true;
    actualTime = 0;
    _startedAt = platform::DeviceClock::UtcNow();
}

// Also cancels a recording that is still counting down. `sb` and the holder keep their text, so
// the macro can be played after the stop.
void WriteReplayInputs::StopRecording() {
    NativeDialogs::ShowToast("Recording has being stopped", ToastLength::Long);
    if (_starting.Running()) StopCoroutine(_starting);
    isWriting = false;
    IsWriteAllowed = false;
    actualTime = 0;
    timer = 0;
    if (SaveReplayInputs* holder = SaveReplayInputs::Instance()) holder->dateTimeNow = platform::DeviceClock::Now();
}

void WriteReplayInputs::StopRecordingAndUpload() { StopRecording(); }

// Both parts are rounded down: 75.9 seconds give 1 minute and 15 seconds, "1:15". Rounding to the
// nearest would show 59.7 seconds as "0:60".
std::string WriteReplayInputs::GetActualTimer() const {
    const double minutes = std::floor(timer / 60.0);
    const double seconds = std::floor(timer - minutes * 60.0);
    return platform::Format("{0:0}:{1:00}", minutes, seconds);
}

// Listeners get the whole text and not just the new line, so they can replace their copy instead
// of adding to it.
void WriteReplayInputs::WriteTxt(const std::string& text) {
    sb += text;
    sb += '\n';
    WritingEvent().Raise(sb);
}

// The wait has to be written before `actualTime` is zeroed. The zeroing makes the next wait count
// from the end of this gesture.
void WriteReplayInputs::WriteGesture(const std::string& line) {
    WriteTxt("Wait " + N(static_cast<float>(GestureWait())));
    WriteTxt(line);
    actualTime = 0;
}

// The leading space makes the seconds a word of their own at the end of the line: a press at 10
// and a lift at 10.5 give " 0.5".
std::string WriteReplayInputs::GestureSeconds() const {
    return framesExact ? " " + N(static_cast<float>(timer - _beganAt)) : std::string();
}

void WriteReplayInputs::Update() {
    if (!isWriting || !IsWriteAllowed) return;
    const double dt = platform::Time::deltaTime();
    // Both clocks move before the touches are looked at, so they already include this frame; the
    // press branches take `dt` off again to get the time up to the frame before.
    timer += dt;
    actualTime += dt;
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& touch : touches) {
        SaveReplayInputs* holder = SaveReplayInputs::Instance();
        // Written at the first touch of a recording, not at its start. The raise in WriteTxt fills
        // the holder, which ends this condition for later touches.
        if (!holder || holder->IsReplayMacroEmpty())
            WriteTxt(platform::Format("Resolution {0} x {1} @ {2}Hz", platform::Screen::width(), platform::Screen::height(),
                                      N(static_cast<float>(platform::Screen::refreshRate()))) +
                     (framesExact ? " " + ReplayUtils::RecordedStartWords(_startedAt) : std::string()));
        if (touches.size() == 2) {
            if (touch.phase == TouchPhase::Began) {
                // Only the first finger of the list sets the gesture's start. If it was already
                // down alone, the one-finger branch has set these values at its press, and the
                // second finger landing leaves them as they are.
                if (touch.fingerId == touches[0].fingerId) {
                    _waitAtBegin = std::max(0.0, actualTime - dt);
                    _beganAt = timer;
                }
                isPinch = false;
                // Both start points are taken again whenever one of the two fingers lands, so the
                // pinch is measured from the moment both are down.
                touchZeroStartPos = touches[0].position;
                touchOneStartPos = touches[1].position;
            } else if (touch.phase == TouchPhase::Ended) {
                // The first lift ends the pinch for both fingers. If both lift in the same frame,
                // `isPinch` keeps the second one from writing the line again.
                touchZeroEndPos = touches[0].position;
                touchOneEndPos = touches[1].position;
                const bool bothMoved = (touchZeroEndPos - touchZeroStartPos).magnitude() > kPinchThreshold &&
                                       (touchOneEndPos - touchOneStartPos).magnitude() > kPinchThreshold;
                if (bothMoved && !isPinch) {
                    WriteGesture(platform::Format("Pinch {0} {1} ", N(touchZeroStartPos.x), N(touchZeroStartPos.y)) +
                                 platform::Format("{0} {1} ", N(touchZeroEndPos.x), N(touchZeroEndPos.y)) +
                                 platform::Format("{0} {1}", N(touchOneStartPos.x), N(touchOneStartPos.y)) +
                                 platform::Format(" {0} {1}", N(touchOneEndPos.x), N(touchOneEndPos.y)) + GestureSeconds());
                    isPinch = true;
                    _pinchFingers = {touches[0].fingerId, touches[1].fingerId};
                }
            }
        } else if (touches.size() == 1) {
            if (touch.phase == TouchPhase::Began) {
                // Finger ids can come back for new touches; an old pinch's id left here would
                // swallow the end of a later gesture.
                _pinchFingers.clear();
                _waitAtBegin = std::max(0.0, actualTime - dt);
                _beganAt = timer;
                startTouchPosition = touch.position;
            } else if (touch.phase == TouchPhase::Ended &&
                       std::find(_pinchFingers.begin(), _pinchFingers.end(), touch.fingerId) != _pinchFingers.end()) {
                // The pinch's second finger lifting a frame after the first: the pinch is written already, and
                // the next wait counts from this lift (a replay goes on once both fingers are up).
                _pinchFingers.clear();
                actualTime = 0;
            } else if (touch.phase == TouchPhase::Ended) {
                endTouchPosition = touch.position;
                // Measures the straight line from press to lift: 30 across and 40 down make
                // exactly 50, which is still a tap. A finger that moves away and comes back is a
                // tap too.
                if ((endTouchPosition - startTouchPosition).magnitude() > kSwipeThreshold) {
                    WriteGesture(platform::Format("Swipe {0} {1} {2} {3}", N(startTouchPosition.x), N(startTouchPosition.y),
                                             N(endTouchPosition.x), N(endTouchPosition.y)) +
                                 GestureSeconds());
                } else {
                    RememberSelectedField();
                    WriteGesture(platform::Format("Tap {0} {1}", N(endTouchPosition.x), N(endTouchPosition.y)));
                }
            }
        }
    }
}

// Follows one field at a time: a newly selected field replaces the one listened to before, while a
// tap that leaves no field selected changes nothing.
void WriteReplayInputs::RememberSelectedField() {
    platform::EventSystem* events = platform::EventSystem::current();
    platform::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (!selected) return;
    VirtualKeyBoard* keyboard = VirtualKeyBoard::Instance();
    platform::InputFieldBase* field = nullptr;
    if (auto* rich = selected->GetComponent<platform::RichInputField>()) {
        keyboard->tmpField = rich;
        field = rich;
    } else if (auto* basic = selected->GetComponent<platform::InputField>()) {
        keyboard->legacyField = basic;
        field = basic;
    }
    if (!field) return;
    _fieldEdit.Stop();
    _fieldEdit = Listen(field->onEndEdit(), [this, ref = platform::Ref<platform::InputFieldBase>(field)](const std::string& text) {
        OnFieldEdited(ref.Get(), text);
    });
}

void WriteReplayInputs::OnFieldEdited(platform::InputFieldBase* field, const std::string& text) {
    // A password or pin never goes into a macro: macros are uploaded to the testers' server.
    using Content = platform::InputFieldBase::ContentType;
    const bool secret = field && (field->contentType() == Content::Password || field->contentType() == Content::Pin);
    if (isWriting && !secret) {
        // A macro holds one command per line, so a line break in the text is written as a
        // backslash and an n; FieldState turns it back.
        std::string escaped;
        for (char c : text) {
            if (c == '\n') escaped += "\\n";
            else escaped += c;
        }
        // Written without a Wait, and `actualTime` runs on, so the next gesture's wait still
        // counts from the gesture before the edit.
        WriteTxt("Field " + escaped);
    }
    // The clean-up runs even when nothing was written. The listening lasts for one edit; the next
    // tap that selects a field sets it up again.
    _fieldEdit.Stop();
    VirtualKeyBoard* keyboard = VirtualKeyBoard::Instance();
    keyboard->tmpField = nullptr;
    keyboard->legacyField = nullptr;
}

// ---- the holder ----

SaveReplayInputs* SaveReplayInputs::Instance() {
    if (!_instance) _instance = platform::Engine::Get().FindObjectOfType<SaveReplayInputs>();
    return _instance.Get();
}

const std::string& SaveReplayInputs::GetCurrentMacro() const {
    if (replayAsString.empty()) throw std::runtime_error("Macro is Empty");
    return replayAsString;
}

void SaveReplayInputs::Awake() {
    if (!_instance) _instance = this;
    ClearReplayMacro();
    // Switches off the keyboard's parent object, and with it the keyboard, until something
    // activates it again.
    if (virtualKeyBoard)
        if (platform::Transform* parent = virtualKeyBoard->transform()->parent()) parent->gameObject()->SetActive(false);
}

void SaveReplayInputs::OnEnable() {
    // The raised text is the whole macro so far, so each raise overwrites what is held.
    ListenWhileEnabled(WriteReplayInputs::OnWritingInputs(), [this](const std::string& macro) { WriteReplayMacroAsString(macro); });
}

void SaveReplayInputs::Deserialize(platform::SceneReader& reader) { reader.ReadRef("virtualKeyBoard", virtualKeyBoard); }

}  // namespace Brackenfold::VuvodFramework::ReplayInputsSystem
