/*
 * Drives FirebaseManager in a simulated world, with scripted backend services in place of real
 * ones, and checks what reaches them, the preferences and the log. A test typically creates a
 * manager, steps the world so that the dependency answer is handled on the main thread, then
 * raises events or simulates backend messages and steps again. The further steps matter, because
 * notifications from the backend are posted and act only when the main thread runs them. Clock and
 * player age are set by the tests themselves, which makes time stamps and the minor check
 * predictable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/save/SaveManager.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/Backend.h"
#include "platform/sdk/BackendAnalytics.h"
#include "platform/sdk/BackendDatabase.h"
#include "platform/sdk/BackendMessaging.h"
#include "platform/sdk/Callbacks.h"
#include "platform/sdk/EngineAnalytics.h"
#include "platform/system/MainThread.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/analytics/FirebaseManager.h"

using namespace platform;
using Brackenfold::CentrilizedManager::AnalyticsParameter;
using Brackenfold::CentrilizedManager::FirebaseManager;
using platform::sdk::BackendAnalytics;

namespace {

// The world is a member, so each test gets a fresh one and the manager's static queues and flags
// do not carry over from the test before.
struct FirebaseTest : ::testing::Test {
    testkit::World world;
    std::vector<std::string> Sent() { return BackendAnalytics::Get().EventNames(); }
    // The flags may be set after AddComponent because the manager reads them only when it handles
    // the dependency answer, which takes a later step of the world.
    FirebaseManager* Manager(bool messaging = false, bool database = false) {
        auto* m = GameObject::Create("Firebase")->AddComponent<FirebaseManager>();
        m->usesMessaging = messaging;
        m->usesDatabase = database;
        return m;
    }
    static std::string Param(const std::vector<sdk::EventParameter>& parameters, const std::string& name) {
        for (const auto& p : parameters)
            if (p.name == name) return p.ValueText();
        // A marker of its own keeps a missing parameter apart from one that is present but empty.
        return "<none>";
    }
};

TEST_F(FirebaseTest, EventsRaisedBeforeALateCheckFollowOnOpenAppWithTheirOwnCommonParameters) {
    // Delays the answer, which opens a gap in which events have to queue. It stays out during the
    // four steps below and arrives within the advance of six seconds.
    sdk::Backend::Get().ScriptDependencyStatus(sdk::DependencyStatus::Available, 5);
    testkit::LogCapture log;
    Manager();
    world.Step();
    world.clock().SetUtc(DateTime(2024, 3, 1, 10, 0, 0));
    Brackenfold::VuvodFramework::SaveManager::SetPersistentVariable<int>("System", "Level", 4);
    FirebaseManager::SendEvents("First", {{"n", 1}});
    // Clock and level both change between the two events, so a time stamp or level read at the
    // flush would show up as a wrong value in "First".
    world.clock().SetUtc(DateTime(2024, 3, 1, 10, 0, 2));
    Brackenfold::VuvodFramework::SaveManager::SetPersistentVariable<int>("System", "Level", 5);
    FirebaseManager::SendEvents("Second");
    FirebaseManager::SetUserProperty("Cohort", "B");
    world.Step(3);
    EXPECT_TRUE(Sent().empty()) << "the check has not answered yet";
    EXPECT_FALSE(FirebaseManager::analyticsInitialized);

    // Carries the world past the delayed answer; start-up, "OnOpenApp" and both flushes then
    // happen in one go.
    world.Advance(TimeSpan::FromSeconds(6));
    ASSERT_TRUE(FirebaseManager::analyticsInitialized);
    // "OnOpenApp" is raised last but has to come first, which holds only while the ready flag is
    // set before it is sent and the queue is flushed after it.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"OnOpenApp", "First", "Second"}));
    const auto events = BackendAnalytics::Get().Events();
    EXPECT_EQ(Param(events[1].parameters, "timeStamp"), DateTime(2024, 3, 1, 10, 0, 0).ToString("G"));
    EXPECT_EQ(Param(events[1].parameters, "Level"), "4");
    EXPECT_EQ(Param(events[1].parameters, "n"), "1");
    EXPECT_EQ(Param(events[2].parameters, "timeStamp"), DateTime(2024, 3, 1, 10, 0, 2).ToString("G"));
    EXPECT_EQ(Param(events[2].parameters, "Level"), "5");
    // Pins the position as well as the name: timeStamp, Level and userID take places 0 to 2, and
    // the event's own "n" follows at 3.
    EXPECT_EQ(events[1].parameters[2].name, "userID");
    // The queued property comes after the start-up's own properties.
    const auto properties = BackendAnalytics::Get().UserPropertiesSet();
    ASSERT_FALSE(properties.empty());
    EXPECT_EQ(properties.back(), (std::pair<std::string, std::string>("Cohort", "B")));
    EXPECT_TRUE(FirebaseManager::FIFOEvents.empty());
    EXPECT_TRUE(FirebaseManager::FIFOProperties.empty());

    // The log tells the start-up in order.
    const auto lines = log.Lines();
    // Finds the first line that begins with the given text, so the checks below compare positions
    // and need not know the parameters printed after it.
    auto at = [&](const std::string& start) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(start, 0) == 0) return static_cast<int>(i);
        return -1;
    };
    EXPECT_LT(at("Firebase Analitics Initialized"), at("Analytic: OnOpenApp Data: "));
    EXPECT_LT(at("Analytic: OnOpenApp Data: "), at("Analytic: First Data: "));
    EXPECT_LT(at("Analytic: First Data: "), at("Analytic: Second Data: "));
    // This line is written after InitializeAnalytics returns, so it has to follow the flushed
    // events.
    EXPECT_LT(at("Analytic: Second Data: "), at("its ok: True"));

    FirebaseManager::SendEvents("Third");
    EXPECT_EQ(Sent().back(), "Third") << "sent at once once ready";
}

TEST_F(FirebaseTest, AMinorStartsNothingAndSendsNothing) {
    // An age of 12 makes the player a minor. It has to be stored before the manager starts, since
    // the check is made during the start.
    Preferences::SetInt("PlayerAge", 12);
    Manager(true, true);
    world.Step(3);
    // Messaging and database are switched on for this manager, so an empty call list shows that
    // the start-up stopped before the dependency check and not merely that the services were off.
    EXPECT_TRUE(sdk::Backend::Get().Calls().Names().empty());
    EXPECT_TRUE(sdk::EngineAnalytics::Get().CustomEvents().empty()) << "no \"AppStart\" for a minor";
    FirebaseManager::SendEvents("Anything");
    FirebaseManager::SetUserProperty("P", "v");
    // The event and the property have to be dropped and not queued; otherwise a later flush could
    // still send them.
    EXPECT_TRUE(FirebaseManager::FIFOEvents.empty());
    EXPECT_TRUE(FirebaseManager::FIFOProperties.empty());
    EXPECT_FALSE(FirebaseManager::IsEnabled());
    EXPECT_FALSE(FirebaseManager::messagingInitialized || FirebaseManager::databaseInitialized);
}

TEST_F(FirebaseTest, AFailedCheckLogsItsLineAndEventsQueueForTheRun) {
    sdk::Backend::Get().ScriptDependencyStatus(sdk::DependencyStatus::UnavailableMissing);
    testkit::LogCapture log;
    Manager();
    world.Step(3);
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
    FirebaseManager::SendEvents("Later");
    world.Advance(TimeSpan::FromSeconds(30));
    FirebaseManager::SendEvents("Much later");
    // Both events stay queued even after thirty seconds: a failed check is not repeated, and
    // nothing else empties the queue.
    EXPECT_EQ(FirebaseManager::FIFOEvents.size(), 2u);
    EXPECT_TRUE(Sent().empty());
    // "AppStart" is sent from Start to the engine's analytics, before the backend's answer, and so
    // does not depend on it.
    EXPECT_EQ(sdk::EngineAnalytics::Get().CustomEvents(), std::vector<std::string>{"AppStart"});
}

TEST_F(FirebaseTest, TheTimeZonePropertyIsTheBaseOffset) {
    for (auto [hours, text] : {std::pair{1, "01:00:00"}, std::pair{-5, "-05:00:00"}}) {
        // Each round builds a world of its own, so the second start-up begins with cleared state
        // and sets its properties anew.
        testkit::World zoned;
        zoned.clock().SetLocalOffset(TimeSpan::FromHours(hours));
        GameObject::Create("Firebase")->AddComponent<FirebaseManager>();
        zoned.Step(3);
        // The sign is written for a negative offset only: one hour gives "01:00:00" and minus five
        // gives "-05:00:00".
        EXPECT_EQ(BackendAnalytics::Get().UserProperty("userTimeZone"), std::optional<std::string>(text));
        EXPECT_EQ(BackendAnalytics::Get().UserProperty(BackendAnalytics::UserPropertySignUpMethod), std::optional<std::string>("Google"));
        // The thirty minutes given at start-up, 30 * 60, counted in seconds.
        EXPECT_EQ(BackendAnalytics::Get().SessionTimeoutSeconds(), 1800);
    }
}

TEST_F(FirebaseTest, FocusReportsTheUnfinishedTutorial) {
    auto* manager = Manager();
    world.Step(3);
    manager->OnApplicationFocus(false);
    manager->OnApplicationQuit();
    // Losing focus and quitting both ran, yet with no finished block neither an event nor a
    // preference may result.
    EXPECT_EQ(Sent(), std::vector<std::string>{"OnOpenApp"}) << "no tutorial block has finished";
    EXPECT_FALSE(Preferences::HasKey("tutorialTracking"));

    Brackenfold::TutorialBlock block;
    block.order = 3;
    Brackenfold::TutorialManager::UpdateLastFinishedBlock(&block);
    world.clock().SetUtc(DateTime(2024, 6, 1, 8, 30, 0));
    // Losing focus sends "FTUE" for the unfinished tutorial and gaining it sends "OnFocusApp",
    // which gives the order expected below.
    manager->OnApplicationFocus(false);
    manager->OnApplicationFocus(true);
    // The tutorial manager was given the address of a local variable, so it is cleared before the
    // block goes out of scope.
    Brackenfold::TutorialManager::UpdateLastFinishedBlock(nullptr);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"OnOpenApp", "FTUE", "OnFocusApp"}));
    const auto ftue = BackendAnalytics::Get().Events()[1].parameters;
    // Three common parameters come first, then "complete" at index 3 and "stepTutorial" at index
    // 4.
    ASSERT_EQ(ftue.size(), 5u);
    EXPECT_EQ(ftue[3], (sdk::EventParameter{"complete", std::string("false")}));
    EXPECT_EQ(ftue[4], (sdk::EventParameter{"stepTutorial", int64_t{3}}));
    EXPECT_EQ(Preferences::GetString("tutorialTracking"), "true");
    // The world is not stepped after the clock was set, so the current time still equals the one
    // stored when focus was lost.
    EXPECT_EQ(Preferences::GetString("ApplicationQuitPause"), DateTime::Now().ToString());
}

TEST_F(FirebaseTest, TheRollingLogDropsItsOldestLines) {
    auto* manager = Manager();
    const std::string line(1000, 'x');
    // Each line is one digit, 1000 letters and a line break, 1002 characters in all, and the digit
    // tells which lines survive.
    for (int i = 0; i < 20; ++i) manager->DebugLog(std::to_string(i % 10) + line);
    EXPECT_LE(manager->logText.size(), FirebaseManager::kMaxLogSize);
    EXPECT_EQ(manager->logText.size(), 16u * 1002u) << "whole lines only";
    EXPECT_EQ(manager->logText.substr(0, 2), "4x") << "the newest sixteen lines are kept";
    EXPECT_EQ(manager->logText.back(), '\n');
}

TEST_F(FirebaseTest, TheDatabaseGroupSetsChangedPreferencesButNeverTheSystemsOwn) {
    device::DeviceInfo::SetUniqueIdentifier("device-1");
    // An adult's age lets the start-up run, and it is also the value that the database tries to
    // replace with 3 further down.
    Preferences::SetInt("PlayerAge", 30);
    testkit::LogCapture log;
    Manager(false, true);
    world.Step(3);
    ASSERT_TRUE(FirebaseManager::databaseInitialized);
    auto& database = sdk::BackendDatabase::Get();
    EXPECT_EQ(database.ListenerCount(), 1u);

    // Taken before the database writes, so the later comparison holds whether or not a save is
    // present at this point.
    const std::string save = Preferences::GetString("CollectionN", "none");
    // Mixes one free key with two that the game keeps. "1" has to be stored although the other two
    // are refused, which shows that a refusal skips a key and not the group.
    database.SetValue("Users/device-1", R"({"Firebase": {"1": "1", "PlayerAge": "3", "CollectionN": "[]"}})");
    world.Step(3);
    EXPECT_EQ(Preferences::GetString("1"), "1");
    EXPECT_EQ(Preferences::GetInt("PlayerAge"), 30) << "the gate's own key is refused";
    EXPECT_EQ(Preferences::GetString("CollectionN", "none"), save);
    EXPECT_TRUE(log.ContainsSubstring("\"PlayerAge\""));
    // Counts how often the property was set, not just its value, since a needless second setting
    // to the same text would otherwise go unnoticed.
    auto countOf1 = [] {
        int n = 0;
        for (const auto& [name, value] : BackendAnalytics::Get().UserPropertiesSet()) n += name == "1" ? 1 : 0;
        return n;
    };
    EXPECT_EQ(countOf1(), 1);

    // The same value again changes nothing; another group has no effect; a node that is not groups of
    // texts is not applied.
    database.SetValue("Users/device-1", R"({"IronSource": {"x": "y"}, "Firebase": {"1": "1"}})");
    // The 2 is a number and not a text, so the whole node is refused and the stored "1" stays.
    database.SetValue("Users/device-1", R"({"Firebase": {"1": 2}})");
    world.Step(3);
    EXPECT_EQ(countOf1(), 1);
    EXPECT_FALSE(Preferences::HasKey("x"));
    EXPECT_EQ(Preferences::GetString("1"), "1");
    EXPECT_TRUE(log.ContainsSubstring("not an object of groups of texts"));

    // A listener error arrives in place of a value; its text is logged as it is and no preference
    // is written.
    database.SimulateError("Users/device-1", "permission denied");
    world.Step(3);
    EXPECT_TRUE(log.Contains("permission denied"));
}

// The redeemer is a plain function pointer and cannot carry captured state, so the calls are
// recorded in a static list, which the test clears before use.
struct Redeemed {
    static inline std::vector<std::pair<std::string, std::optional<std::string>>> calls;
    static void Record(const std::string& json, const std::optional<std::string>& counter) { calls.emplace_back(json, counter); }
};

TEST_F(FirebaseTest, PushedCheatsAreHandedOnWithTheirCounter) {
    Redeemed::calls.clear();
    FirebaseManager::InstallCheatsRedeemer(&Redeemed::Record);
    Manager(true);
    world.Step(3);
    ASSERT_TRUE(FirebaseManager::messagingInitialized);
    auto& messaging = sdk::BackendMessaging::Get();
    EXPECT_EQ(messaging.SubscribedTopics(), std::vector<std::string>{"TestTopic"});

    messaging.SimulateMessage({.data = {{"cheats", "[1]"}}});
    // "cheats" stands before "cheatCounter" here, so the counter reaches the call only if it is
    // looked up before the cheats are handed on.
    messaging.SimulateMessage({.data = {{"cheats", "[2]"}, {"cheatCounter", "7"}}});
    messaging.SimulateMessage({.from = "sender", .notification = sdk::PushMessage::Notification{"t", "b", std::nullopt}});
    // The messages were only posted so far; the redeemer runs when the next step works through the
    // main thread's queue.
    EXPECT_TRUE(Redeemed::calls.empty());
    world.Step(3);
    // Takes the recorder out again, so that messages in later tests do not end up in its list.
    FirebaseManager::InstallCheatsRedeemer(nullptr);
    // Two calls for three messages: the third has a notification but no data, and so nothing to
    // redeem.
    const decltype(Redeemed::calls) expected = {{"[1]", std::nullopt}, {"[2]", std::string("7")}};
    EXPECT_EQ(Redeemed::calls, expected);
}

TEST_F(FirebaseTest, ThePushTokenIsKeptWholeAndLoggedByItsStartOnly) {
    const std::string token = "abcdefghijklmnopqrstuvwxyz0123456789";
    testkit::LogCapture log;
    Manager(true);
    world.Step(3);
    // Arrives before the five-second wait of the manager's own token request is over, and so stops
    // that request.
    sdk::BackendMessaging::Get().SimulateTokenReceived(token);
    world.Step(3);
    EXPECT_EQ(FirebaseManager::tokenCM, token);
    EXPECT_TRUE(log.Contains("Received Registration Token: abcdef..."));

    // The re-request was stopped by the notification; asked for, the token comes from the backend.
    sdk::BackendMessaging::Get().SetToken(token + "-new");
    // Six seconds outlast the five-second wait, so a request that was still running would have
    // logged "GetCMToken" by now.
    world.Advance(TimeSpan::FromSeconds(6));
    EXPECT_FALSE(log.Contains("GetCMToken"));
    // Asks directly, which shows that stopping the delayed request does not block a later one.
    FirebaseManager::Instance()->GetCMToken(false);
    world.Step(3);
    EXPECT_EQ(FirebaseManager::tokenCM, token + "-new");
    EXPECT_TRUE(log.Contains("Firebase Cloud Messaging token generated: abcdef..."));
    // "ghijkl" are the letters right after the six that may be shown, so finding them in a line
    // would mean that more of the token was logged.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("ghijkl"), std::string::npos) << line;
}

}  // namespace

namespace {

TEST_F(FirebaseTest, SignInErrorsGetTheirMessagesAndNotifications) {
    using Brackenfold::CentrilizedManager::FirebaseErrorHandler;
    using sdk::AuthError;
    auto* manager = Manager();
    world.Step(3);
    FirebaseErrorHandler* handler = manager->GetFirebaseErrorHandler();
    ASSERT_NE(handler, nullptr);
    int failedMessages = 0, cancels = 0, failures = 0, secondLogins = 0;
    std::vector<std::string> deleted;
    // Counts a notification only when its sender is the handler itself, so the count checks the
    // argument too.
    manager->OnFailedMSG.Subscribe([&](const void* sender) { failedMessages += sender == handler; });
    manager->AuthOnSignInCancel.Subscribe([&](const void*) { ++cancels; });
    manager->AuthOnSignInFailure.Subscribe([&](const void*) { ++failures; });
    FirebaseErrorHandler::OnSecondLogin.Subscribe([&] { ++secondLogins; });
    FirebaseErrorHandler::OnDeleteError.Subscribe([&](const std::string& name) { deleted.push_back(name); });

    std::string msg = "before";
    // A listed error: the message has to be both handed back through the argument and kept in
    // errorMessage.
    handler->FirebaseErrorMSG(AuthError::AccountExistsWithDifferentCredentials, msg);
    EXPECT_EQ(msg, "PENDING LOCALIZATION: Ya existe la cuenta con credenciales diferentes");
    EXPECT_EQ(FirebaseErrorHandler::errorMessage, msg);
    msg = "kept";
    // 99 matches no listed error. The text set just before has to survive, and "CloudException"
    // has to be sent in its place.
    handler->FirebaseErrorMSG(static_cast<AuthError>(99), msg);
    EXPECT_EQ(msg, "kept") << "an unlisted code leaves the message";
    ASSERT_FALSE(Sent().empty());
    EXPECT_EQ(Sent().back(), "CloudException");
    // The listed and the unlisted error each raise the failed-message and the delete-error
    // notification, hence two of both.
    EXPECT_EQ(failedMessages, 2);
    EXPECT_EQ(deleted.size(), 2u);

    // The three outcomes follow one another, canceled, failed and completed, and each has to raise
    // its own notification exactly once. The last one goes through the overload for a plain task
    // result.
    sdk::AuthResult cancelled{TaskStatus::Canceled, {}, AuthError::Cancelled, "canceled"};
    handler->HandleServerCommunicationErrors(cancelled, "SignIn", msg);
    sdk::AuthResult failed{TaskStatus::Faulted, {}, AuthError::WrongPassword, "wrong"};
    handler->HandleServerCommunicationErrors(failed, "SignIn", msg);
    handler->HandleServerCommunicationErrors(TaskResult<bool>::Success(true), "Delete", msg);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(secondLogins, 1);
}

}  // namespace
