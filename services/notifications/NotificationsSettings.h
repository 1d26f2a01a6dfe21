#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"
#include "platform/system/Listeners.h"

namespace platform {
class AssetReader;
class Sprite;
}  // namespace platform

// One notification template: its title and body are localization keys, its icons names on the phone.
// Record fields: "_id", "_title", "_body", "_smallIcon", "_largeIcon", "_reschedule", "_badgeNumber" (-1:
// none), "_secondsToScheduleNotification" (-1: none) and "_isEnabled".
class NotificationData {
public:
    void Read(const platform::AssetReader& reader);

    const std::string& Id() const { return _id; }
    const std::string& Title() const { return _title; }
    const std::string& Body() const { return _body; }
    const std::string& SmallIcon() const { return _smallIcon; }
    const std::string& LargeIcon() const { return _largeIcon; }
    bool Reschedule() const { return _reschedule; }
    std::optional<int> BadgeNumber() const { return _badgeNumber < 0 ? std::nullopt : std::optional<int>(_badgeNumber); }
    std::optional<int64_t> SecondsToScheduleNotification() const {
        return _secondsToScheduleNotification < 0 ? std::nullopt : std::optional<int64_t>(_secondsToScheduleNotification);
    }
    // Follows its group's state; scheduling does not read it.
    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool value) {
        if (_isEnabled != value) _isEnabled = value;
    }

private:
    std::string _id;
    std::string _title;
    std::string _body;
    std::string _smallIcon;
    std::string _largeIcon;
    bool _reschedule = false;
    int _badgeNumber = -1;
    int64_t _secondsToScheduleNotification = -1;
    bool _isEnabled = false;
};

// A group of templates the player switches on and off together.
// Record fields: "_id", "_title", "_groupIcon" (a sprite), "_notificationDatas" and "_isEnabled" (default true).
class NotificationGroupData {
public:
    void Read(const platform::AssetReader& reader);

    const std::string& Id() const { return _id; }
    const std::string& Title() const { return _title; }
    platform::Sprite* GroupIcon() const { return _groupIcon.Get(); }
    std::vector<NotificationData>& NotificationDatas() { return _notificationDatas; }
    bool IsEnabled() const { return _isEnabled; }

    // Sets the state and every template's, then raises StateChanged; the same state does nothing.
    void TurnOn(bool isOn);
    // Turns the group to the other state and returns it.
    bool ToogleState();
    // The first template with the id; null when none has it.
    NotificationData* GetNotification(std::string_view id);
    void TurnNotificationsOn(bool turnOn);

    // The group and its new state.
    platform::Event<NotificationGroupData&, bool> StateChanged;

private:
    std::string _id;
    std::string _title;
    platform::Ref<platform::Sprite> _groupIcon;
    std::vector<NotificationData> _notificationDatas;
    bool _isEnabled = true;
};

// The groups of notification templates, and the player's choice of the groups to receive, stored per group
// as "Notification-" + the group id (1 on, 0 off; missing: on). The choice is restored by Initialize, which a
// settings screen calls; from then on each change of a group is stored and announced by GroupChanged.
//
// Asset: {"type": "NotificationsSettings", "_notificationGroups": [group records]}.
class NotificationsSettings : public platform::Asset {
public:
    static constexpr std::string_view NotificationPrefix = "Notification-";

    void Read(const platform::AssetReader& reader) override;

    std::vector<NotificationGroupData>& NotificationGroups() { return _notificationGroups; }

    // Restores every group's stored state (which writes nothing) and then follows the groups' changes.
    // Called again, it follows each group once.
    void Initialize();
    // The first group with the id; null when none has it.
    NotificationGroupData* GetGroup(std::string_view id);
    // Flips the group and returns its new state; false, logged, when no group has the id.
    bool ToggleGroup(std::string_view id);
    void TurnOnAllGroups(bool isOn);
    // Nothing when no group has the id.
    void TurnOnGroup(std::string_view id, bool isOn);

    // Raised after a group's new state was stored.
    platform::Event<NotificationGroupData&> GroupChanged;

private:
    void OnGroupStateChanged(NotificationGroupData& group, bool isOn);

    std::vector<NotificationGroupData> _notificationGroups;
    platform::Listeners _groupListeners;  // declared after the groups: dropped before them
};
