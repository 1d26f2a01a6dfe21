#include "shell/popups/PopupNavigationController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace Brackenfold::CentrilizedManager {

void PopupNavigationController::Init() {
    if (!BeginInit()) return;
    _canv = platform::Engine::Get().FindObjectOfType<platform::Canvas>();
}

NH_REGISTER_COMPONENT(PopupNavigationController);

}  // namespace Brackenfold::CentrilizedManager
