/*
 * Simulates local notifications against the device clock. Schedule adds to the scheduled list, and
 * DeliverDue copies what is due to the displayed list, keeps the next repeat and raises Delivered.
 * Time alone delivers nothing; DeliverDue has to be called. Opening takes an entry from the
 * displayed list, expiring from the scheduled one. A mutex guards the lists and the permission,
 * and events are raised after the function's own lock is released.
 */
#include "platform/device/Notifications.h"

#include <algorithm>
#include <mutex>

#include "platform/system/DeviceClock.h"

namespace platform::device {
namespace {
struct State {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    std::vector<ScheduledNotification> displayed;
    NotificationPermission permission = NotificationPermission::NotRequested;
    int nextId = 1;
};
std::recursive_mutex gMutex;
State gState;
Event<const ScheduledNotification&> gDelivered, gOpened, gExpired;

// A notification is due at its exact moment as well as after it. The clock read has to match the
// kind of time it holds: comparing a universal fire time with local time at +02:00 would deliver
// it two hours early.
bool Due(const LocalNotification& n) {
    DateTime now = n.fireTimeIsUtc ? DeviceClock::UtcNow() : DeviceClock::Now();
    return !(now < n.fireTime);
}
}  // namespace

// Reads the shared permission on each call, so a request handed out while Pending shows the answer
// once it is given.
NotificationPermission NotificationPermissionRequest::Status() const { return Notifications::Permission(); }

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    std::lock_guard lock(gMutex);
    // Registering an id again replaces its channel and moves it to the end, so ids stay unique in
    // the list.
    std::erase_if(gState.channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
    gState.channels.push_back(channel);
}

std::vector<NotificationChannel> Notifications::Channels() {
    std::lock_guard lock(gMutex);
    return gState.channels;
}

int Notifications::Schedule(const LocalNotification& notification) {
    std::lock_guard lock(gMutex);
    int id = gState.nextId++;
    gState.scheduled.push_back(ScheduledNotification{id, notification, false});
    return id;
}

// Finds only what is still scheduled: once a one-time notification is delivered, its id returns
// false.
bool Notifications::SetReschedule(int id, bool reschedule) {
    std::lock_guard lock(gMutex);
    for (auto& s : gState.scheduled)
        if (s.id == id) {
            s.reschedule = reschedule;
            return true;
        }
    return false;
}

void Notifications::Cancel(int id) {
    std::lock_guard lock(gMutex);
    std::erase_if(gState.scheduled, [&](const ScheduledNotification& s) { return s.id == id; });
}

void Notifications::CancelAllScheduled() {
    std::lock_guard lock(gMutex);
    gState.scheduled.clear();
}

void Notifications::CancelAllDisplayed() {
    std::lock_guard lock(gMutex);
    gState.displayed.clear();
}

void Notifications::CancelAll() {
    CancelAllScheduled();
    CancelAllDisplayed();
}

std::vector<ScheduledNotification> Notifications::Scheduled() {
    std::lock_guard lock(gMutex);
    return gState.scheduled;
}

std::vector<ScheduledNotification> Notifications::Displayed() {
    std::lock_guard lock(gMutex);
    return gState.displayed;
}

std::shared_ptr<NotificationPermissionRequest> Notifications::RequestPermission() {
    std::lock_guard lock(gMutex);
    // Only the first request turns to Pending. Asking again keeps an earlier answer, so a denied
    // permission stays denied.
    if (gState.permission == NotificationPermission::NotRequested) gState.permission = NotificationPermission::Pending;
    return std::make_shared<NotificationPermissionRequest>();
}

NotificationPermission Notifications::Permission() {
    std::lock_guard lock(gMutex);
    return gState.permission;
}

Event<const ScheduledNotification&>& Notifications::Delivered() { return gDelivered; }
Event<const ScheduledNotification&>& Notifications::Opened() { return gOpened; }
Event<const ScheduledNotification&>& Notifications::Expired() { return gExpired; }

void Notifications::AnswerPermission(bool allowed) {
    std::lock_guard lock(gMutex);
    gState.permission = allowed ? NotificationPermission::Allowed : NotificationPermission::Denied;
}

size_t Notifications::DeliverDue() {
    std::vector<ScheduledNotification> delivered;
    {
        std::lock_guard lock(gMutex);
        std::vector<ScheduledNotification> keep;
        for (auto& s : gState.scheduled) {
            if (!Due(s.notification)) {
                keep.push_back(s);
                continue;
            }
            delivered.push_back(s);
            gState.displayed.push_back(s);
            // An interval of zero or less counts as no repeat; the loop below would never end with
            // one.
            if (s.notification.repeatInterval && s.notification.repeatInterval->Ticks() > 0) {
                // Missed repeats are skipped, not delivered one by one: an hourly notification due
                // at 10:00 and checked at 12:30 is delivered once and kept for 13:00. It keeps its
                // id, so a Cancel with that id still works.
                ScheduledNotification next = s;
                while (Due(next.notification)) next.notification.fireTime = next.notification.fireTime + *s.notification.repeatInterval;
                keep.push_back(next);
            }
        }
        gState.scheduled = std::move(keep);
    }
    // Raised from a separate list after the schedule has been replaced, so a subscriber can
    // schedule or cancel without disturbing the loop above or having its change overwritten.
    for (const auto& s : delivered) gDelivered.Raise(s);
    return delivered.size();
}

// Removes the notification from one of the lists and raises the event for it; false when it is not there.
static bool TakeAndRaise(std::vector<ScheduledNotification> State::*list, int id, Event<const ScheduledNotification&>& event) {
    std::optional<ScheduledNotification> taken;
    {
        std::lock_guard lock(gMutex);
        // The pointer to member picks the list, so opening and expiring share one search.
        auto& items = gState.*list;
        auto it = std::find_if(items.begin(), items.end(), [&](const auto& s) { return s.id == id; });
        if (it == items.end()) return false;
        // Copied before the erase, which ends the entry's life, because the event still needs it.
        taken = *it;
        items.erase(it);
    }
    event.Raise(*taken);
    return true;
}

bool Notifications::SimulateOpened(int id) { return TakeAndRaise(&State::displayed, id, gOpened); }
// After a delivery, a repeating notification is in both lists under one id. Expiring it removes
// the coming one and leaves the displayed one.
bool Notifications::SimulateExpired(int id) { return TakeAndRaise(&State::scheduled, id, gExpired); }

void Notifications::Reset() {
    std::lock_guard lock(gMutex);
    // Permission returns to NotRequested and ids restart at 1. The events lie outside State, so
    // their subscribers are cleared separately.
    gState = State{};
    gDelivered.Clear();
    gOpened.Clear();
    gExpired.Clear();
}

}  // namespace platform::device
