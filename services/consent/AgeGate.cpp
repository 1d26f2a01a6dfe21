/*
 * Turns a slider position into an age, shows it, and stores it once confirmed. SetAgeText keeps
 * ageInt in step with the slider, and SetAge later works from ageInt without reading the slider
 * again. Storing goes through AgeGateNumpad::StoreAge, so both age screens write the same
 * preference in the same way.
 */
#include "services/consent/AgeGate.h"

#include <algorithm>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/sdk/BackendAnalytics.h"
#include "services/analytics/BFAnalyticsAdapter.h"
#include "services/analytics/CCPA.h"
#include "services/consent/AgeGateNumpad.h"
#include "shell/localization/Localization.h"

namespace Brackenfold::VuvodFramework::Settings {

void AgeGate::SetAgeText() {
    if (!ageSlider) return;
    // The cast drops the fraction, so 17.9 counts as 17. At 0 the text is the placeholder and the
    // OK button is hidden; at 65 it reads "65+".
    ageInt = static_cast<int>(ageSlider->value());
    if (ageTxt) ageTxt->SetText(ageInt == MaxAge ? "65+" : ageInt <= 0 ? std::string(AgeGateNumpad::EmptyText) : std::to_string(ageInt));
    if (okButton) okButton->SetActive(ageInt != 0);
}

void AgeGate::SetAge() {
    // Clamps to 1 to 65: 70 is stored as 65, and 0 as 1.
    int age = std::min(ageInt, MaxAge);
    if (age < 2) age = 1;
    // Stored before the minor check and the event, so both run with the new age already saved.
    AgeGateNumpad::StoreAge(age);
    // Collection is switched on only for a player the privacy gate lets through: an opted-out adult stays
    // uncollected.
    if (!CCPA::isMinor()) platform::sdk::BackendAnalytics::Get().SetAnalyticsCollectionEnabled(true);
    BFAnalyticsAdapter::SendEvent("AgeGate_Set", {{"age", age}});
}

void AgeGate::Start() {
    Lexmere::Localization* localization = Lexmere::Localization::Instance();
    if (tos && localization && localization->SelectedLanguage() == TermsNoticeLanguage) tos->SetActive(true);
}

void AgeGate::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("ageTxt", ageTxt);
    reader.ReadRef("ageSlider", ageSlider);
    reader.ReadRef("okButton", okButton);
    reader.ReadRef("tos", tos);
}

NH_REGISTER_COMPONENT_AS(AgeGate, "AgeGate");
NH_STATIC_INIT(+[] {
    // The method names are registered as strings, so renaming a method in C++ does not change the
    // name it is found by.
    platform::ComponentRegistry::RegisterMethod("AgeGate", "SetAgeText", &AgeGate::SetAgeText);
    platform::ComponentRegistry::RegisterMethod("AgeGate", "SetAge", &AgeGate::SetAge);
});

}  // namespace Brackenfold::VuvodFramework::Settings
