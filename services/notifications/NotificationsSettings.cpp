/*
 * Loads groups of notification templates from an asset and keeps their on/off states in step with
 * the player's stored preferences. A state change goes through TurnOn, which updates the group and
 * its templates and raises StateChanged. Once Initialize has subscribed, OnGroupStateChanged
 * answers that event by writing the preference and then raising GroupChanged. Until then a change
 * lives in memory only.
 */
#include "services/notifications/NotificationsSettings.h"

#include "platform/engine/AssetReader.h"
#include "platform/engine/Preferences.h"
#include "platform/render2d/Sprite.h"
#include "platform/system/Log.h"

NH_REGISTER_ASSET(NotificationsSettings);

void NotificationData::Read(const platform::AssetReader& r) {
    r.Read("_id", _id);
    r.Read("_title", _title);
    r.Read("_body", _body);
    r.Read("_smallIcon", _smallIcon);
    r.Read("_largeIcon", _largeIcon);
    r.Read("_reschedule", _reschedule);
    r.Read("_badgeNumber", _badgeNumber);
    r.Read("_secondsToScheduleNotification", _secondsToScheduleNotification);
    r.Read("_isEnabled", _isEnabled);
}

void NotificationGroupData::Read(const platform::AssetReader& r) {
    r.Read("_id", _id);
    r.Read("_title", _title);
    r.ReadAsset("_groupIcon", _groupIcon);
    r.ReadRecords("_notificationDatas", _notificationDatas);
    r.Read("_isEnabled", _isEnabled);
}

void NotificationGroupData::TurnOn(bool isOn) {
    // Leaving early also skips the templates, so one loaded with a flag unlike its group's keeps
    // that flag until the group really changes state.
    if (isOn == _isEnabled) return;
    _isEnabled = isOn;
    // The templates are updated before the event is raised, so a listener that looks at them sees
    // the new state.
    TurnNotificationsOn(isOn);
    StateChanged.Raise(*this, isOn);
}

bool NotificationGroupData::ToogleState() {
    TurnOn(!_isEnabled);
    return _isEnabled;
}

NotificationData* NotificationGroupData::GetNotification(std::string_view id) {
    for (NotificationData& n : _notificationDatas)
        if (n.Id() == id) return &n;
    return nullptr;
}

void NotificationGroupData::TurnNotificationsOn(bool turnOn) {
    for (NotificationData& n : _notificationDatas) n.SetIsEnabled(turnOn);
}

void NotificationsSettings::Read(const platform::AssetReader& r) { r.ReadRecords("_notificationGroups", _notificationGroups); }

void NotificationsSettings::Initialize() {
    // A second initialization replaces the listeners of the first, so a change is stored and announced once.
    _groupListeners.DropAll();
    for (NotificationGroupData& group : _notificationGroups) {
        // Restoring has to come before Listen: a stored 0 flips a group that is on and raises
        // StateChanged, and a handler already attached would write the value back and announce it.
        // A stored value other than 1 counts as off.
        group.TurnOn(platform::Preferences::GetInt(std::string(NotificationPrefix) + group.Id(), 1) == 1);
        _groupListeners.Listen(group.StateChanged, [this](NotificationGroupData& g, bool isOn) { OnGroupStateChanged(g, isOn); });
    }
}

void NotificationsSettings::OnGroupStateChanged(NotificationGroupData& group, bool isOn) {
    platform::Preferences::SetInt(std::string(NotificationPrefix) + group.Id(), isOn ? 1 : 0);
    GroupChanged.Raise(group);
}

NotificationGroupData* NotificationsSettings::GetGroup(std::string_view id) {
    for (NotificationGroupData& g : _notificationGroups)
        if (g.Id() == id) return &g;
    return nullptr;
}

bool NotificationsSettings::ToggleGroup(std::string_view id) {
    NotificationGroupData* group = GetGroup(id);
    if (!group) {
        platform::Log::Error("[NotificationsSettings] There is no notification group \"" + std::string(id) + "\" to toggle.");
        return false;
    }
    return group->ToogleState();
}

void NotificationsSettings::TurnOnAllGroups(bool isOn) {
    for (NotificationGroupData& g : _notificationGroups) g.TurnOn(isOn);
}

void NotificationsSettings::TurnOnGroup(std::string_view id, bool isOn) {
    if (NotificationGroupData* group = GetGroup(id)) group->TurnOn(isOn);
}
