#include "qa/menu/CheatsController.h"

#include "platform/device/DeviceInfo.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "qa/cheats/CheatsManager.h"
#include "shell/startup/Vuvod.h"

namespace VuvodFramework::Cheats {

using platform::Preferences;

NH_REGISTER_COMPONENT(CheatsController);

void CheatsController::Awake() {
    if (sectionsDropdown) Listen(sectionsDropdown->onValueChanged(), [this](int index) { OnSectionDropdownChanged(index); });
    if (ShowOnMenu) {
        // Set before listening: showing the stored state is not a change.
        ShowOnMenu->SetIsOnWithoutNotify(Preferences::HasKey(MenuDeviceKey));
        Listen(ShowOnMenu->onValueChanged(), [this](bool on) { OnMenuToggleChanged(on); });
    }
    sections.clear();
    for (CheatsUISection* section : GetComponentsInChildren<CheatsUISection>(true)) {
        sections.emplace_back(section);
        section->onResultChanged = [self = platform::Ref<CheatsController>(this)](const std::string& result) {
            if (self) self->OnSectionResultChanged(result);
        };
    }
}

// The selector lists the sections and the first is chosen: whatever the popup's data left active is hidden
// first, so one section shows and it sets itself up after the result line was cleared.
void CheatsController::Start() {
    if (!sectionsDropdown) return;
    std::vector<std::string> names;
    for (const auto& section : sections) names.push_back(section ? section->name : std::string());
    sectionsDropdown->AddOptions(names);
    if (lastOpenedSection || sections.empty()) return;
    for (size_t i = 0; i < sections.size(); ++i)
        if (sections[i]) sections[i]->Disable();
    sectionsDropdown->SetValueWithoutNotify(0);
    OnSectionDropdownChanged(0);
}

void CheatsController::OnEnable() {
    platform::Log::Info("Open");
    OnShow.Raise();
}

void CheatsController::OnDisable() {
    platform::Log::Info("Close");
    OnClose.Raise();
}

// The result line is cleared first, so a result the new section reports while it sets itself up stays.
void CheatsController::OnSectionDropdownChanged(int sectionIndex) {
    OnSectionResultChanged("");
    if (lastOpenedSection) lastOpenedSection->Disable();
    if (sectionIndex < 0 || sectionIndex >= static_cast<int>(sections.size()) || !sections[static_cast<size_t>(sectionIndex)]) return;
    lastOpenedSection = sections[static_cast<size_t>(sectionIndex)];
    lastOpenedSection->Enable();
}

void CheatsController::OnSectionResultChanged(const std::string& result) {
    if (resultText) resultText->SetText(ResultPrefix + result);
}

void CheatsController::OnMenuToggleChanged(bool selection) {
    auto* cheats = ::Vuvod::CheatsManager();
    if (selection) Preferences::SetString(MenuDeviceKey, platform::device::DeviceInfo::UniqueIdentifier());
    else Preferences::DeleteKey(MenuDeviceKey);
    if (!cheats) {
        platform::Log::Warning("[CheatsController] No cheats manager in the scene: the menu button is not changed until the next start.");
        return;
    }
    if (selection) cheats->ShowButtonInMenu();
    else cheats->HideButtonMenu();
}

void CheatsController::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("sectionsDropdown", sectionsDropdown);
    reader.ReadRef("resultText", resultText);
    reader.ReadRef("ShowOnMenu", ShowOnMenu);
}

}  // namespace VuvodFramework::Cheats
