#pragma once
#include "platform/dialogue/DialogInput.h"

namespace Brackenfold::Skein {

// The dialog input of the dialogue layer's say dialogs. While BlockDialogInput is set (a tutorial step
// holds the dialogue for some seconds) it takes no input at all: no taps, clicks, keys or next-line asks.
class CustomDialogInput : public platform::dialogue::DialogInput {
public:
    static inline bool BlockDialogInput = false;

protected:
    void ProcessInput() override;
};

}  // namespace Brackenfold::Skein
