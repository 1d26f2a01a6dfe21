/*
 * Sits between the game's own notification type and the device's scheduler, and remembers the ids
 * it has scheduled. Initialize must come first: until then CreateNotification gives nothing and
 * ScheduleNotification drops its request. The remembered ids decide which expiries are passed on
 * and which entries PendingNotifications lists. Regaining focus cancels them all and empties the
 * record.
 */
#include "services/notifications/GameNotificationsManager.h"

#include <algorithm>

#include "platform/device/Notifications.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/system/Log.h"

NH_REGISTER_COMPONENT(GameNotificationsManager);

using platform::device::LocalNotification;
using platform::device::Notifications;
using platform::device::ScheduledNotification;

namespace {
GameNotification FromPlatform(const LocalNotification& n) {
    // The values are matched by position, so their order must follow the fields of
    // GameNotification.
    return GameNotification{n.title, n.text, n.fireTime, n.channelId, n.smallIcon, n.largeIcon, n.badgeNumber};
}
}  // namespace

// Asks the platform's list each time instead of keeping a copy; an id no longer scheduled there
// gives false.
bool PendingNotification::Reschedule() const {
    for (const ScheduledNotification& s : Notifications::Scheduled())
        if (s.id == _id) return s.reschedule;
    return false;
}

void PendingNotification::SetReschedule(bool reschedule) { Notifications::SetReschedule(_id, reschedule); }

void GameNotificationsManager::Awake() {
    Listen(Notifications::Expired(), [this](const ScheduledNotification& s) {
        // The platform reports expiries of notifications from elsewhere too, so only ids recorded
        // here are passed on.
        if (Scheduled(s.id)) _expired.Raise(FromPlatform(s.notification));
    });
}

void GameNotificationsManager::Initialize(const std::vector<Channel>& channels) {
    _channels = channels;
    for (const Channel& c : channels) Notifications::RegisterChannel({.id = c.id, .name = c.name, .description = c.description});
    _initialized = true;
}

std::optional<GameNotification> GameNotificationsManager::CreateNotification() const {
    if (!_initialized) return std::nullopt;
    GameNotification n;
    // The first channel given to Initialize is the default; without channels the field keeps its
    // initial value.
    if (!_channels.empty()) n.channel = _channels.front().id;
    return n;
}

std::optional<PendingNotification> GameNotificationsManager::ScheduleNotification(const GameNotification& notification) {
    if (!_initialized) {
        platform::Log::Error("[GameNotificationsManager] A notification was scheduled before the manager was initialized; it is dropped.");
        return std::nullopt;
    }
    LocalNotification n;
    n.title = notification.title;
    n.text = notification.body;
    n.smallIcon = notification.smallIcon;
    n.largeIcon = notification.largeIcon;
    n.fireTime = notification.deliveryTime;
    // Marks the time as UTC, so callers must give deliveryTime in UTC.
    n.fireTimeIsUtc = true;
    n.channelId = notification.channel;
    n.badgeNumber = notification.badgeNumber;
    const int id = Notifications::Schedule(n);
    // Without this record the notification would be missing from the pending list, its expiry
    // would not be raised and a return to the game would not cancel it.
    _scheduled.push_back(id);
    return PendingNotification(id);
}

std::vector<PendingNotification> GameNotificationsManager::PendingNotifications() const {
    std::vector<PendingNotification> pending;
    for (const ScheduledNotification& s : Notifications::Scheduled())
        if (Scheduled(s.id)) pending.emplace_back(s.id);
    return pending;
}

void GameNotificationsManager::ChangeApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    // Runs on gaining focus only. Afterwards PendingNotifications is empty, so a caller that wants
    // to schedule any of them again must read it beforehand.
    for (int id : _scheduled) Notifications::Cancel(id);
    _scheduled.clear();
}

// Clears displayed notifications without consulting the recorded ids; those still scheduled stay
// recorded.
void GameNotificationsManager::DismissAllNotifications() { Notifications::CancelAllDisplayed(); }

bool GameNotificationsManager::Scheduled(int id) const { return std::find(_scheduled.begin(), _scheduled.end(), id) != _scheduled.end(); }
