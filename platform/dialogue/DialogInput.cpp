/*
 * Gathers requests for the next line from keys, taps and clicks into one flag, and once a frame
 * turns it into a notice to the listeners on the same object. Requests made between frames wait
 * for the next ProcessInput.
 */
#include "platform/dialogue/DialogInput.h"

#include "platform/dialogue/MenuDialog.h"
#include "platform/dialogue/Writer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"

namespace platform::dialogue {

NH_REGISTER_COMPONENT(DialogInput);

void DialogInput::SetDialogClickedFlag() {
    if (clickMode == ClickMode::ClickOnDialog) _nextLineFlag = true;
}
void DialogInput::SetButtonClickedFlag() {
    if (clickMode == ClickMode::ClickOnButton) _nextLineFlag = true;
}

void DialogInput::ProcessInput() {
    if (keyPressAdvances && (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return))) _nextLineFlag = true;
    if (clickMode == ClickMode::ClickAnywhere) {
        bool tapped = Input::GetMouseButtonDown(0);
        for (const Touch& t : Input::touches()) tapped |= t.phase == TouchPhase::Began;
        // A tap on an open menu chooses an option; it is not a next line.
        if (tapped && !MenuDialog::AnyMenuDialogActive()) _nextLineFlag = true;
    }
    if (!_nextLineFlag) return;
    // Cleared before the delay check, so input during the delay is dropped, not saved for later.
    _nextLineFlag = false;
    if (Time::unscaledTime() < _ignoreUntil) return;
    // With a delay of 0.5, a notice at 10.0 ignores input at 10.2 and accepts it at 10.5. Unscaled
    // time keeps this working while the game is paused.
    if (nextClickDelay > 0) _ignoreUntil = Time::unscaledTime() + nextClickDelay;
    for (IDialogInputListener* listener : GetComponents<IDialogInputListener>()) listener->OnNextLineEvent();
}

void DialogInput::Deserialize(SceneReader& r) {
    r.Read("clickMode", clickMode);
    r.Read("keyPressAdvances", keyPressAdvances);
    r.Read("nextClickDelay", nextClickDelay);
}

}  // namespace platform::dialogue
