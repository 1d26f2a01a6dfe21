/*
 * Fills a drop-down with the supported languages and keeps its shown value in step with the
 * selected one. Start subscribes to the localization, which calls OnLocalize at once and again
 * after each language change.
 */
#include "shell/localization/LanguageDropdown.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "shell/localization/Localization.h"

namespace Lexmere {

NH_REGISTER_COMPONENT(LanguageDropdown);

void LanguageDropdown::Start() {
    if (!dropdown && gameObject()) dropdown = GetComponent<platform::Dropdown>();
    Localization* settings = Localization::Instance();
    if (!dropdown || !settings) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(settings->EnglishLanguageNames());
    dropdown->SetValue(settings->SelectedLanguageIndex());
    // This call runs OnLocalize immediately, and that is where the value listener gets attached;
    // Start adds none itself.
    settings->AddOnLocalizeEvent(*this);
}

void LanguageDropdown::OnDestroy() {
    if (dropdown) dropdown->onValueChanged().RemoveListener(_listener);
    // LoadedInstance does not load the settings, so tearing down a scene cannot bring them back.
    if (Localization* settings = Localization::LoadedInstance()) settings->RemoveOnLocalizeEvent(*this);
}

void LanguageDropdown::OnLocalize() {
    Localization* settings = Localization::LoadedInstance();
    if (!dropdown || !settings) return;
    // Detached while the value is set, so that the update is not taken for a user's pick and sent
    // back to SelectLanguage.
    dropdown->onValueChanged().RemoveListener(_listener);
    dropdown->SetValue(settings->SelectedLanguageIndex());
    _listener = dropdown->onValueChanged().AddListener([this](int index) { OnValueChanged(index); });
}

void LanguageDropdown::OnValueChanged(int index) {
    if (Localization* settings = Localization::Instance()) settings->SelectLanguage(index);
}

void LanguageDropdown::Deserialize(platform::SceneReader& r) { r.ReadRef("dropdown", dropdown); }

}  // namespace Lexmere
