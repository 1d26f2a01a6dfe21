/*
 * Gates opening and closing on the tweener check, changes visibility first and raises the matching
 * event second, so listeners run after Show or Hide has been called.
 */
#include "shell/ui/UIDefaultScreen.h"

#include "platform/engine/ComponentRegistry.h"
#include "shell/ui/UIController.h"

namespace Fennmoor::Framework::UI {

NH_REGISTER_COMPONENT(UIDefaultScreen);

bool UIDefaultScreen::CanBeOpen() { return !LongestTweener() || IsTweenerAvailable(); }

bool UIDefaultScreen::CanBeClosed() {
    if (_isPermanent) return false;
    return !LongestTweener() || IsTweenerAvailable();
}

bool UIDefaultScreen::Open() {
    if (!CanBeOpen()) return false;
    Show();
    ScreenOpened.Invoke();
    return true;
}

bool UIDefaultScreen::Close(bool force) {
    // force overrides both refusals, the permanent flag and the busy tweener.
    if (!CanBeClosed() && !force) return false;
    Hide();
    ScreenClosed.Invoke();
    return true;
}

void UIDefaultScreen::ScreenOnFocus() {
    if (!_isShowing) Show();
    ScreenFocused.Invoke();
}

void UIDefaultScreen::ScreenOutFocus() {
    // Closing wins when both flags are set; ScreenOutFocused follows whichever branch runs.
    if (_closeWhenIsBehind) {
        UIController::Instance()->CloseScreen(this);
    } else if (_hideWhenIsBehind) {
        ScreenHiddenBehind.Invoke();
        Hide();
    }
    ScreenOutFocused.Invoke();
}

}  // namespace Fennmoor::Framework::UI
