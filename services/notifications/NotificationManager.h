#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/system/DateTime.h"

// The locator's tool for local notifications, straight on the phone's notification service. It schedules a
// notification for a local time or some seconds ahead, on the channel named by the notification's id, and
// only while the stored age, the lock and the player's opt-in allow it; it holds no state of its own.
//
// Stored preferences read on each call: "PlayerAge" (missing: 100; above 99 blocks), "NOTIFLOCK" (1 blocks)
// and "NotifcationsRegistered" (the opt-in; missing counts as on, 0 blocks).
//
// Scene data: {"type": "NotificationManager"}.
class NotificationManager : public platform::Behaviour {
public:
    static constexpr const char* OptInKey = "NotifcationsRegistered";
    static constexpr const char* LockKey = "NOTIFLOCK";
    static constexpr const char* AgeKey = "PlayerAge";
    // The notification id that repeats every day.
    static constexpr const char* DailyId = "daily_notify";

    void Init() {}
    // The player's opt-in: stores "NotifcationsRegistered" 1 or 0.
    void RegisterNotificationTypes();
    void UnRegisterFromNotifications();
    // Registers a channel of high importance with the id `type`, and says so.
    static void RegisterNotifications(const std::string& type, const std::string& name, const std::string& description);

    // Schedules for the device's local time now plus the seconds.
    void CreateNotification(int secondsToWait, const std::string& message, const std::string& title,
                            const std::string& idNotification, const std::string& soundName);
    // Schedules for a local date and time.
    void CreateNotification(platform::DateTime returnTime, const std::string& message, const std::string& title,
                            const std::string& idNotification, const std::string& soundName);
    // Drops the notification when the age, the lock, the opt-in or a time already past forbid it; otherwise
    // schedules it on the channel `idNotification` (daily for "daily_notify"). The sound is not used.
    static void ECreateNotification(platform::DateTime returnTime, const std::string& message, const std::string& title,
                                    const std::string& idNotification, const std::string& soundName);

    // Cancels every notification of the application, scheduled and shown.
    void CancelNotifications() { ECancelNotifications(); }
    static void ECancelNotifications();

    // After two seconds asks the player for the permission and logs the answer.
    void RequestPermission();

private:
    platform::Routine PermissionRoutine();
};
