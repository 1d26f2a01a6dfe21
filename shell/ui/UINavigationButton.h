#pragma once
#include "platform/engine/Component.h"

namespace Fennmoor::Framework::UI {

class UIScreen;

// Button bindings onto the UI screen stack.
class UINavigationButton : public platform::Behaviour {
public:
    void OpenScreen(UIScreen* screen);
    void CloseScreen(UIScreen* screen);
    void CloseLastOpenedScreen();
    // Does nothing: hiding goes through the controller's HideScreen.
    void HideScreen(UIScreen* screen) {}
};

}  // namespace Fennmoor::Framework::UI
