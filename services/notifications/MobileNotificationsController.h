#pragma once
#include <optional>
#include <string>

#include "core/patterns/SceneSingleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/system/DateTime.h"

class GameNotificationsManager;

// The game's way to the notification package: a persistent scene singleton over its game-notifications
// manager. At its set-up it gives the manager one channel, removes the notifications shown in the tray and
// asks for the permission; it schedules the notifications the game builds from templates, and removes the
// shown ones whenever the application comes back to the foreground.
//
// A blank channel id becomes the application's identifier, a blank name or description the product name.
// An instance without a manager (one the singleton made by default) logs that and schedules nothing.
//
// Scene data: {"type": "MobileNotificationsController", "_notificationsManager": path, "_notificationChannelId",
// "_notificationChannelName", "_notificationChannelDescription": texts}.
class MobileNotificationsController : public Fennmoor::Framework::Utilities::Patterns::SceneSingleton<MobileNotificationsController> {
public:
    // Schedules on the channel, or on the controller's own when the channel is blank; the badge only when given.
    void ScheduleNotification(const std::string& title, const std::string& body, platform::DateTime deliveryTime,
                              std::optional<int> badgeNumber, bool reschedule, const std::string& channelId,
                              const std::string& smallIcon, const std::string& largeIcon);
    // Tells the manager; gaining focus also removes the notifications shown in the tray.
    void SetApplicationFocus(bool hasFocus);
    void DismissNotifications();
    // A test notification ten seconds ahead on the default channel; each call also logs expired notifications.
    void ScheduleTest();
    void RequestPermission() {}

    GameNotificationsManager* NotificationsManager() const { return _notificationsManager.Get(); }
    const std::string& NotificationChannelId() const { return _notificationChannelId; }
    const std::string& NotificationChannelName() const { return _notificationChannelName; }
    const std::string& NotificationChannelDescription() const { return _notificationChannelDescription; }

    void Deserialize(platform::SceneReader& reader) override;

protected:
    void InitializeSingleton() override;

private:
    platform::Routine SetUp();
    bool HasManager(const char* what) const;

    platform::Ref<GameNotificationsManager> _notificationsManager;
    std::string _notificationChannelId = "game_channel0";
    std::string _notificationChannelName = "Default Game Channel";
    std::string _notificationChannelDescription = "Game Notifications";
};
