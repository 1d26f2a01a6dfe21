#pragma once
#include <string>

#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "shell/popups/NavigationItem.h"

namespace Brackenfold::CentrilizedManager::PrivacyCenter {

class OptOutPopup;

// The privacy center: the consent form's privacy options, the do-not-sell opt-out, the privacy policy and
// terms of service, and the content-rating icons when the build carries them.
class PrivacyCenterPopup : public NavigationItem {
public:
    platform::Ref<platform::Image> esrbIconGlobal;
    platform::Ref<platform::Image> esrbIconKids;
    platform::Ref<platform::Button> doNotSellBtn;
    platform::Ref<platform::Button> privacyOptionsBtn;
    platform::Ref<platform::Button> privacyPolicyBtn;
    platform::Ref<platform::Button> termsOfServiceBtn;
    platform::Ref<platform::Button> closeBtn;
    // The pages' addresses; the privacy settings' own ("Settings/PrivacyLinks") when the template sets none.
    std::string privacyUrl;
    std::string termsUrl;
    platform::Ref<OptOutPopup> optOutPopup;
    // What the popup's accept action runs; the controller sets it to close the top popup.
    OpenCloseEvent onAcceptButton;

    // The do-not-sell button: the consent form's privacy options while its status is required or obtained,
    // else the opt-out panel.
    void OpenPrivacyOptions();
    // The privacy-options button: the consent form's privacy options.
    void OpenGDPRPopup();
    void OpenCcpaPopup();
    void OpenPrivacyPolicy();
    void OpenTermsOfService();
    void OpenURL(const std::string& url);
    // The close button: closes the top popup of the stack, also when the center was presented.
    void DoClosePopup();

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Brackenfold::CentrilizedManager::PrivacyCenter
