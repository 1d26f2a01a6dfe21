#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/system/DateTime.h"
#include "platform/system/Event.h"

// A notification the game builds before handing it to the manager. Its delivery time is universal time.
struct GameNotification {
    std::string title;
    std::string body;
    platform::DateTime deliveryTime;
    std::string channel;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<int> badgeNumber;
};

// A notification the manager has scheduled on the phone, by the platform's id.
class PendingNotification {
public:
    explicit PendingNotification(int id) : _id(id) {}
    int Id() const { return _id; }
    // Whether the phone keeps it across a restart of the device.
    bool Reschedule() const;
    void SetReschedule(bool reschedule);

private:
    int _id;
};

// The notification package's game-notifications manager: a scene component over the phone's local
// notifications (platform/device/Notifications). It sets up its channels, builds and schedules the game's
// notifications on them, follows the application's focus, and tells when one of its notifications expired.
//
// Coming back to the foreground withdraws every notification it scheduled that is still pending, so the
// reminders left at one pause never pile up on those of the next; notifications scheduled by others (the
// locator's notification tool) are left alone.
//
// Scene data: {"type": "GameNotificationsManager"}.
class GameNotificationsManager : public platform::Behaviour {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
    };

    // Registers the channels; the manager is ready from then on.
    void Initialize(const std::vector<Channel>& channels);
    bool Initialized() const { return _initialized; }
    const std::vector<Channel>& Channels() const { return _channels; }

    // A new notification on the first channel; none before the manager is ready.
    std::optional<GameNotification> CreateNotification() const;
    // Schedules the notification for its delivery time; none (logged) before the manager is ready.
    std::optional<PendingNotification> ScheduleNotification(const GameNotification& notification);
    // The notifications the manager scheduled that are still pending, in the order they were scheduled.
    std::vector<PendingNotification> PendingNotifications() const;

    // Gaining focus withdraws the manager's notifications that are still pending.
    void ChangeApplicationFocus(bool hasFocus);
    // Removes every notification of the application shown in the tray.
    void DismissAllNotifications();

    // Raised, on the main thread, when a notification the manager scheduled expired unseen.
    platform::Event<const GameNotification&>& LocalNotificationExpired() { return _expired; }

    void Awake() override;

private:
    bool Scheduled(int id) const;

    bool _initialized = false;
    std::vector<Channel> _channels;
    std::vector<int> _scheduled;  // the ids this manager scheduled and has not withdrawn
    platform::Event<const GameNotification&> _expired;
};
