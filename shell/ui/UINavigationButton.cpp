/*
 * Forwards button calls to the shared UIController, fetching the instance on each call, and
 * registers its methods by name.
 */
#include "shell/ui/UINavigationButton.h"

#include "platform/engine/ComponentRegistry.h"
#include "shell/ui/UIController.h"

namespace Fennmoor::Framework::UI {

NH_REGISTER_COMPONENT(UINavigationButton);
NH_STATIC_INIT([] {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("UINavigationButton", "OpenScreen", &UINavigationButton::OpenScreen);
    R::RegisterMethod("UINavigationButton", "CloseScreen", &UINavigationButton::CloseScreen);
    R::RegisterMethod("UINavigationButton", "CloseLastOpenedScreen", &UINavigationButton::CloseLastOpenedScreen);
    R::RegisterMethod("UINavigationButton", "HideScreen", &UINavigationButton::HideScreen);
});

void UINavigationButton::OpenScreen(UIScreen* screen) { UIController::Instance()->OpenScreen(screen); }
void UINavigationButton::CloseScreen(UIScreen* screen) { UIController::Instance()->CloseScreen(screen); }
void UINavigationButton::CloseLastOpenedScreen() {
    UIController* controller = UIController::Instance();
    // The controller supplies the screen it then closes, so the button needs no screen argument
    // and keeps no record of the stack itself.
    controller->CloseScreen(controller->GetLastOpenScreen());
}

}  // namespace Fennmoor::Framework::UI
