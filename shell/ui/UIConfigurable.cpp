/*
 * Switches a window between named sets of objects. Deserialize fills the list, SelectConfiguration
 * looks up an id and applies that entry's two object lists, and the index of the entry last
 * applied is kept so that choosing it again does nothing.
 */
#include "shell/ui/UIConfigurable.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"

namespace Fennmoor::Framework::UI::Utilities {

NH_REGISTER_COMPONENT(UIConfigurable);
NH_STATIC_INIT([] { platform::ComponentRegistry::RegisterMethod("UIConfigurable", "SelectConfiguration", &UIConfigurable::SelectConfiguration); });

void WindowConfiguration::Select() const {
    // An object in both lists ends up inactive, because disabling comes second. Nothing undoes the
    // previous configuration, so a configuration has to list whatever it wants switched off.
    for (const auto& g : objectsToEnable)
        if (g) g->SetActive(true);
    for (const auto& g : objectsToDisable)
        if (g) g->SetActive(false);
}

void UIConfigurable::SelectConfiguration(std::string id) {
    for (size_t i = 0; i < windowConfigurations.size(); ++i) {
        if (windowConfigurations[i].configID != id) continue;
        // Only the index is compared: if other code has changed the objects since, selecting the
        // current id does not restore them.
        if (currentLoadedConfiguration == static_cast<int>(i)) return;
        windowConfigurations[i].Select();
        currentLoadedConfiguration = static_cast<int>(i);
        return;
    }
    // An unknown id leaves the current configuration in force.
    platform::Log::Warning("The selected configuration doesn't exist");
}

std::string UIConfigurable::CurrentConfigId() const {
    if (currentLoadedConfiguration < 0) return {};
    return windowConfigurations[static_cast<size_t>(currentLoadedConfiguration)].configID;
}

void UIConfigurable::Deserialize(platform::SceneReader& r) {
    size_t count = 0;
    // Counted in a pass of its own, because growing the list while reading would move entries
    // whose references are still to be filled in.
    r.ForEachRecord("windowConfigurations", [&](platform::SceneReader&) { ++count; });
    windowConfigurations.clear();
    windowConfigurations.resize(count);  // sized first: the object references resolve into place later
    size_t i = 0;
    r.ForEachRecord("windowConfigurations", [&](platform::SceneReader& c) {
        WindowConfiguration& config = windowConfigurations[i++];
        c.Read("configID", config.configID);
        c.ReadRefs("objectsToEnable", config.objectsToEnable);
        c.ReadRefs("objectsToDisable", config.objectsToDisable);
    });
}

}  // namespace Fennmoor::Framework::UI::Utilities
