// The reminders the game leaves at a pause: three to come back and one for the fullest tip jar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/products/ProductTestSupport.h"
#include "economy/products/UnlockData.h"
#include "economy/tips/TipsCalculator.h"
#include "economy/tips/TipsCounter.h"
#include "economy/zones/ZoneData.h"
#include "platform/device/Notifications.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "services/notifications/NotificationsSettings.h"

using namespace platform;
using namespace Fennmoor::Nookhaven;
using Brackenfold::VuvodFramework::SaveManager;
using platform::device::Notifications;
using platform::device::ScheduledNotification;

namespace {

// These ids tie the content to the scene: the constructor declares the records and variables under
// them, and Load writes the variable ids into the counters and calculators.
const std::string kDeskRecord = producttest::Id('f', 1);
const std::string kCafeRecord = producttest::Id('f', 2);
const std::string kDeskTips = producttest::Id('d', 1);
const std::string kCafeTips = producttest::Id('d', 2);
const std::string kDeskTick = producttest::Id('d', 3);
const std::string kCafeTick = producttest::Id('d', 4);
// The pause: 10:00 universal time, 15:30 on the device. (A function: a date made during static
// initialization may be made before the calendar's own constants.)
DateTime PauseTime() { return DateTime(2026, 3, 1, 10, 0, 0); }

// Two tip jars, each fed by its own calculator: the desk of zone 0 (2 tips a minute, holds 100) and the café
// counter of zone 1 (1 a minute, holds 100; a vault skin that earns nothing holds ten million more). The
// scene holds the controller over the game-notifications manager and the reminders over both jars.
struct ScheduleTest : ::testing::Test {
    testkit::World world;
    ScheduleTest() {
        producttest::Content()
            .Inventory("Zone00_Desk", {"Desk1", "Slot"})
            .Inventory("Zone01_Cafe", {"Cafe1", "Vault", "Slot"})
            .Record(kDeskRecord, "FurnitureCurrentSkin", "Zone00_Desk")
            .Record(kCafeRecord, "FurnitureCurrentSkin", "Zone01_Cafe")
            .Variable(kDeskTips, "ReceptionCounter", "Tips", 5, "0")
            .Variable(kCafeTips, "CafeCounter", "Tips", 5, "0")
            .Variable(kDeskTick, "DeskTick", "Tips", 4, "0001-01-01 00:00:00")
            .Variable(kCafeTick, "CafeTick", "Tips", 4, "0001-01-01 00:00:00")
            .Wallets()
            .Install(world);
        // The numbers are tips a minute and storage. Vault adds room but no income, so owning it
        // lengthens the time to fill without changing the rate.
        Skin("Desk1", 2, 100);
        Skin("Cafe1", 1, 100);
        Skin("Vault", 0, 10'000'000);
        Slot("ReceptionCounter", kDeskRecord, "Zone00_Desk", {"Desk1"});
        Slot("CafeCounter", kCafeRecord, "Zone01_Cafe", {"Cafe1", "Vault"});
        Zone("Zone00", "ReceptionCounter");
        Zone("Zone01", "CafeCounter");
        world.clock().SetUtc(PauseTime());
        // 330 minutes is 5 hours 30, so a reminder put in local time by mistake would read 15:30
        // instead of 10:00 and fail the comparisons.
        world.clock().SetLocalOffset(TimeSpan::FromMinutes(330));
        // The tests compare translated titles and bodies, and TipsReminders picks its entries by
        // the English title, so the language must be fixed.
        Preferences::SetString("Lexmere.SelectedLanguage", "en");
        SaveManager::Initialize();
        Resources::Load<ZoneData>("Zones/Zone00")->Initialize();
        Resources::Load<ZoneData>("Zones/Zone01")->Initialize();
    }
    void Skin(const std::string& name, double tips, double storage) { producttest::AddSkinAsset(world, name, tips, storage); }
    void Slot(const std::string& name, const std::string& record, const std::string& inventory, const std::vector<std::string>& skins) {
        producttest::AddSlotAsset(world, name, record, inventory, skins);
    }
    void Zone(const std::string& zone, const std::string& furniture) {
        // The zone reaches its furniture through a catalog of the same name. For Zone00 the
        // catalog text ends in "_products":["Furniture/ReceptionCounter"]}.
        world.AddAsset("Catalogs/" + zone, R"({"type":"ProductsCatalogData","_products":["Furniture/)" + furniture + "\"]}");
        world.AddAsset("Zones/" + zone, R"({"type":"ZoneData","_furnitureCatalog":"Catalogs/)" + zone + "\"}");
    }
    // Shows the slot's first skin, which owns it: the jar earns its tips and holds its storage.
    static void Dress(const std::string& slot) {
        // For the café the first skin is Cafe1, so Vault stays unowned and the jar holds 100 until
        // a test unlocks it.
        FurnitureData* furniture = Resources::Load<FurnitureData>("Furniture/" + slot);
        furniture->SetCurrentSkin(furniture->Skins()[0]);
    }
    static void SetTips(const std::string& variable, double tips) { SaveManager::SetPersistentVariable(variable, tips); }

    // The inn with the watched jars in the order given, then its first frame (the calculators tick once).
    void Load(const std::string& counters = R"("Furniture/ReceptionCounter", "Furniture/CafeCounter")",
              const std::string& settings = "Notifications/NotificationsSettings") {
        // The scene text is written anew on each call, which lets one test load the inn again with
        // other jars or settings. Each calculator finds its counter by object name, and the "."
        // makes the controller use the manager on its own object.
        world.AddAsset("Scenes/Inn", R"({"objects": [
          {"name": "Desk", "components": [{"type": "TipsCounter", "_tipsCounterVar": ")" + kDeskTips +
                                             R"(", "_counter": "Furniture/ReceptionCounter"}]},
          {"name": "Cafe", "components": [{"type": "TipsCounter", "_tipsCounterVar": ")" + kCafeTips +
                                             R"(", "_counter": "Furniture/CafeCounter"}]},
          {"name": "DeskTips", "components": [{"type": "TipsCalculator", "_lastTimeUpdatedVar": ")" + kDeskTick +
                                             R"(", "_zones": ["Zones/Zone00"], "_counters": ["Desk"]}]},
          {"name": "CafeTips", "components": [{"type": "TipsCalculator", "_lastTimeUpdatedVar": ")" + kCafeTick +
                                             R"(", "_zones": ["Zones/Zone01"], "_counters": ["Cafe"]}]},
          {"name": "MobileNotifications", "components": [{"type": "GameNotificationsManager"},
            {"type": "MobileNotificationsController", "_notificationsManager": "."}]},
          {"name": "GameNotifications", "components": [{"type": "WWellMobileNotifications",
            "_notificationsSettings": ")" + settings + R"(", "_counters": [)" + counters + "]}]}]}");
        // A failed ASSERT here leaves only Load, not the calling test, which would go on and
        // report further failures.
        ASSERT_TRUE(SceneManager::LoadSceneNow("Inn").IsValid());
        // The expected delays rely on this frame leaving the stored tips as they were: 70 of 100
        // must still mean 30 free at the pause.
        world.Step();
    }
    void Pause(bool paused = true) { world.engine().SendApplicationPause(paused); }
    static std::vector<ScheduledNotification> TipsReminders() {
        std::vector<ScheduledNotification> out;
        // Come-back reminders share the list, so the title tells the two kinds apart.
        for (const auto& s : Notifications::Scheduled())
            if (s.notification.title == "The tip jar is full!") out.push_back(s);
        return out;
    }
    // Seconds from the pause to the one tips reminder.
    static double TipsDelay() {
        // EXPECT lets the function go on after a wrong count, so the empty case must be caught
        // before indexing. No expected delay is negative, so -1 fails the caller's comparison as
        // well.
        auto reminders = TipsReminders();
        EXPECT_EQ(reminders.size(), 1u);
        return reminders.empty() ? -1 : (reminders[0].notification.fireTime - PauseTime()).TotalSeconds();
    }
};

