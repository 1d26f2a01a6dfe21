#pragma once
#include "shell/ui/UIScreen.h"

namespace Fennmoor::Framework::UI {

// The screen of the UI stack: opens by showing, closes by hiding, refuses while its longest tweener
// fades, and reacts to a screen opened over it by its behind flags.
class UIDefaultScreen : public UIScreen {
public:
    bool Open() override;
    bool Close(bool force) override;
    bool CanBeClosed() override;
    bool CanBeOpen() override;
    void ScreenOnFocus() override;
    void ScreenOutFocus() override;
};

}  // namespace Fennmoor::Framework::UI
