// The locator's notification tool, the opt-in toggle, the notification groups and the controller over the
// game-notifications manager.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/device/DeviceInfo.h"
#include "platform/device/Notifications.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/Toggle.h"
#include "services/notifications/GameNotificationsManager.h"
#include "services/notifications/MobileNotificationsController.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/NotificationsSettings.h"
#include "services/notifications/ToggleNotifications.h"
#include "shell/startup/Vuvod.h"

using namespace platform;
using platform::device::Notifications;
using platform::device::ScheduledNotification;

namespace {

// 09:00 universal time, 11:00 on the device (two hours east), so a local time and a universal one differ.
// (A function: a date made during static initialization may be made before the calendar's own constants.)
DateTime StartUtc() { return DateTime(2026, 3, 1, 9, 0, 0); }
// Added to a universal time it gives the device's local reading, and subtracted from a local time
// it gives the universal one: 09:00 universal is 11:00 local.
const TimeSpan kZone = TimeSpan::FromHours(2);

// The clock is pinned in the base constructor, which runs before that of a derived fixture, so
// assets loaded or notifications scheduled there already see the fixed time. Without it the
// expected fire times below could not be written as constants.
struct NotificationsTest : ::testing::Test {
    testkit::World world;
    NotificationsTest() {
        world.clock().SetUtc(StartUtc());
        world.clock().SetLocalOffset(kZone);
    }
};

// ---- the locator's tool ----

TEST_F(NotificationsTest, ANotificationIsScheduledOnlyWhileTheAgeTheLockTheOptInAndTheTimeAllowIt) {
    // An empty optional means the key is not written at all, which is a different case from a
    // stored 0: the code under test then has to fall back on its own default.
    struct Case {
        const char* what;
        std::optional<int> age, lock, optIn;
        int seconds;
        bool scheduled;
    };
    // The first row is the plain allowed case and the blocking rows each depart from it in one
    // value, so a failure points at a single rule. The row with the opt-in on also stores a lock
    // of 0, showing that the key's mere presence does not block.
    const std::vector<Case> cases = {
        {"an adult, nothing else stored", 36, {}, {}, 30, true},
        {"an age of 99", 99, {}, {}, 30, true},
        {"a minor (the age rule blocks only a missing age)", 12, {}, {}, 30, true},
        {"the opt-in on", 36, 0, 1, 30, true},
        {"now, to the second", 36, {}, {}, 0, true},
        {"no stored age", {}, {}, {}, 30, false},
        {"the age placeholder 100", 100, {}, {}, 30, false},
        {"the lock", 36, 1, {}, 30, false},
        {"the opt-in off", 36, {}, 0, 30, false},
        {"a time already past", 36, {}, {}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one world, so both the device's notifications and the preferences are
        // cleared for each. Otherwise the second row would find two scheduled notifications
        // instead of one, and a stored lock would block the rows after it.
        Notifications::Reset();
        Preferences::DeleteAll();
        if (c.age) Preferences::SetInt("PlayerAge", *c.age);
        if (c.lock) Preferences::SetInt("NOTIFLOCK", *c.lock);
        if (c.optIn) Preferences::SetInt("NotifcationsRegistered", *c.optIn);
        // Made anew for each row, so that a line logged by an earlier row cannot satisfy or spoil
        // the check on this one.
        testkit::LogCapture log;
        NotificationManager manager;
        manager.CreateNotification(c.seconds, "Your inn awaits", "Nookhaven", "reminder", "bell");
        const std::vector<ScheduledNotification> scheduled = Notifications::Scheduled();
        // This must be an ASSERT, since the checks below index the first element and would read
        // past the end of an empty list.
        ASSERT_EQ(scheduled.size(), c.scheduled ? 1u : 0u);
        EXPECT_EQ(log.Contains("Notification Registered"), c.scheduled);
        if (!c.scheduled) continue;
        const auto& n = scheduled[0].notification;
        // With 30 seconds the expected time is 09:00:00 + 2 h + 30 s = 11:00:30 local. A result of
        // 09:00:30 would mean that the universal clock was used, which the flag checked next would
        // then contradict.
        EXPECT_EQ(n.fireTime, StartUtc() + kZone + TimeSpan::FromSeconds(c.seconds)) << "the device's local time";
        EXPECT_FALSE(n.fireTimeIsUtc);
        EXPECT_EQ(n.channelId, "reminder") << "the channel named by the id";
        EXPECT_EQ(n.title, "Nookhaven");
        EXPECT_EQ(n.text, "Your inn awaits");
        EXPECT_EQ(n.smallIcon, "notifications_box");
        ASSERT_TRUE(n.color.has_value());
        EXPECT_EQ(*n.color, Color(1, 1, 1, 1));
        EXPECT_FALSE(n.repeatInterval.has_value()) << "only the daily id repeats";
    }
}

TEST_F(NotificationsTest, TheDailyIdRepeatsEveryDayAndAnEmptyMessageHumsInstead) {
    // The age rule applies to this overload's callers too, so an age is stored first; with none,
    // the size check below would fail for a reason unrelated to the daily id.
    Preferences::SetInt("PlayerAge", 36);
    NotificationManager manager;
    const DateTime tomorrowMorning(2026, 3, 2, 8, 0, 0);
    manager.CreateNotification(tomorrowMorning, "", "Good morning", "daily_notify", "");
    const auto scheduled = Notifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].notification.fireTime, tomorrowMorning);
    EXPECT_EQ(scheduled[0].notification.repeatInterval, TimeSpan::FromDays(1));
    EXPECT_EQ(scheduled[0].notification.channelId, "daily_notify") << "accepted although never registered";
    EXPECT_EQ(scheduled[0].notification.text, "ti tiri tiri ti ri... umh!");

