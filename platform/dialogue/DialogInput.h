#pragma once
#include "platform/engine/Component.h"

namespace platform::dialogue {

// The input of a say dialog: a tap or click (by its click mode) or the space or return key asks for the
// next line, and the listeners on its object (the writer) get the next-line notice. The per-frame step
// (ProcessInput) is overridable, so a dialog can hold input back.
class DialogInput : public Behaviour {
public:
    enum class ClickMode { Disabled = 0, ClickAnywhere = 1, ClickOnDialog = 2, ClickOnButton = 3 };

    ClickMode clickMode = ClickMode::ClickAnywhere;
    bool keyPressAdvances = true;
    // Seconds after a notice during which further input is ignored.
    float nextClickDelay = 0;

    // Asks for the next line at this frame's step (buttons and dialog clicks call these).
    void SetNextLineFlag() { _nextLineFlag = true; }
    void SetDialogClickedFlag();
    void SetButtonClickedFlag();
    bool NextLineFlag() const { return _nextLineFlag; }

    void Update() override { ProcessInput(); }
    void Deserialize(SceneReader& reader) override;

protected:
    // One frame of input: reads taps, clicks and keys, then sends the notice when asked for.
    virtual void ProcessInput();

private:
    bool _nextLineFlag = false;
    float _ignoreUntil = -1;
};

}  // namespace platform::dialogue
