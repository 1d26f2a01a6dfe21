#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class GameObject;
class Toggle;
}  // namespace platform

// The settings toggle of the player's notification opt-in ("NotifcationsRegistered"): it shows the stored
// choice whenever it is enabled, and a change of the toggle stores the choice and tells the locator's
// notification tool. The status objects (both or neither) show which way it stands.
//
// Scene data, on the toggle's object: {"type": "ToggleNotifications", "statusOn": path, "statusOff": path}.
class ToggleNotifications : public platform::Behaviour {
public:
    void OnToggleChange(bool value);

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;
    void OnEnable() override;

private:
    void UpdateStatus();

    platform::Ref<platform::Toggle> _toggleBox;
    platform::Ref<platform::GameObject> statusOn;
    platform::Ref<platform::GameObject> statusOff;
};
