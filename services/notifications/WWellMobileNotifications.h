#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/system/DateTime.h"

class NotificationData;
class NotificationsSettings;
namespace Fennmoor::Nookhaven {
class FurnitureData;
}

namespace Wadewell {

// The reminders the game leaves behind when the player puts it in the background: come back one, two and
// three days later, and the moment the watched tip jar with the most free room is full. Texts and icons come
// from the templates "comeBack" and "tipsFull" of the group "default" of the settings; they are scheduled
// through the MobileNotificationsController. On coming back, the controller is told so (which removes the
// shown notifications, and the manager withdraws the reminders still pending).
//
// Scene data: {"type": "WWellMobileNotifications", "_notificationsSettings": asset path,
// "_counters": [furniture asset paths of the watched tip jars]}.
class WWellMobileNotifications : public platform::Behaviour {
public:
    static constexpr const char* DefaultGroup = "default";
    static constexpr const char* ComeBackTemplate = "comeBack";
    static constexpr const char* TipsFullTemplate = "tipsFull";
    // A tips reminder is never set further ahead than this.
    static constexpr int MaxTipsDelayDays = 30;
    // The reminder of a jar that is full already.
    static constexpr double FullJarDelaySeconds = 180;

    void SendNotifications();
    // "comeBack" 24, 48 and 72 hours from now (universal time).
    void ScheduleComeBackReminder();
    // "tipsFull" when the watched jar with the most free room (the later one of a tie) will be full.
    void ScheduleCounterReminder();
    void ScheduleNotification(const std::string& groupName, const std::string& notificationName, platform::DateTime delivery);
    void ScheduleNotification(const NotificationData& notificationData, platform::DateTime delivery);

    void Deserialize(platform::SceneReader& reader) override;
    void OnApplicationPause(bool pause) override;

private:
    platform::Ref<NotificationsSettings> _notificationsSettings;
    std::vector<platform::Ref<Fennmoor::Nookhaven::FurnitureData>> _counters;
};

}  // namespace Wadewell
