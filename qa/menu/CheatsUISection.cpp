#include "qa/menu/CheatsUISection.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/menu/CheatsController.h"
#include "qa/menu/WarningLogic.h"

namespace VuvodFramework::Cheats {

// Listened to until the section is destroyed, so a notice raised after the popup closed reaches no dead
// section.
void CheatsUISection::Awake() { Listen(CheatsManager::OnResultNotifyCheatSystem, [this](const std::string& r) { NotifyResult(r); }); }

void CheatsUISection::Enable() { gameObject()->SetActive(true); }

void CheatsUISection::Disable() { gameObject()->SetActive(false); }

void CheatsUISection::NotifyResult(const std::string& result) {
    if (onResultChanged) onResultChanged(result);
}

WarningLogic* CheatsUISection::Warning() const {
    auto* menu = GetComponentInParent<CheatsController>(true);
    return menu ? menu->GetComponentInChildren<WarningLogic>(true) : nullptr;
}

void CheatsUISection::Deserialize(platform::SceneReader& reader) { reader.Read("name", name); }

}  // namespace VuvodFramework::Cheats
