/*
 * Fills in the channel texts, starts a coroutine that readies the manager and asks for the
 * permission, then passes schedule, focus and dismiss calls on to that manager. The manager comes
 * from the scene data and may be absent, so each use outside the coroutine is preceded by a test
 * of the reference. Set-up can span several frames; a notification asked for before the manager is
 * ready is dropped, since there is none to fill in.
 */
#include "services/notifications/MobileNotificationsController.h"

#include "platform/device/DeviceInfo.h"
#include "platform/device/Notifications.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Log.h"
#include "platform/system/TimeSpan.h"
#include "services/notifications/GameNotificationsManager.h"

NH_REGISTER_COMPONENT(MobileNotificationsController);

using platform::device::DeviceInfo;
using platform::device::NotificationPermission;
using platform::device::Notifications;

namespace {
// An empty text and one of whitespace alone both give npos here, so "" and " \t" are blank while "
// a" is not.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

void MobileNotificationsController::Deserialize(platform::SceneReader& r) {
    SceneSingleton::Deserialize(r);
    r.ReadRef("_notificationsManager", _notificationsManager);
    r.Read("_notificationChannelId", _notificationChannelId);
    r.Read("_notificationChannelName", _notificationChannelName);
    r.Read("_notificationChannelDescription", _notificationChannelDescription);
}

void MobileNotificationsController::InitializeSingleton() {
    SetAsPersistentSingleton();
    // The fallbacks come before SetUp, which copies the three texts into the channel.
    // ScheduleNotification later reads the same id, so the two agree on one channel.
    if (Blank(_notificationChannelId)) _notificationChannelId = DeviceInfo::ApplicationIdentifier();
    if (Blank(_notificationChannelName)) _notificationChannelName = DeviceInfo::ProductName();
    if (Blank(_notificationChannelDescription)) _notificationChannelDescription = DeviceInfo::ProductName();
    // SetUp uses the manager at once, so without one the coroutine is not started and the
    // permission is not asked for either.
    if (!HasManager("sets up no channel")) return;
    StartCoroutine(SetUp());
}

platform::Routine MobileNotificationsController::SetUp() {
    GameNotificationsManager* manager = _notificationsManager.Get();
    manager->Initialize({{_notificationChannelId, _notificationChannelName, _notificationChannelDescription}});
    // The raw pointer serves only up to the first suspension. The reference turns false once the
    // manager is gone, which also ends the wait instead of leaving it to run forever.
    platform::Ref<GameNotificationsManager> held = manager;
    // A named wait: GCC 12 destroys a capturing temporary of a co_await twice.
    platform::WaitUntil ready{[held] { return !held || held->Initialized(); }};
    co_await std::move(ready);
    if (!held) co_return;
    held->DismissAllNotifications();
    // The answer is not used: the phone shows or hides the notifications by it.
    auto request = Notifications::RequestPermission();
    while (request->Status() == NotificationPermission::Pending) co_await platform::NextFrame{};
}

bool MobileNotificationsController::HasManager(const char* what) const {
    if (_notificationsManager) return true;
    platform::Log::Error(std::string("[MobileNotificationsController] ") + gameObject()->Name() +
                         " has no notifications manager; it " + what + ".");
    return false;
}

void MobileNotificationsController::ScheduleNotification(const std::string& title, const std::string& body,
                                                         platform::DateTime deliveryTime, std::optional<int> badgeNumber,
                                                         bool reschedule, const std::string& channelId,
                                                         const std::string& smallIcon, const std::string& largeIcon) {
    if (!HasManager("schedules nothing")) return;
    std::optional<GameNotification> notification = _notificationsManager->CreateNotification();
    if (!notification) return;
    notification->title = title;
    notification->body = body;
    notification->deliveryTime = deliveryTime;
    // A channel id of " " counts as not given, so the notification lands on the channel registered
    // in SetUp.
    notification->channel = Blank(channelId) ? _notificationChannelId : channelId;
    notification->smallIcon = smallIcon;
    notification->largeIcon = largeIcon;
    if (badgeNumber) notification->badgeNumber = *badgeNumber;
    // The reschedule flag is set through the scheduled notification's id, so it can only follow
    // the scheduling; an empty result means nothing was scheduled and there is nothing to mark.
    if (std::optional<PendingNotification> pending = _notificationsManager->ScheduleNotification(*notification))
        pending->SetReschedule(reschedule);
}

void MobileNotificationsController::SetApplicationFocus(bool hasFocus) {
    if (!_notificationsManager) return;
    _notificationsManager->ChangeApplicationFocus(hasFocus);
    // The manager withdraws its pending notifications first, then the shown ones go. Losing focus
    // leaves the tray as it is.
    if (hasFocus) DismissNotifications();
}

void MobileNotificationsController::DismissNotifications() {
    if (_notificationsManager) _notificationsManager->DismissAllNotifications();
}

void MobileNotificationsController::ScheduleTest() {
    ScheduleNotification("Lol", "You're about to see a notification", platform::DeviceClock::UtcNow() + platform::TimeSpan::FromSeconds(10),
                         std::nullopt, false, "", "", "");
    // ScheduleNotification has already logged a missing manager, so this only keeps the next
    // statement from reaching through an empty reference.
    if (!_notificationsManager) return;
    Listen(_notificationsManager->LocalNotificationExpired(),
           [](const GameNotification& n) { platform::Log::Error("Notification expired" + n.title); });
}
