#pragma once
#include <vector>

#include "core/patterns/SceneSingleton.h"
#include "platform/system/Event.h"
#include "shell/ui/UIScreen.h"

namespace Fennmoor::Framework::UI {

class UIDefaultScreen;

// The stack of open UI screens (the last is the top), beside the popup navigation. It opens a screen
// over the top, refocuses the screen below when the top closes, and every frame answers the back key:
// it closes the top screen, or tells it the key was pressed when it may not be closed that way.
// Survives scene loads.
class UIController : public ::Fennmoor::Framework::Utilities::Patterns::SceneSingleton<UIController> {
public:
    // The screen that now has the focus; null when a close left the stack empty.
    platform::Event<UIScreen*> ScreenFocused;
    bool _allowBackButton = true;

    UIScreen* CurrentScreen() const { return GetLastOpenScreen(); }
    UIScreen* GetLastOpenScreen() const;
    bool AllowBackButton() const { return _allowBackButton; }
    void SetAllowBackButton(bool v) { _allowBackButton = v; }
    bool HasScreensCovering() const;
    const std::vector<platform::Ref<UIScreen>>& OpenScreens() const { return _openScreens; }

    // A null screen is a programming error (std::invalid_argument "You need to assign a screen").
    void OpenScreen(UIScreen* screen);
    void FocusOpenScreen(UIScreen* screen);
    void CloseScreen(UIScreen* screen);
    void CloseLastScreen() { CloseScreen(GetLastOpenScreen()); }
    void CloseAllCurrentScreens();
    void HideScreen(UIDefaultScreen* screen);
    bool IsScreenOpen(const UIScreen* screen) const;

    void Update() override;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    void InitializeSingleton() override { SetAsPersistentSingleton(); }

private:
    static void BringToFront(UIScreen* screen);
    void DropDestroyed();
    bool Remove(const UIScreen* screen);
    std::vector<platform::Ref<UIScreen>> _openScreens;
};

}  // namespace Fennmoor::Framework::UI
