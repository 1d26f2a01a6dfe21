/*
 * Schedules local reminders when the application is paused: come-back notices, and one for the
 * moment a tip jar should be full. Each reminder looks up its template by group and id in the
 * settings, where a missing or switched-off group stops it. The template's texts are then
 * localized and handed to the controller, which also hears of every pause and return as a change
 * of focus.
 */
#include "services/notifications/WWellMobileNotifications.h"

#include <cmath>

#include "economy/furniture/FurnitureData.h"
#include "economy/tips/TipsCalculator.h"
#include "economy/tips/TipsCounter.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Log.h"
#include "platform/system/TimeSpan.h"
#include "services/notifications/MobileNotificationsController.h"
#include "services/notifications/NotificationsSettings.h"
#include "shell/localization/Localization.h"

NH_REGISTER_COMPONENT_AS(Wadewell::WWellMobileNotifications, "WWellMobileNotifications");

namespace Wadewell {

using Fennmoor::Nookhaven::FurnitureData;
using Fennmoor::Nookhaven::TipsCounter;
using platform::Log;
using platform::TimeSpan;

void WWellMobileNotifications::Deserialize(platform::SceneReader& r) {
    r.ReadAsset("_notificationsSettings", _notificationsSettings);
    std::vector<FurnitureData*> counters;
    // The list is replaced only when the read succeeds; otherwise the counters stay as they were.
    if (r.ReadAssets("_counters", counters)) _counters.assign(counters.begin(), counters.end());
}

void WWellMobileNotifications::OnApplicationPause(bool pause) {
    if (pause) SendNotifications();
    // On return, regaining focus makes the controller withdraw what is still pending, so the
    // reminders of successive pauses do not pile up.
    MobileNotificationsController::Instance()->SetApplicationFocus(!pause);
}

void WWellMobileNotifications::SendNotifications() {
    ScheduleComeBackReminder();
    ScheduleCounterReminder();
}

void WWellMobileNotifications::ScheduleComeBackReminder() {
    const platform::DateTime now = platform::DeviceClock::UtcNow();
    // One shared start time keeps the notices exactly a day apart: a pause at 09:00 on the 1st
    // gives 09:00 on the 2nd, 3rd and 4th.
    for (int hours : {24, 48, 72}) ScheduleNotification(DefaultGroup, ComeBackTemplate, now + TimeSpan::FromHours(hours));
}

void WWellMobileNotifications::ScheduleCounterReminder() {
    TipsCounter* chosen = nullptr;
    double bestFreeRoom = 0;
    for (const auto& furniture : _counters) {
        TipsCounter* counter = furniture ? TipsCounter::GetCounter(furniture->Name()) : nullptr;
        if (!counter) continue;
        const double capacity = counter->TipsCapacity();
        // Written as a negation so that a NaN capacity is skipped along with zero and negative
        // ones.
        if (!(capacity > 0)) continue;
        const double freeRoom = capacity - counter->Tips();
        // Accepting equality lets a full jar, with a room of 0, be chosen at all, and gives a tie
        // to the later counter: rooms of 20, 50 and 50 pick the third.
        if (freeRoom >= bestFreeRoom) {
            chosen = counter;
            bestFreeRoom = freeRoom;
        }
    }
    if (!chosen) {
        Log::Error("Counter not found");
        return;
    }
    double delaySeconds = FullJarDelaySeconds;
    if (bestFreeRoom > 0) {
        const double tipsPerMinute = chosen->TipsCalculator() ? chosen->TipsCalculator()->GetTipsPerMinute() : 0;
        // This also guards the division below against a rate of zero.
        if (!(tipsPerMinute > 0)) {
            Log::Info("[WWellMobileNotifications] The tip jar of " + chosen->gameObject()->Name() +
                      " earns nothing now, so it never fills: no tips reminder.");
            return;
        }
        // A room of 120 at 4 tips a minute takes 30 minutes, so 1800 seconds; the cap bounds the
        // delay when the rate is tiny.
        delaySeconds = std::min(bestFreeRoom / tipsPerMinute * 60, TimeSpan::FromDays(MaxTipsDelayDays).TotalSeconds());
    }
    ScheduleNotification(DefaultGroup, TipsFullTemplate, platform::DeviceClock::UtcNow() + TimeSpan::FromSeconds(delaySeconds));
}

void WWellMobileNotifications::ScheduleNotification(const std::string& groupName, const std::string& notificationName,
                                                    platform::DateTime delivery) {
    NotificationGroupData* group = _notificationsSettings ? _notificationsSettings->GetGroup(groupName) : nullptr;
    if (!group) {
        Log::Error("Group not found " + groupName);
        return;
    }
    if (!group->IsEnabled()) {
        Log::Error("Notification disabled");
        return;
    }
    NotificationData* notification = group->GetNotification(notificationName);
    if (!notification) {
        Log::Error("Notification not found");
        return;
    }
    ScheduleNotification(*notification, delivery);
}

void WWellMobileNotifications::ScheduleNotification(const NotificationData& notificationData, platform::DateTime delivery) {
    Log::Info("Notification Scheduled: " + notificationData.Body() + " " + delivery.ToString());
    // The texts are resolved now, so a scheduled notice keeps the language in use at the pause.
    const std::string title = Lexmere::Localization::Get(notificationData.Title());
    const std::string body = Lexmere::Localization::Get(notificationData.Body());
    // The empty channel id selects the controller's own channel.
    MobileNotificationsController::Instance()->ScheduleNotification(title, body, delivery, notificationData.BadgeNumber(),
                                                                    notificationData.Reschedule(), "",
                                                                    notificationData.SmallIcon(), notificationData.LargeIcon());
}

}  // namespace Wadewell
