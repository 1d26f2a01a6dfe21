#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace Fennmoor::Framework::UI::Utilities {

// A named set of objects to switch on and off together.
struct WindowConfiguration {
    std::string configID;
    std::vector<platform::Ref<platform::GameObject>> objectsToEnable;
    std::vector<platform::Ref<platform::GameObject>> objectsToDisable;
    // Activates the objects to enable, then deactivates the objects to disable.
    void Select() const;
};

// Switches between named configurations of a window. Scene data:
// {"windowConfigurations": [{"configID": "...", "objectsToEnable": [...], "objectsToDisable": [...]}]}.
class UIConfigurable : public platform::Behaviour {
public:
    std::vector<WindowConfiguration> windowConfigurations;

    // Selects the first configuration with this id, unless it is the current one.
    void SelectConfiguration(std::string id);
    // The id of the current configuration; empty when none was selected yet.
    std::string CurrentConfigId() const;

    void Deserialize(platform::SceneReader& reader) override;

private:
    int currentLoadedConfiguration = -1;  // index into windowConfigurations
};

}  // namespace Fennmoor::Framework::UI::Utilities