    // The world's clock takes universal time, so the local 08:00 becomes 06:00. That is exactly
    // the fire time, which also shows that a notification counts as due at equality, not only
    // after it.
    world.clock().SetUtc(tomorrowMorning - kZone);
    EXPECT_EQ(Notifications::DeliverDue(), 1u);
    ASSERT_EQ(Notifications::Scheduled().size(), 1u) << "due again a day later";
    EXPECT_EQ(Notifications::Scheduled()[0].notification.fireTime, tomorrowMorning + TimeSpan::FromDays(1));

    testkit::LogCapture log;
    // By now the first delivery has been made and its repeat is waiting for 3 March at 08:00, so
    // the cancellation has to clear both the shown and the scheduled ones.
    manager.CancelNotifications();
    EXPECT_TRUE(Notifications::Scheduled().empty());
    EXPECT_TRUE(Notifications::Displayed().empty());
    EXPECT_TRUE(log.Contains("Cancel Notifications"));
}

TEST_F(NotificationsTest, TheToolStoresTheOptInRegistersChannelsAndLogsThePermissionAnswer) {
    NotificationManager::RegisterNotifications("news", "News", "What is new at the inn");
    ASSERT_EQ(Notifications::Channels().size(), 1u);
    EXPECT_EQ(Notifications::Channels()[0].importance, platform::device::NotificationImportance::High);
    EXPECT_FALSE(Notifications::Channels()[0].vibration);

    // The permission request goes on over later frames, so the manager has to be a component of a
    // loaded scene that the world can step, unlike the local objects used in the tests above.
    world.AddAsset("Scenes/Tool", R"({"objects": [{"name": "Notifications", "components": [{"type": "NotificationManager"}]}]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("Tool").IsValid());
    auto* manager = GameObject::Find("Notifications")->GetComponent<NotificationManager>();
    manager->UnRegisterFromNotifications();
    // The fallback of -1 is neither of the two stored choices, so a key that was never written
    // cannot pass for an opt-out.
    EXPECT_EQ(Preferences::GetInt("NotifcationsRegistered", -1), 0);
    manager->RegisterNotificationTypes();
    EXPECT_EQ(Preferences::GetInt("NotifcationsRegistered", -1), 1);

    testkit::LogCapture log;
    manager->RequestPermission();
    // The two steps bracket the delay: at 1.9 seconds nothing may have been asked, at 2.1 it must
    // have been. Neither check depends on the frame that lands exactly on two seconds.
    world.StepSeconds(1.9);
    EXPECT_EQ(Notifications::Permission(), platform::device::NotificationPermission::NotRequested) << "asked two seconds later";
    world.StepSeconds(0.2);
    EXPECT_EQ(Notifications::Permission(), platform::device::NotificationPermission::Pending);
    world.Step(3);
    // The search is for part of a line, so that either answer, logged too early, would be caught.
    EXPECT_FALSE(log.ContainsSubstring("Permission")) << "nothing while the player has not answered";
    Notifications::AnswerPermission(false);
    world.Step();
    EXPECT_TRUE(log.Contains("Permission denied"));
}

// ---- the opt-in toggle ----

struct ToggleTest : NotificationsTest {
    // These stay null until Load has run. Loading is kept out of the constructor so that a test
    // can store its preferences first, because the toggle reads them as soon as the scene enables
    // it.
    Toggle* toggle = nullptr;
    GameObject* statusOn = nullptr;
    GameObject* statusOff = nullptr;
    void Load() {
        world.AddAsset("Scenes/Settings", R"({"objects": [
          {"name": "Vuvod", "components": [{"type": "Vuvod", "notificationManager": "./Notifications"}], "children": [
            {"name": "Notifications", "components": [{"type": "NotificationManager"}]}]},
          {"name": "Canvas", "rectTransform": {}, "components": [{"type": "Canvas"}], "children": [
            {"name": "NotificationsToggle", "rectTransform": {}, "components": [
              {"type": "Toggle"}, {"type": "ToggleNotifications", "statusOn": "./On", "statusOff": "./Off"}], "children": [
              {"name": "On", "rectTransform": {}}, {"name": "Off", "rectTransform": {}}]}]}]})");
        // A failed ASSERT leaves only this helper, not the test that called it; the pointers would
        // then still be null.
        ASSERT_TRUE(SceneManager::LoadSceneNow("Settings").IsValid());
        GameObject* holder = GameObject::Find("Canvas/NotificationsToggle");
        toggle = holder->GetComponent<Toggle>();
        // Below the toggle: a search of the scene finds active objects only.
        statusOn = holder->transform()->Find("On")->gameObject();
        statusOff = holder->transform()->Find("Off")->gameObject();
    }
};

