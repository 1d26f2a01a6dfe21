#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "shell/popups/NavigationItem.h"

namespace Fennmoor::Nookhaven::View {

// Opens, presents and closes popups by name from UI events, and holds the rule for automatic popups.
//
// Scene data: {"type": "PopUpUtilities", "_popUpName": name of a popup template under "Popups/"}. Buttons
// bind "OpenPopUp", "PresentPopUp", "OnCloseClicked", "OnCloseWithoutRestoring" or "OnCloseAll".
class PopUpUtilities : public platform::Behaviour {
public:
    // Never while a tutorial runs; a home-screen-only popup never while another popup is open.
    static bool CanOpenPopUp(bool isHomeScreenOnly);

    // Pushes the named popup (the one below is saved and restored later); a missing one opens nothing.
    void OpenPopUp();
    // Opens the named popup over the current one.
    void PresentPopUp();
    void OnCloseClicked();
    void OnCloseWithoutRestoring();
    void OnCloseAll();

    const std::string& PopUpName() const { return _popUpName; }
    void Deserialize(platform::SceneReader& reader) override;

private:
    Brackenfold::CentrilizedManager::NavigationItem* Fetch() const;

    std::string _popUpName;
};

}  // namespace Fennmoor::Nookhaven::View
