#pragma once

namespace Brackenfold::CentrilizedManager::PrivacyCenter {

// Opens and closes the privacy center through the popup stack, in the template of the screen's shape.
class PrivacyCenterController {
public:
    enum class PopupOpenMode { Push = 0, Present = 1 };
    static constexpr const char* LandscapePopup = "PrivacyCenterStandAloneLandscape Variant";
    static constexpr const char* PortraitPopup = "PrivacyCenterStandAlonePortrait Variant";

    // How the center was last opened.
    static inline PopupOpenMode openMode = PopupOpenMode::Push;

    // `mode` is a PopupOpenMode's value (any other value pushes). The popup's accept action closes the top
    // popup of the stack.
    static void OpenPrivacyCenter(int mode);
    // Closes the overlay when the center was presented, else the top popup of the stack.
    static void ClosePrivacyCenter();
    // Stores the GDPR opt-out: `value` false opts out.
    static void OnOptoutButton(bool value);
    // True when the screen is wider than high.
    static bool IsLandscape();

    static void ResetStatics() { openMode = PopupOpenMode::Push; }
};

}  // namespace Brackenfold::CentrilizedManager::PrivacyCenter