TEST_F(ToggleTest, EnablingMirrorsTheStoredOptInAndSwitchingStoresItAndShowsItsStatus) {
    // A stored 0 is the telling value here: a missing key counts as on, so starting from 1 could
    // not show whether the preference had been read.
    Preferences::SetInt("NotifcationsRegistered", 0);
    Load();
    EXPECT_FALSE(toggle->isOn()) << "mirrors the stored 0";
    EXPECT_FALSE(statusOn->activeSelf());
    EXPECT_TRUE(statusOff->activeSelf());

    testkit::LogCapture log;
    // Setting the toggle from code raises the same change event as a tap, so this one call runs
    // the whole path: the log line, the stored opt-in and the status objects.
    toggle->SetIsOn(true);
    EXPECT_TRUE(log.Contains("Toggle value : True"));
    EXPECT_EQ(Preferences::GetInt("NotifcationsRegistered", -1), 1);
    EXPECT_TRUE(statusOn->activeSelf());
    EXPECT_FALSE(statusOff->activeSelf());

    toggle->SetIsOn(false);
    EXPECT_TRUE(log.Contains("Toggle value : False"));
    EXPECT_EQ(Preferences::GetInt("NotifcationsRegistered", -1), 0);
    EXPECT_FALSE(statusOn->activeSelf());
    EXPECT_TRUE(statusOff->activeSelf());

    // Stored elsewhere while the settings were closed: the next enable shows it.
    auto* holder = toggle->gameObject();
    // Switching the object off and on again runs OnEnable a second time without a new Awake. The
    // toggle was left off above, so finding it on afterwards can only come from the default for
    // the deleted key.
    holder->SetActive(false);
    Preferences::DeleteKey("NotifcationsRegistered");
    holder->SetActive(true);
    EXPECT_TRUE(toggle->isOn()) << "a missing opt-in counts as on";
    EXPECT_TRUE(statusOn->activeSelf());
}

// ---- the groups of templates ----

struct NotificationsSettingsTest : NotificationsTest {
    NotificationsSettings* settings = nullptr;
    // The asset mixes duplicates with absent fields on purpose: two templates share the id
    // "comeBack", no group gives its own "_isEnabled", and "festival" has no badge number. The
    // lookups and defaults can thus be checked on one small set of data.
    NotificationsSettingsTest() {
        world.AddAsset("Notifications/TestSettings", R"({"type": "NotificationsSettings", "_notificationGroups": [
          {"_id": "default", "_title": "Reminders", "_notificationDatas": [
            {"_id": "comeBack", "_title": "T", "_body": "B", "_isEnabled": true, "_badgeNumber": 3},
            {"_id": "comeBack", "_title": "second of the same id"}]},
          {"_id": "events", "_notificationDatas": [{"_id": "festival", "_secondsToScheduleNotification": 60}]}]})");
        settings = Resources::Load<NotificationsSettings>("Notifications/TestSettings");
    }
};