TEST_F(ScheduleTest, APauseLeavesThreeComeBackRemindersADayApartAndOneForTheFullestJar) {
    Dress("ReceptionCounter");
    Dress("CafeCounter");
    // Free room decides, not the time to fill: the desk has 30 free against the café's 10, so its
    // 15 minutes, 900 seconds, are expected rather than the café's 10 minutes.
    SetTips(kDeskTips, 70);  // 30 free at 2 a minute: full in 15 minutes
    SetTips(kCafeTips, 90);  // 10 free
    Load();
    // Started after the load, so the error count at the end covers the pause alone.
    testkit::LogCapture log;
    Pause();
    const auto scheduled = Notifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 4u);
    // The list is in scheduling order, come-back reminders first: 2, 3 and 4 March, each at 10:00.
    // The size check above must be an ASSERT, since the loop and the lines after it index up to 3.
    for (int day = 0; day < 3; ++day) {
        const auto& n = scheduled[day].notification;
        EXPECT_EQ(n.fireTime, DateTime(2026, 3, 2 + day, 10, 0, 0)) << "universal time, a day apart";
        EXPECT_TRUE(n.fireTimeIsUtc);
        EXPECT_EQ(n.title, "Your guests miss you!");
        EXPECT_EQ(n.text, "The inn is bustling: come back and welcome new guests.");
        EXPECT_EQ(n.channelId, "game_channel0");
        EXPECT_EQ(n.smallIcon, "notifications_box");
        EXPECT_EQ(n.badgeNumber, 1);
        EXPECT_TRUE(scheduled[day].reschedule);
    }
    EXPECT_EQ(scheduled[3].notification.title, "The tip jar is full!");
    EXPECT_EQ(TipsDelay(), 900);
    EXPECT_EQ(scheduled[3].notification.badgeNumber, std::nullopt);
    // The log line names the key of the body text, not its translation, followed by the fire time
    // of the first reminder.
    EXPECT_TRUE(log.Contains("Notification Scheduled: Notification_ComeBackBody " + DateTime(2026, 3, 2, 10, 0, 0).ToString()));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ScheduleTest, TheJarWithTheMostFreeRoomIsWatchedTheLaterOneOfATieAndAFullOneInThreeMinutes) {
    struct Case {
        const char* what;
        double deskTips, cafeTips;
        std::string counters;
        double delay;
    };
    const std::string deskFirst = R"("Furniture/ReceptionCounter", "Furniture/CafeCounter")";
    const std::string cafeFirst = R"("Furniture/CafeCounter", "Furniture/ReceptionCounter")";
    // Delays are free room over rate, in seconds: 50 / 2 is 25 minutes or 1500, 30 / 1 is 1800 and
    // 30 / 2 is 900. The tie cases swap only the order of the jars, so the different delay shows
    // which was chosen. With no room left the delay is 180 instead of 0, and a jar at 120 of 100
    // has a room of -20 and loses to the full one.
    const std::vector<Case> cases = {
        {"the desk has more room: 50 free at 2 a minute", 50, 90, deskFirst, 1500},
        {"a tie goes to the later jar: the café, 30 free at 1 a minute", 70, 70, deskFirst, 1800},
        {"a tie goes to the later jar: the desk, 30 free at 2 a minute", 70, 70, cafeFirst, 900},
        {"both full", 100, 100, deskFirst, 180},
        {"a jar above its capacity is never watched", 120, 100, deskFirst, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All the cases run in one world, so what an earlier one scheduled must be gone before
        // TipsDelay expects exactly one reminder.
        Notifications::Reset();
        Dress("ReceptionCounter");
        Dress("CafeCounter");
        // The tips are stored before the scene loads, so its counters start from the amounts of
        // this case.
        SetTips(kDeskTips, c.deskTips);
        SetTips(kCafeTips, c.cafeTips);
        Load(c.counters);
        Pause();
        EXPECT_EQ(TipsDelay(), c.delay);
        // Each case ends in the foreground, so the next pause again starts from a running game.
        Pause(false);
    }
}

TEST_F(ScheduleTest, AJarThatEarnsNothingGetsNoReminderAndOneThatFillsSlowlyIsRemindedWithinAMonth) {
    // With 100 free and a rate of 0 there is no moment at which the jar is full, so the reminder
    // is left out with a message that is not an error.
    Data::UnlockData("Zone01_Cafe", "Cafe1").SetUnlocked();  // owned but not shown: holds 100, earns nothing
    Load(R"("Furniture/CafeCounter")");
    {
        testkit::LogCapture log;
        Pause();
        EXPECT_TRUE(TipsReminders().empty());
        EXPECT_EQ(Notifications::Scheduled().size(), 3u) << "the come-back reminders still";
        EXPECT_TRUE(log.ContainsSubstring("earns nothing now"));
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
    Pause(false);
    EXPECT_TRUE(Notifications::Scheduled().empty()) << "the focus call came all the same: coming back withdrew them";

    Dress("CafeCounter");
    // The room is now 10,000,100 at 1 a minute, close to 6,944 days. The reminder is held to 30
    // days, or 2,592,000 seconds.
    Data::UnlockData("Zone01_Cafe", "Vault").SetUnlocked();  // ten million of room at 1 a minute
    // The scene is not loaded again here, so a frame runs between the change of skins and the
    // pause.
    world.Step();
    Pause();
    EXPECT_EQ(TipsDelay(), TimeSpan::FromDays(30).TotalSeconds());
}

TEST_F(ScheduleTest, WithoutAWatchedJarWithRoomThereIsNoTipsReminder) {
    struct Case {
        const char* what;
        std::string counters;
    };
    // No slot is dressed in this test, so the first case has a jar whose capacity is 0. The last
    // one writes an empty _counters list into the scene.
    const std::vector<Case> cases = {
        {"a jar with no capacity (nothing owned)", R"("Furniture/ReceptionCounter")"},
        {"a furniture without a jar in the scene", R"("Skins/Desk1")"},
        {"no furniture at all", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Notifications::Reset();
        Load(c.counters);
        testkit::LogCapture log;
        Pause();
        // The whole list is compared, so exactly one error line may appear, and a second message
        // would fail as well.
        EXPECT_EQ(log.Lines(LogLevel::Error), std::vector<std::string>{"Counter not found"});
        EXPECT_TRUE(TipsReminders().empty());
        EXPECT_EQ(Notifications::Scheduled().size(), 3u);
        Pause(false);
    }
}

TEST_F(ScheduleTest, ASwitchedOffGroupOrAMissingTemplateSkipsOnlyItsReminders) {
    Dress("ReceptionCounter");
    Load();
    // The switch is thrown on the loaded settings after the scene is up, so it has to be read at
    // the pause and not only at the load.
    Resources::Load<NotificationsSettings>("Notifications/NotificationsSettings")->TurnOnGroup("default", false);
    {
        testkit::LogCapture log;
        Pause();
        // Four lines: one for each of the three come-back reminders and one for the tip jar.
        EXPECT_EQ(log.Lines(LogLevel::Error), std::vector<std::string>(4, "Notification disabled"));
        EXPECT_TRUE(Notifications::Scheduled().empty());
    }
    Pause(false);

    // This group has the comeBack template alone, so the three reminders made from it still go out
    // and only the tip jar's lookup fails, once. Its text keys are absent on purpose, to show what
    // the player would see.
    world.AddAsset("Notifications/OnlyComeBack", R"({"type": "NotificationsSettings", "_notificationGroups": [
      {"_id": "default", "_notificationDatas": [{"_id": "comeBack", "_title": "Missing_Title", "_body": "Missing_Body"}]}]})");
    Load(R"("Furniture/ReceptionCounter")", "Notifications/OnlyComeBack");
    testkit::LogCapture log;
    Pause();
    EXPECT_EQ(log.Lines(LogLevel::Error), std::vector<std::string>{"Notification not found"});
    const auto scheduled = Notifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 3u);
    EXPECT_EQ(scheduled[0].notification.title, "[Missing_Title]") << "a key the texts lack shows in brackets";
    Pause(false);

    // The same capture goes on through the next load, so the earlier "Notification not found" is
    // cleared first.
    log.Clear();
    Load(R"("Furniture/ReceptionCounter")", "Notifications/Nowhere");  // no such settings
    Pause();
    const auto errors = log.Lines(LogLevel::Error);
    // Only the group errors are counted, since loading a scene whose settings do not exist may log
    // errors of its own. Again there is one for each of the four reminders.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Group not found default"), 4);
    EXPECT_TRUE(Notifications::Scheduled().empty());
}

