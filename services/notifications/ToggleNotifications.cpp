/*
 * Keeps a toggle, the stored notification opt-in and two status objects in step. Awake finds the
 * toggle and subscribes to it, OnEnable copies the stored choice into it, and OnToggleChange
 * carries a change to the notification tool and the preferences. Both paths end in UpdateStatus,
 * which reads the toggle itself.
 */
#include "services/notifications/ToggleNotifications.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "platform/ui/Toggle.h"
#include "services/notifications/NotificationManager.h"
#include "shell/startup/Vuvod.h"

NH_REGISTER_COMPONENT(ToggleNotifications);

void ToggleNotifications::Deserialize(platform::SceneReader& r) {
    r.ReadRef("statusOn", statusOn);
    r.ReadRef("statusOff", statusOff);
}

void ToggleNotifications::Awake() {
    _toggleBox = GetComponent<platform::Toggle>();
    if (!_toggleBox) {
        platform::Log::Error("[ToggleNotifications] " + gameObject()->Name() + " has no toggle; the notification opt-in is not shown.");
        return;
    }
    Listen(_toggleBox->onValueChanged(), [this](bool value) { OnToggleChange(value); });
}

void ToggleNotifications::OnEnable() {
    // Without a toggle Awake has already logged the error, so this stays silent each time the
    // object is enabled.
    if (!_toggleBox) return;
    _toggleBox->SetIsOn(platform::Preferences::GetInt(NotificationManager::OptInKey, 1) == 1);
    UpdateStatus();
}

void ToggleNotifications::OnToggleChange(bool value) {
    platform::Log::Info(platform::Format("Toggle value : {0}", value));
    if (NotificationManager* manager = Vuvod::Notifications()) {
        if (value) manager->RegisterNotificationTypes();
        else manager->UnRegisterFromNotifications();
    }
    // Stored here too, so that the choice is kept even when there is no notification tool to tell.
    platform::Preferences::SetInt(NotificationManager::OptInKey, value ? 1 : 0);
    UpdateStatus();
}

void ToggleNotifications::UpdateStatus() {
    if (!statusOn || !statusOff || !_toggleBox) return;
    const bool on = _toggleBox->isOn();
    statusOn->SetActive(on);
    statusOff->SetActive(!on);
}
