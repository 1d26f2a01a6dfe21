#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/system/Event.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "qa/menu/CheatsUISection.h"

namespace VuvodFramework::Cheats {

// The cheat menu ("CheatsPopup"): a selector shows one of the sections found under the popup, a result
// line shows what the last cheat said, and a toggle keeps the menu's button in the game menu on this
// device ("QA_MENU" holds the device's identifier).
class CheatsController : public platform::Behaviour {
public:
    static constexpr const char* MenuDeviceKey = "QA_MENU";
    static constexpr const char* ResultPrefix = "Cheat Result: ";

    platform::Ref<platform::Dropdown> sectionsDropdown;
    platform::Ref<platform::TextGraphic> resultText;
    platform::Ref<platform::Toggle> ShowOnMenu;  // optional

    // Raised when the menu becomes active and inactive.
    static inline platform::Event<> OnShow;
    static inline platform::Event<> OnClose;

    platform::Ref<CheatsUISection> lastOpenedSection;
    std::vector<platform::Ref<CheatsUISection>> sections;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnSectionDropdownChanged(int sectionIndex);
    void OnSectionResultChanged(const std::string& result);
    void OnMenuToggleChanged(bool selection);
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace VuvodFramework::Cheats
