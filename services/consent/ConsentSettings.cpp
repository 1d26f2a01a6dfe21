/*
 * Decides at start-up whether the consent-form button is offered, and forwards its press, bound by
 * the method name registered below, to the shared privacy options call.
 */
#include "services/consent/ConsentSettings.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/sdk/ConsentForm.h"
#include "services/consent/PrivacyOptionsForm.h"

using platform::sdk::ConsentForm;

void ConsentSettings::Awake() {
    // Read once, at Awake: a consent obtained later does not bring the button back.
    if (button && ConsentForm::Get().Status() != platform::sdk::ConsentStatus::Obtained) button->SetActive(false);
}

void ConsentSettings::OpenConsentSettings() {
    ShowPrivacyOptionsForm("[ConsentSettings] ");
}

void ConsentSettings::Deserialize(platform::SceneReader& reader) { reader.ReadRef("button", button); }

NH_REGISTER_COMPONENT(ConsentSettings);
NH_STATIC_INIT(+[] { platform::ComponentRegistry::RegisterMethod("ConsentSettings", "OpenConsentSettings", &ConsentSettings::OpenConsentSettings); });
