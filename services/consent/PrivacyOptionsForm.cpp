/*
 * Shows the consent service's form and logs a failure.
 */
#include "services/consent/PrivacyOptionsForm.h"

#include <string>

#include "platform/sdk/ConsentForm.h"
#include "platform/system/Log.h"

void ShowPrivacyOptionsForm(std::string_view tag) {
    // The callback owns a copy of the tag, since the caller's view may be gone when it runs.
    platform::sdk::ConsentForm::Get().ShowPrivacyOptionsForm([tag = std::string(tag)](const std::optional<platform::sdk::ConsentError>& error) {
        if (error) platform::Log::Warning(tag + "The privacy options could not be shown: " + error->message);
    });
}
