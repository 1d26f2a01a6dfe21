#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "shell/startup/VuvodToolManager.h"

namespace Brackenfold::CentrilizedManager {

// The popup stack, reached through Vuvod::PopUp(). For now it only takes its place among the tool
// managers: Init remembers the scene's first canvas, under which popups will be shown. The stack,
// fetching popups by type or name and the back key come with the popups themselves.
class PopupNavigationController : public VuvodToolManager {
public:
    // Resource folder of popup templates.
    static constexpr const char* PopupPath = "Popups/";
    // Cleared by other subsystems while the back key must do nothing.
    static inline bool AllowBackButton = true;

    void Init() override;

    platform::Canvas* Canvas() const { return _canv.Get(); }

private:
    platform::Ref<platform::Canvas> _canv;
};

}  // namespace Brackenfold::CentrilizedManager