TEST_F(ScheduleTest, ComingBackWithdrawsTheRemindersSoEachPauseLeavesOneSet) {
    Dress("ReceptionCounter");
    Load();
    Pause();
    // The empty jar needs 100 / 2 = 50 minutes and is due at 10:50, so at 11:00 it alone is
    // delivered; the first come-back reminder is due only the next day.
    world.clock().SetUtc(PauseTime() + TimeSpan::FromHours(1));
    ASSERT_EQ(Notifications::DeliverDue(), 1u) << "the jar filled while away (100 at 2 a minute)";
    Pause(false);
    // Coming back acts on both lists: the three reminders still pending are withdrawn and the
    // delivered one leaves the tray.
    EXPECT_TRUE(Notifications::Scheduled().empty());
    EXPECT_TRUE(Notifications::Displayed().empty()) << "the shown one is removed on coming back";
    Pause();
    // Four and not seven: the three come-back reminders of the first pause do not add to those of
    // the second.
    EXPECT_EQ(Notifications::Scheduled().size(), 4u);
}

// The game scene as authored: the controller, the reminders and the inn's reception jar.
TEST(GameSceneNotifications, ThePauseOfANewGameLeavesTheRemindersOfTheInn) {
    // This test has no fixture: the jar, its rate and the texts come from the authored scene and
    // assets, with only the clock set.
    testkit::World world;
    world.clock().SetUtc(PauseTime());
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/Game").IsValid());
    world.Step(2);
    testkit::LogCapture log;
    world.engine().SendApplicationPause(true);
    const auto scheduled = Notifications::Scheduled();
    std::vector<std::string> channels;
    for (const auto& s : scheduled) channels.push_back(s.notification.channelId);
    // The expected list takes its length from the actual one, so this checks the channels alone
    // and would pass on an empty list. The count is asserted below, after the error check has had
    // its chance to show a logged reason.
    EXPECT_EQ(channels, std::vector<std::string>(scheduled.size(), "game_channel0"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << (log.Lines(LogLevel::Error).empty() ? "" : log.Lines(LogLevel::Error)[0]);
    ASSERT_EQ(scheduled.size(), 4u);
    EXPECT_EQ(scheduled[0].notification.fireTime, PauseTime() + TimeSpan::FromDays(1));
    EXPECT_EQ(scheduled[3].notification.title, "The tip jar is full!") << "the reception's jar is watched";
    // The delay depends on the authored tips and storage, so only its direction is checked, not a
    // number.
    EXPECT_GT(scheduled[3].notification.fireTime, PauseTime());

    world.engine().SendApplicationPause(false);
    // A frame runs between the resume and the second pause, as it would in play.
    world.Step();
    world.engine().SendApplicationPause(true);
    EXPECT_EQ(Notifications::Scheduled().size(), 4u) << "one set pending after a pause, a resume and a pause";
}

}  // namespace
