#pragma once
#include <string>

#include "platform/dialogue/DialogInput.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/dialogue/Writer.h"
#include "platform/engine/Component.h"

namespace Brackenfold::Skein {

// Sets a say dialog's pacing from the final text of a line (dialog content supplies the concrete kinds).
// The dialog, its input and its writer are those of its own object.
class DialogPacingConfigurator : public platform::Behaviour {
public:
    platform::Ref<platform::dialogue::SayDialog> dialog;
    platform::Ref<platform::dialogue::DialogInput> dialogInput;
    platform::Ref<platform::dialogue::Writer> writer;

    virtual void ConfigurePacing(const std::string& finalText) = 0;

    void Awake() override {
        dialog = GetComponent<platform::dialogue::SayDialog>();
        dialogInput = GetComponent<platform::dialogue::DialogInput>();
        writer = GetComponent<platform::dialogue::Writer>();
    }
};

}  // namespace Brackenfold::Skein
