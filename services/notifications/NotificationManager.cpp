/*
 * Turns a request for a local notification into one on the phone's service, after checking three
 * stored preferences. Both CreateNotification overloads end in ECreateNotification, which reads
 * the preferences afresh, so a change of the opt-in applies from the next request on. Channels are
 * registered separately: a notification finds its channel by its own id, so the id given here must
 * equal the type given to RegisterNotifications.
 */
#include "services/notifications/NotificationManager.h"

#include "platform/device/Notifications.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Log.h"
#include "platform/system/TimeSpan.h"

NH_REGISTER_COMPONENT(NotificationManager);

using platform::Preferences;
using platform::device::NotificationPermission;
using platform::device::Notifications;

void NotificationManager::RegisterNotificationTypes() { Preferences::SetInt(OptInKey, 1); }

// Only the preference changes; notifications already scheduled stay until ECancelNotifications is
// called.
void NotificationManager::UnRegisterFromNotifications() { Preferences::SetInt(OptInKey, 0); }

void NotificationManager::RegisterNotifications(const std::string& type, const std::string& name, const std::string& description) {
    platform::Log::Info("Channel " + type + " created");
    Notifications::RegisterChannel({.id = type,
                                    .name = name,
                                    .description = description,
                                    .importance = platform::device::NotificationImportance::High});
}

void NotificationManager::CreateNotification(int secondsToWait, const std::string& message, const std::string& title,
                                             const std::string& idNotification, const std::string& soundName) {
    // A negative count gives a time already past, which ECreateNotification drops without a log
    // line.
    ECreateNotification(platform::DeviceClock::Now() + platform::TimeSpan::FromSeconds(secondsToWait), message, title,
                        idNotification, soundName);
}

void NotificationManager::CreateNotification(platform::DateTime returnTime, const std::string& message, const std::string& title,
                                             const std::string& idNotification, const std::string& soundName) {
    ECreateNotification(returnTime, message, title, idNotification, soundName);
}

void NotificationManager::ECreateNotification(platform::DateTime returnTime, const std::string& message, const std::string& title,
                                              const std::string& idNotification, const std::string&) {
    const int age = Preferences::GetInt(AgeKey, 100);
    const int lock = Preferences::GetInt(LockKey, 0);
    const int optIn = Preferences::GetInt(OptInKey, 1);
    // An age of 99 passes and 100 does not, so a player with no stored age gets nothing. The time
    // test is strict: a time equal to now still goes through.
    if (age > 99 || lock == 1 || optIn == 0 || returnTime < platform::DeviceClock::Now()) return;

    platform::device::LocalNotification n;
    n.title = title;
    n.text = message.empty() ? "ti tiri tiri ti ri... umh!" : message;
    n.smallIcon = "notifications_box";
    n.color = platform::Color(1, 1, 1, 1);
    n.fireTime = returnTime;
    // The time is local, as the comparison with Now() above assumes. Marked as universal, 18:00 on
    // a device at +5:30 would fire at 23:30.
    n.fireTimeIsUtc = false;
    // The daily one fires first at returnTime and then every day after; other ids keep the default
    // interval.
    if (idNotification == DailyId) n.repeatInterval = platform::TimeSpan::FromDays(1);
    n.channelId = idNotification;
    Notifications::Schedule(n);
    platform::Log::Info("Notification Registered");
}

void NotificationManager::ECancelNotifications() {
    // This reaches the whole application, so reminders scheduled through GameNotificationsManager
    // go too.
    Notifications::CancelAll();
    platform::Log::Info("Cancel Notifications");
}

void NotificationManager::RequestPermission() { StartCoroutine(PermissionRoutine()); }

platform::Routine NotificationManager::PermissionRoutine() {
    co_await platform::WaitForSeconds{2};
    auto request = Notifications::RequestPermission();
    while (request->Status() == NotificationPermission::Pending) co_await platform::NextFrame{};
    // An answer that is neither of these two ends the routine without a log line.
    if (request->Status() == NotificationPermission::Allowed) platform::Log::Info("Permission granted");
    else if (request->Status() == NotificationPermission::Denied) platform::Log::Info("Permission denied");
}