TEST_F(NotificationsSettingsTest, InitializeRestoresTheStoredStatesWithoutWritingAndOnlyAChangeIsStoredAndAnnounced) {
    ASSERT_NE(settings, nullptr);
    NotificationGroupData* reminders = settings->GetGroup("default");
    NotificationGroupData* events = settings->GetGroup("events");
    // Both groups are dereferenced throughout the test, so a missing one has to end it here.
    ASSERT_TRUE(reminders && events);
    EXPECT_EQ(settings->GetGroup("Default"), nullptr) << "ids match exactly";
    EXPECT_TRUE(reminders->IsEnabled()) << "on by default";
    EXPECT_EQ(reminders->GetNotification("comeBack")->Title(), "T") << "the first with the id";
    EXPECT_EQ(reminders->GetNotification("comeBack")->BadgeNumber(), 3);
    EXPECT_EQ(events->GetNotification("festival")->BadgeNumber(), std::nullopt);
    EXPECT_EQ(events->GetNotification("festival")->SecondsToScheduleNotification(), 60);

    // The group loads as on, so restoring this 0 is a real change that raises StateChanged inside
    // Initialize. That makes the empty list below meaningful: it stays empty only because the
    // settings begin to listen after the state is restored.
    Preferences::SetInt("Notification-events", 0);
    std::vector<std::string> changed;
    // Subscribed before Initialize, so that an announcement made while restoring would be recorded
    // as well.
    settings->GroupChanged.Subscribe([&](NotificationGroupData& g) { changed.push_back(g.Id()); });
    settings->Initialize();
    EXPECT_FALSE(events->IsEnabled()) << "restored";
    EXPECT_FALSE(events->GetNotification("festival")->IsEnabled()) << "its templates follow";
    EXPECT_TRUE(reminders->IsEnabled());
    EXPECT_TRUE(changed.empty());
    EXPECT_FALSE(Preferences::HasKey("Notification-default")) << "restoring writes nothing";

    settings->TurnOnGroup("default", true);
    EXPECT_TRUE(changed.empty()) << "the same state";
    EXPECT_FALSE(Preferences::HasKey("Notification-default"));
    // The first real change runs the full chain: the group and its templates go off, StateChanged
    // is raised, 0 is stored under "Notification-default", and GroupChanged adds one id to the
    // list.
    settings->TurnOnGroup("default", false);
    EXPECT_EQ(changed, std::vector<std::string>{"default"});
    EXPECT_EQ(Preferences::GetInt("Notification-default", -1), 0);
    EXPECT_FALSE(reminders->GetNotification("comeBack")->IsEnabled());

    // The stored 0 matches the state in memory, so this restores without any event. The toggle
    // that follows then adds exactly one entry, for two in all; had the first listeners remained,
    // there would be three.
    settings->Initialize();  // a second initialization follows each group once
    EXPECT_TRUE(settings->ToggleGroup("default"));
    EXPECT_EQ(changed, (std::vector<std::string>{"default", "default"}));
    EXPECT_EQ(Preferences::GetInt("Notification-default", -1), 1);

    // Called before the log capture is made, so the single error counted below belongs to
    // ToggleGroup.
    settings->TurnOnGroup("nothing", false);
    testkit::LogCapture log;
    EXPECT_FALSE(settings->ToggleGroup("nothing"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // "default" is already on after the toggle, so only "events" changes here, and its stored
    // value goes from 0 to 1.
    settings->TurnOnAllGroups(true);
    EXPECT_TRUE(events->IsEnabled());
    EXPECT_EQ(Preferences::GetInt("Notification-events", -1), 1);
}

// ---- the controller over the game-notifications manager ----

// The controller and its manager on one object, with the controller's extra fields; then its first frame.
struct ControllerTest : NotificationsTest {
    // The extra fields are pasted as raw JSON right after the manager's reference, so a non-empty
    // text has to begin with a comma.
    MobileNotificationsController* Load(const std::string& fields = "") {
        world.AddAsset("Scenes/Controller", R"({"objects": [{"name": "MobileNotifications", "components": [
            {"type": "GameNotificationsManager"},
            {"type": "MobileNotificationsController", "_notificationsManager": ".")" + fields + "}]}]}");
        // An EXPECT, because the ASSERT macros return without a value and so cannot be used in a
        // function that returns a pointer.
        EXPECT_TRUE(SceneManager::LoadSceneNow("Controller").IsValid());
        world.Step();
        return MobileNotificationsController::Instance();
    }
};

