#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/render2d/Vector.h"
#include "platform/system/DateTime.h"
#include "platform/system/Event.h"
#include "platform/system/Listeners.h"

namespace platform {
class InputFieldBase;
}

namespace Brackenfold::VuvodFramework::ReplayInputsSystem {

class VirtualKeyBoard;

// The recorder: turns the frame's touches into a macro text (the screen size, then a Wait line and a Tap,
// Swipe or Pinch line per gesture, and a Field line with the final text of every field edited). It reads
// the platform's input, so it records real fingers and injected ones alike. The text lives in memory, in
// the holder beside it.
class WriteReplayInputs : public platform::Behaviour {
public:
    // A one-finger touch that moved further than this is a swipe; a two-finger one whose fingers both moved
    // further than the pinch threshold is a pinch. Both measure how far each finger moved.
    static constexpr float kSwipeThreshold = 50;
    static constexpr float kPinchThreshold = 20;

    // Seconds, summed in double precision: a float sum of frame steps drifts by a frame within minutes.
    double actualTime = 0;
    double timer = 0;
    platform::Vector2 startTouchPosition, endTouchPosition;
    platform::Vector2 touchZeroStartPos, touchOneStartPos, touchZeroEndPos, touchOneEndPos;
    bool isPinch = false;
    // The fingers of the pinch just written: one of them lifting after the other belongs to that pinch.
    std::vector<int> _pinchFingers;
    bool isWriting = false;
    std::string sb;
    bool IsWriteAllowed = false;
    // When set, the Resolution line also tells when the recording started on the device's clock, a gesture's
    // Wait runs to the frame before its first one instead of to its end, and a swipe or pinch line ends with
    // the seconds from its press to its lift, so that a replay, which starts its clock there, which queues a gesture
    // when its wait is over and drags as long as the line says, presses, moves and lifts the fingers in the
    // frames they were recorded in (a run recorded and replayed with one seed plays alike).
    bool framesExact = false;

    static WriteReplayInputs* Instance();
    // Raised with the whole text after every written line.
    static platform::Event<std::string>& OnWritingInputs();
    static void ResetStatics();

    // Starts a recording after one second of game time.
    void StartRecording();
    // Starts a recording now: a new empty text, the holder emptied.
    void BeginRecording();
    void StopRecording();
    void StopRecordingAndUpload();
    // The recording time as minutes and seconds, "1:15".
    std::string GetActualTimer() const;
    void WriteTxt(const std::string& text);

    // The first recorder of a world is the one Instance() answers.
    void Awake() override;
    void Update() override;

private:
    platform::Routine StartAfterDelay();
    void RememberSelectedField();
    void OnFieldEdited(platform::InputFieldBase* field, const std::string& text);
    void WriteGesture(const std::string& line);
    // The Wait a gesture writes: the time up to its end, or (frames exact) up to the frame before it began.
    double GestureWait() const { return framesExact ? _waitAtBegin : actualTime; }
    // The word a swipe or pinch ends with when frames exact: " " and its seconds from press to lift.
    std::string GestureSeconds() const;
    double _waitAtBegin = 0;
    double _beganAt = 0;  // `timer` at the gesture's press
    platform::DateTime _startedAt;  // the device's clock when the recording began
    platform::Coroutine _starting;
    platform::Listening _fieldEdit;
    static inline platform::Ref<WriteReplayInputs> _instance;
};

// The macro holder: the last recorded text, replayed or uploaded from here.
class SaveReplayInputs : public platform::Behaviour {
public:
    // The upload's creation time: when the recording stopped.
    platform::DateTime dateTimeNow;
    platform::Ref<VirtualKeyBoard> virtualKeyBoard;
    std::string replayAsString;

    static SaveReplayInputs* Instance();
    static void ResetStatics() { _instance = nullptr; }

    // The held text; throws std::runtime_error "Macro is Empty" when nothing is held.
    const std::string& GetCurrentMacro() const;
    bool IsReplayMacroEmpty() const { return replayAsString.empty(); }
    void ClearReplayMacro() { replayAsString.clear(); }
    void WriteReplayMacroAsString(const std::string& macro) { replayAsString = macro; }
    const std::string& GetReplayAsString() const { return replayAsString; }

    void Awake() override;
    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    static inline platform::Ref<SaveReplayInputs> _instance;
};

}  // namespace Brackenfold::VuvodFramework::ReplayInputsSystem
