/*
 * Decides on each enable which privacy button the settings screen shows, from the player's age,
 * the consent status and the stored currency code. One button leads to the consent service's form.
 * The other leads through a native dialog to the stored CCPA choice and, after an opt-out, to a
 * second dialog that quits the game.
 */
#include "services/consent/ShowCCPAOrUMP.h"

#include "platform/device/NativeDialogs.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/system/Log.h"
#include "services/analytics/CCPA.h"
#include "services/consent/PrivacyLinks.h"
#include "services/consent/PrivacyOptionsForm.h"

using platform::Preferences;
using platform::device::NativeDialogs;
using platform::sdk::ConsentForm;
using platform::sdk::ConsentStatus;

void ShowCCPAOrUMP::OnEnable() {
    const bool minor = CCPA::isMinor();
    // A minor fails the first test, so the consent status is not even read.
    const bool showOptions = !minor && ConsentForm::Get().Status() == ConsentStatus::Obtained;
    const std::string code = Preferences::GetString(CountryCurrencyCodeKey, NoCountryCode);
    // For an adult, "USD" and the missing-code value "nan" keep the button and "EUR" hides it,
    // unless the QA flag is 1. The QA flag does not lift the minor's rule.
    const bool hideDoNotSell = minor || (Preferences::GetInt(QAPlayingKey, 0) != 1 && code != "USD" && code != NoCountryCode);
    platform::Log::Info("CCPA " + code);
    if (_privacyOptionsButton) _privacyOptionsButton->SetActive(showOptions);
    // `showOptions` is tested here as well, which keeps the two buttons from showing together.
    if (_doNotSellMyDataButton) _doNotSellMyDataButton->SetActive(!showOptions && !hideDoNotSell);
}

void ShowCCPAOrUMP::OpenPrivacyOptionsSettings() {
    ShowPrivacyOptionsForm("[ShowCCPAOrUMP] ");
}

std::string ShowCCPAOrUMP::DoNotSellMessage(const std::string& privacyPolicyUrl) {
    return "The CCPA provides that California residents may opt out of the sale of their personal information by tapping the "
           "\xE2\x80\x9COpt Out\xE2\x80\x9D button below. Opting out will deactivate in-game advertisements. Please review our Privacy Policy " +
           privacyPolicyUrl + " for more information.";
}

void ShowCCPAOrUMP::OpenDoNotSellMyDataSettings() {
    NativeDialogs::ShowTwoButtons("Are you a resident of California?", DoNotSellMessage(PrivacyLinks::PrivacyPolicyUrl()), "Opt Out",
                                  "Return to Settings", [] { SetCCPATracking(false); }, [] { SetCCPATracking(true); });
}

void ShowCCPAOrUMP::SetCCPATracking(bool value) {
    // The flag is inverted: `value` says tracking is allowed, the store holds the opt-out. It is
    // written before the reset message, so the choice does not wait for "Ok".
    CCPA::CCPAOptOut(!value);
    if (!value) NativeDialogs::ShowOneButton("", ResetMessage, "Ok", [] { QuitApp(); });
}

void ShowCCPAOrUMP::QuitApp() { platform::Application::Quit(); }

void ShowCCPAOrUMP::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("_doNotSellMyDataButton", _doNotSellMyDataButton);
    reader.ReadRef("_privacyOptionsButton", _privacyOptionsButton);
}

NH_REGISTER_COMPONENT(ShowCCPAOrUMP);
NH_STATIC_INIT(+[] {
    platform::ComponentRegistry::RegisterMethod("ShowCCPAOrUMP", "OpenPrivacyOptionsSettings", &ShowCCPAOrUMP::OpenPrivacyOptionsSettings);
    platform::ComponentRegistry::RegisterMethod("ShowCCPAOrUMP", "OpenDoNotSellMyDataSettings", &ShowCCPAOrUMP::OpenDoNotSellMyDataSettings);
});