TEST_F(ControllerTest, TheControllerSetsUpOneChannelClearsTheTrayAndAsksForThePermission) {
    // Due at the current moment and delivered at once, this leaves something in the tray before
    // the controller starts. With an empty tray, the later check that it was cleared would pass
    // without proving anything.
    Notifications::Schedule({.title = "shown before", .fireTime = StartUtc(), .fireTimeIsUtc = true});
    Notifications::DeliverDue();
    ASSERT_EQ(Notifications::Displayed().size(), 1u);
    Load();
    ASSERT_EQ(Notifications::Channels().size(), 1u);
    EXPECT_EQ(Notifications::Channels()[0].id, "game_channel0");
    EXPECT_EQ(Notifications::Channels()[0].name, "Default Game Channel");
    EXPECT_EQ(Notifications::Channels()[0].description, "Game Notifications");
    EXPECT_TRUE(Notifications::Displayed().empty());
    EXPECT_EQ(Notifications::Permission(), platform::device::NotificationPermission::Pending);

    auto* controller = MobileNotificationsController::Instance();
    // An instance made by default has a name ending in "-Runtime", so this name tells that
    // Instance returned the component loaded from the scene.
    EXPECT_EQ(controller->gameObject()->Name(), "MobileNotifications") << "the scene's, kept";
    // The two calls take opposite choices for the channel, the badge and rescheduling, so a value
    // that was fixed or dropped on the way would show up in one of them.
    controller->ScheduleNotification("Hello", "Body", StartUtc() + TimeSpan::FromHours(1), 4, true, "", "small", "large");
    controller->ScheduleNotification("Elsewhere", "Body", StartUtc() + TimeSpan::FromHours(2), std::nullopt, false, "news", "", "");
    const auto scheduled = Notifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].notification.channelId, "game_channel0") << "a blank channel is the controller's";
    // The controller passes universal time through unchanged, here 10:00, and marks it as such,
    // whereas the locator's tool converts to the device's local time.
    EXPECT_EQ(scheduled[0].notification.fireTime, StartUtc() + TimeSpan::FromHours(1));
    EXPECT_TRUE(scheduled[0].notification.fireTimeIsUtc);
    EXPECT_EQ(scheduled[0].notification.badgeNumber, 4);
    EXPECT_EQ(scheduled[0].notification.smallIcon, "small");
    EXPECT_EQ(scheduled[0].notification.largeIcon, "large");
    EXPECT_TRUE(scheduled[0].reschedule);
    EXPECT_EQ(scheduled[1].notification.channelId, "news");
    EXPECT_EQ(scheduled[1].notification.badgeNumber, std::nullopt);
    EXPECT_FALSE(scheduled[1].reschedule);
}

TEST_F(ControllerTest, BlankChannelSettingsFallBackToTheApplicationsIdentifierAndProductName) {
    // Both values are set before the scene is loaded, because the controller builds its channel
    // while it starts.
    platform::device::DeviceInfo::SetApplicationIdentifier("com.fennmoor.nookhaven");
    platform::device::DeviceInfo::SetProductName("Nookhaven");
    // The name is a single space, not empty, so white space has to count as blank too. The id
    // falls back to the application's identifier, the name and the description to the product
    // name.
    Load(R"(, "_notificationChannelId": "", "_notificationChannelName": " ", "_notificationChannelDescription": "")");
    ASSERT_EQ(Notifications::Channels().size(), 1u);
    EXPECT_EQ(Notifications::Channels()[0].id, "com.fennmoor.nookhaven");
    EXPECT_EQ(Notifications::Channels()[0].name, "Nookhaven");
    EXPECT_EQ(Notifications::Channels()[0].description, "Nookhaven");
    MobileNotificationsController::Instance()->ScheduleNotification("T", "B", StartUtc() + TimeSpan::FromHours(1), std::nullopt,
                                                                    false, "", "", "");
    ASSERT_EQ(Notifications::Scheduled().size(), 1u);
    EXPECT_EQ(Notifications::Scheduled()[0].notification.channelId, "com.fennmoor.nookhaven");
}

