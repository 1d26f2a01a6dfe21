#pragma once
#include "narrative/dialogue/VuvodSayDialog.h"

namespace Brackenfold::Skein {

// The game's own say dialog: its writer's sound keeps the volume authored on it.
class NHSayDialog : public VuvodSayDialog {
public:
    void SetWriterVolume() override {}
};

}  // namespace Brackenfold::Skein
