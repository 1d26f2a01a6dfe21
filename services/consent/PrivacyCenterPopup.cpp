/*
 * Drives the privacy center while it is open: buttons are wired once in Awake, and the rating
 * icons are set again at each enable. The consent status decides whether a do-not-sell press
 * reaches the consent service's form or the opt-out panel kept inside this popup. Page presses go
 * through one helper that refuses an empty address. Closing goes through the shared popup stack,
 * not through the popup's own object.
 */
#include "services/consent/PrivacyCenterPopup.h"

#include "platform/device/Links.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneReader.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/system/Log.h"
#include "services/consent/OptOutPopup.h"
#include "services/consent/PrivacyLinks.h"
#include "services/consent/PrivacyOptionsForm.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/BasicSetupData.h"
#include "shell/startup/Vuvod.h"

namespace Brackenfold::CentrilizedManager::PrivacyCenter {

using platform::sdk::ConsentForm;
using platform::sdk::ConsentStatus;

namespace {
constexpr const char* kTag = "[PrivacyCenterPopup] ";
}  // namespace

void PrivacyCenterPopup::Awake() {
    NavigationItem::Awake();
    // An address set in the template wins. When the privacy settings have none either, the string
    // stays empty and OpenURL warns on the press.
    if (privacyUrl.empty()) privacyUrl = PrivacyLinks::PrivacyPolicyUrl();
    if (termsUrl.empty()) termsUrl = PrivacyLinks::TermsOfServiceUrl();
    // The do-not-sell and privacy-options buttons are crossed by name: do-not-sell goes to the privacy
    // options (or the opt-out panel), privacy options to the consent form. Testers' scripts rely on it.
    ListenTo(doNotSellBtn.Get(), &PrivacyCenterPopup::OpenPrivacyOptions);
    ListenTo(privacyOptionsBtn.Get(), &PrivacyCenterPopup::OpenGDPRPopup);
    ListenTo(privacyPolicyBtn.Get(), &PrivacyCenterPopup::OpenPrivacyPolicy);
    ListenTo(termsOfServiceBtn.Get(), &PrivacyCenterPopup::OpenTermsOfService);
    ListenTo(closeBtn.Get(), &PrivacyCenterPopup::DoClosePopup);
}

void PrivacyCenterPopup::OnEnable() {
    NavigationItem::OnEnable();
    using Brackenfold::VuvodFramework::BasicSetupData;
    auto* data = platform::Resources::Load<BasicSetupData>(BasicSetupData::ResourcePath);
    // Missing boot settings count as unrated, so both icons are hidden, not left as the template
    // has them.
    const bool rated = data && data->ESRBVerified;
    if (esrbIconGlobal) esrbIconGlobal->gameObject()->SetActive(rated);
    if (esrbIconKids) esrbIconKids->gameObject()->SetActive(rated);
}

void PrivacyCenterPopup::OpenPrivacyOptions() {
    const ConsentStatus status = ConsentForm::Get().Status();
    // Required and Obtained lead to the form; NotRequired and Unknown fall through to the opt-out
    // panel.
    if (status == ConsentStatus::Obtained || status == ConsentStatus::Required) ::ShowPrivacyOptionsForm(kTag);
    else OpenCcpaPopup();
}

void PrivacyCenterPopup::OpenGDPRPopup() { ::ShowPrivacyOptionsForm(kTag); }

void PrivacyCenterPopup::OpenCcpaPopup() {
    // A template without the panel makes this press do nothing.
    if (optOutPopup) optOutPopup->gameObject()->SetActive(true);
}

void PrivacyCenterPopup::OpenPrivacyPolicy() { OpenURL(privacyUrl); }

void PrivacyCenterPopup::OpenTermsOfService() { OpenURL(termsUrl); }

void PrivacyCenterPopup::OpenURL(const std::string& url) {
    if (url.empty()) {
        platform::Log::Warning(std::string(kTag) + "No address is set for this page; nothing opens.");
        return;
    }
    platform::device::Links::Open(url);
}

void PrivacyCenterPopup::DoClosePopup() {
    // This pops whatever is on top, so it closes this popup only while nothing lies above it.
    // Without a popup stack nothing happens.
    if (PopupNavigationController* popups = Vuvod::PopUp()) popups->PopNavigationItem();
}

void PrivacyCenterPopup::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("esrbIconGlobal", esrbIconGlobal);
    reader.ReadRef("esrbIconKids", esrbIconKids);
    reader.ReadRef("doNotSellBtn", doNotSellBtn);
    reader.ReadRef("privacyOptionsBtn", privacyOptionsBtn);
    reader.ReadRef("privacyPolicyBtn", privacyPolicyBtn);
    reader.ReadRef("termsOfServiceBtn", termsOfServiceBtn);
    reader.ReadRef("closeBtn", closeBtn);
    reader.Read("privacyUrl", privacyUrl);
    reader.Read("termsUrl", termsUrl);
    reader.ReadRef("optOutPopup", optOutPopup);
}

NH_REGISTER_COMPONENT(PrivacyCenterPopup);

}  // namespace Brackenfold::CentrilizedManager::PrivacyCenter