TEST_F(ControllerTest, ComingBackWithdrawsTheManagersPendingNotificationsAndClearsTheTrayOnly) {
    Load();
    auto* controller = MobileNotificationsController::Instance();
    // The tool schedules nothing without a stored age, and the daily notification is what this
    // test needs to see survive.
    Preferences::SetInt("PlayerAge", 36);
    NotificationManager::ECreateNotification(StartUtc() + kZone + TimeSpan::FromHours(5), "daily", "Daily", "daily_notify", "");
    controller->ScheduleNotification("Soon", "B", StartUtc() + TimeSpan::FromMinutes(1), std::nullopt, false, "", "", "");
    controller->ScheduleNotification("Later", "B", StartUtc() + TimeSpan::FromDays(1), std::nullopt, false, "", "", "");
    // Two minutes on, "Soon" at one minute is due, while "Later" at one day and the daily one at
    // five hours still wait. So one notification is delivered and two remain scheduled.
    world.clock().SetUtc(StartUtc() + TimeSpan::FromMinutes(2));
    ASSERT_EQ(Notifications::DeliverDue(), 1u);

    controller->SetApplicationFocus(false);
    EXPECT_EQ(Notifications::Scheduled().size(), 2u) << "losing focus changes nothing";
    EXPECT_EQ(Notifications::Displayed().size(), 1u);
    // Regaining focus withdraws "Later", which went through the manager, but leaves "Daily", which
    // the tool scheduled on the device directly.
    controller->SetApplicationFocus(true);
    ASSERT_EQ(Notifications::Scheduled().size(), 1u) << "the tool's own daily notification stays";
    EXPECT_EQ(Notifications::Scheduled()[0].notification.title, "Daily");
    EXPECT_TRUE(Notifications::Displayed().empty());
    EXPECT_TRUE(controller->NotificationsManager()->PendingNotifications().empty());
}

TEST_F(ControllerTest, AControllerWithoutAManagerSaysSoAndSchedulesNothing) {
    // The capture has to exist before the first call to Instance, since that call creates the
    // controller and with it the complaint about the missing manager.
    testkit::LogCapture log;
    auto* controller = MobileNotificationsController::Instance();  // made by default: no manager
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->gameObject()->Name(), "MobileNotificationsController-Runtime");
    EXPECT_TRUE(log.ContainsSubstring("has no notifications manager; it sets up no channel"));
    controller->ScheduleNotification("T", "B", StartUtc() + TimeSpan::FromHours(1), std::nullopt, false, "", "", "");
    // Focus and a frame are run as well, because both would normally reach the manager; neither
    // may fail or set up a channel here.
    controller->SetApplicationFocus(true);
    world.Step();
    EXPECT_TRUE(Notifications::Scheduled().empty());
    EXPECT_TRUE(Notifications::Channels().empty());
    EXPECT_TRUE(log.ContainsSubstring("it schedules nothing"));
}

TEST_F(ControllerTest, TheTestNotificationComesInTenSecondsAndEachCallAddsAnExpiryLine) {
    Load();
    auto* controller = MobileNotificationsController::Instance();
    // Called twice on purpose: each call adds its own expiry handler, so the one expiry simulated
    // below has to log two lines.
    controller->ScheduleTest();
    controller->ScheduleTest();
    const auto scheduled = Notifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].notification.title, "Lol");
    EXPECT_EQ(scheduled[0].notification.text, "You're about to see a notification");
    EXPECT_EQ(scheduled[0].notification.fireTime, StartUtc() + TimeSpan::FromSeconds(10));
    EXPECT_EQ(scheduled[0].notification.channelId, "game_channel0");

    testkit::LogCapture log;
    ASSERT_TRUE(Notifications::SimulateExpired(scheduled[0].id));
    EXPECT_EQ(log.Lines(LogLevel::Error), (std::vector<std::string>(2, "Notification expiredLol")))
        << "one line for every call so far";
    // The two lines above would otherwise still be counted by the last check, which expects none.
    log.Clear();
    // Scheduled on the device without the manager, so its expiry must not reach the handlers that
    // ScheduleTest added.
    const int other = Notifications::Schedule({.title = "not the manager's", .fireTime = StartUtc()});
    ASSERT_TRUE(Notifications::SimulateExpired(other));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
