#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render2d/Color.h"
#include "platform/system/DateTime.h"
#include "platform/system/Event.h"
#include "platform/system/TimeSpan.h"

namespace platform::device {

enum class NotificationImportance { None, Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    std::string group;
    bool showBadge = false;
    bool lights = false;
    bool vibration = false;
    bool bypassDoNotDisturb = false;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<Color> color;
    DateTime fireTime;
    bool fireTimeIsUtc = false;  // false: the device's local time
    std::optional<TimeSpan> repeatInterval;
    std::string channelId;
    std::optional<int> badgeNumber;
    std::string data;
};

struct ScheduledNotification {
    int id = 0;
    LocalNotification notification;
    bool reschedule = false;  // kept across a device restart
};

enum class NotificationPermission { NotRequested, Pending, Allowed, Denied };

// A permission request of the platform: pending until the player (a test) answers.
class NotificationPermissionRequest {
public:
    NotificationPermission Status() const;
};

// The phone platform's local notifications: channels, scheduling with an optional repeat, cancelling,
// the notifications shown in the tray, and the permission. Nothing reaches a real tray: tests move due
// notifications to the tray (DeliverDue, by the device clock) and open them.
class Notifications {
public:
    static void RegisterChannel(const NotificationChannel& channel);
    static std::vector<NotificationChannel> Channels();
    // Schedules and returns the notification's id.
    static int Schedule(const LocalNotification& notification);
    static bool SetReschedule(int id, bool reschedule);
    static void Cancel(int id);
    static void CancelAllScheduled();
    static void CancelAllDisplayed();
    static void CancelAll();  // scheduled and shown
    static std::vector<ScheduledNotification> Scheduled();
    static std::vector<ScheduledNotification> Displayed();

    static std::shared_ptr<NotificationPermissionRequest> RequestPermission();
    static NotificationPermission Permission();

    static Event<const ScheduledNotification&>& Delivered();
    static Event<const ScheduledNotification&>& Opened();
    static Event<const ScheduledNotification&>& Expired();

    // ---- for tests ----
    static void AnswerPermission(bool allowed);
    // Moves every scheduled notification whose fire time has come (device clock) to the tray; a
    // repeating one is scheduled again one interval later. Returns how many were delivered.
    static size_t DeliverDue();
    static bool SimulateOpened(int id);
    static bool SimulateExpired(int id);
    static void Reset();
};

}  // namespace platform::device
