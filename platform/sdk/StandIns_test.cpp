#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/sdk/AdsMediation.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Backend.h"
#include "platform/sdk/BackendAuth.h"
#include "platform/sdk/BackendDatabase.h"
#include "platform/sdk/BackendMessaging.h"
#include "platform/sdk/BackendRemoteConfig.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/sdk/Offerwall.h"
#include "platform/system/MainThread.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace platform::sdk;

namespace {
// What game code does with a worker-thread callback: note where it arrived and hand it to the main thread.
struct HandOff {
    // Atomic because the callback writes it on a worker thread and the test reads it on its own.
    std::atomic<bool> arrivedOffMain{false};
    // Changed only by actions run through MainThread, so it needs no lock.
    std::vector<std::string> onMain;
    // Only builds the function; the caller runs it, as in Post("checked")(). It captures this, so
    // the HandOff must outlive both the callback and the action it posts.
    std::function<void()> Post(std::string what) {
        return [this, what] {
            arrivedOffMain = !MainThread::IsMainThread();
            MainThread::Post([this, what] { onMain.push_back(what); });
        };
    }
};
}  // namespace

TEST(Callbacks, WorkerCallbacksArriveOffTheMainThreadAndReachItThroughTheDispatcher) {
    testkit::World world;
    HandOff handOff;
    // The delay of 1.0 lies between the two steps below: 0.5 is too early, and 0.5 + 0.6 = 1.1 is
    // past it.
    Backend::Get().ScriptDependencyStatus(DependencyStatus::UnavailableMissing, 1.0);
    // Starts with a value other than the scripted one, so the later check proves that the callback
    // ran.
    DependencyStatus got = DependencyStatus::Available;
    Backend::Get().CheckAndFixDependencies([&](DependencyStatus s) {
        got = s;
        handOff.Post("checked")();
    });
    world.StepSeconds(0.5);
    EXPECT_TRUE(handOff.onMain.empty());
    // Stops the test here if the queue is empty, since the next line reads element 0.
    ASSERT_EQ(Callbacks::PendingCount(), 1u);
    EXPECT_EQ(Callbacks::PendingCallbacks()[0].name, "Backend.DependencyCheck");
    world.StepSeconds(0.6);  // the delay ends; delivered before Update, drained at the end of the frame
    EXPECT_TRUE(handOff.arrivedOffMain);
    EXPECT_EQ(got, DependencyStatus::UnavailableMissing);
    EXPECT_EQ(handOff.onMain, std::vector<std::string>{"checked"});
    EXPECT_EQ(DependencyStatusName(got), "UnavailableMissing");
}

TEST(Callbacks, DeliverAllIgnoresDelaysAndKeepsOrder) {
    testkit::World world;
    std::vector<int> order;
    // The delay of 50 holds this one back from DeliverDue although it was enqueued first.
    Callbacks::Enqueue("T.a", CallbackThread::Main, [&] { order.push_back(1); }, 50);
    Callbacks::Enqueue("T.b", CallbackThread::Worker, [&] { order.push_back(2); });
    Callbacks::Enqueue("T.c", CallbackThread::Main, [&] {
        order.push_back(3);
        // Enqueued while a delivery is running. It must not join that delivery, or DeliverDue
        // would return 3 instead of 2.
        Callbacks::Enqueue("T.d", CallbackThread::Main, [&] { order.push_back(4); });
    });
    EXPECT_EQ(Callbacks::DeliverDue(), 2u);  // b and c; d waits for the next delivery, a for its time
    EXPECT_EQ(order, (std::vector<int>{2, 3}));
    // Delivers a and d. Order of enqueueing decides, not the delay, so a (1) comes before d (4)
    // even though d was already due.
    EXPECT_EQ(Callbacks::DeliverAll(), 2u);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1, 4}));
}

TEST(Callbacks, ANewWorldForgetsCallsScriptsAndPendingCallbacks) {
    {
        // The first world leaves behind a recorded call, metadata, a scripted failure and a
        // pending callback. The second must find none of them.
        testkit::World world;
        AdsMediation::Get().SetMetaData("k", "v");
        AdsMediation::Get().Answers().Queue("Init", Answer::Failure(1, "x"));
        BackendMessaging::Get().SimulateTokenReceived("t");
    }
    testkit::World world;
    EXPECT_EQ(AdsMediation::Get().Calls().Calls().size(), 0u);
    EXPECT_TRUE(AdsMediation::Get().MetaData().empty());
    EXPECT_EQ(Callbacks::PendingCount(), 0u);
    // Had the queued failure survived, it would be taken here; an empty script answers with
    // success.
    EXPECT_TRUE(AdsMediation::Get().Answers().Next("Init").success);
}

TEST(Backend, MessagingAnswersTopicsAndMessagesOnAWorkerThread) {
    testkit::World world;
    auto& m = BackendMessaging::Get();
    // Two answers for three calls: the first fails, the second is canceled and the third falls
    // back to success.
    m.Answers().Queue("Subscribe", Answer::Failure(3, "no network"));
    m.Answers().Queue("Subscribe", Canceled());
    std::vector<TaskStatus> outcomes;
    std::vector<std::string> errors;
    for (int i = 0; i < 3; ++i)
        m.Subscribe("TestTopic", [&](const TaskResult<bool>& r) {
            outcomes.push_back(r.status);
            // Errors from all three results are gathered in one list, so the single entry expected
            // below shows that the canceled and completed results carry none.
            errors.insert(errors.end(), r.errors.begin(), r.errors.end());
        });
    Callbacks::DeliverAll();
    EXPECT_EQ(outcomes, (std::vector<TaskStatus>{TaskStatus::Faulted, TaskStatus::Canceled, TaskStatus::Completed}));
    EXPECT_EQ(errors, std::vector<std::string>{"no network"});
    // One subscription completed, so the topic is listed once. The call log below counts all three
    // attempts whatever their outcome.
    EXPECT_EQ(m.SubscribedTopics(), std::vector<std::string>{"TestTopic"});
    EXPECT_EQ(m.Calls().Count("Subscribe"), 3u);

    HandOff handOff;
    std::vector<std::pair<std::string, std::string>> data;
    m.MessageReceived.Subscribe([&](const PushMessage& msg) {
        data = msg.data;
        handOff.Post("message")();
    });
    m.SimulateMessage(PushMessage{"sender", "", std::nullopt, {{"cheats", "{}"}, {"cheatCounter", "abc"}}});
    // One frame is enough for the whole path: the callback is delivered on a worker before Update,
    // and the action it posts runs on the main thread in the same frame.
    world.Step();
    EXPECT_TRUE(handOff.arrivedOffMain);
    EXPECT_EQ(handOff.onMain.size(), 1u);
    // Message data is a list of pairs in the order sent, so it can be checked by index.
    EXPECT_EQ(data[0].first, "cheats");
    EXPECT_EQ(data[1].second, "abc");
}

TEST(Backend, RemoteConfigDefaultsThenActivatedValues) {
    testkit::World world;
    auto& rc = BackendRemoteConfig::Get();
    bool ready = false;
    rc.SetDefaults({{"config_test_string", std::string("default local string")}, {"config_test_int", int64_t{1}},
                    {"config_test_bool", false}},
                   [&](const TaskResult<bool>& r) { ready = r.IsCompleted(); });
    // Setting defaults also reports through a callback, so ready stays false until this delivery.
    Callbacks::DeliverAll();
    EXPECT_TRUE(ready);
    EXPECT_EQ(rc.GetValue("config_test_string").AsString(), "default local string");
    EXPECT_EQ(rc.GetValue("config_test_int").AsLong(), 1);
    // A key found in neither the defaults nor the remote values still gives a value, marked with
    // the Static source.
    EXPECT_EQ(rc.GetValue("missing").source, ConfigValue::Source::Static);
    // Only stages the value. It replaces the default of 1 once the answer to FetchAndActivate has
    // been delivered.
    rc.SetRemoteValues({{"config_test_int", int64_t{7}}});
    rc.FetchAndActivate({});
    EXPECT_EQ(rc.GetValue("config_test_int").AsLong(), 1);  // not before the answer arrives
    Callbacks::DeliverAll();
    // The remote 7 now wins over the default 1, and the source tells the two apart.
    EXPECT_EQ(rc.GetValue("config_test_int").AsLong(), 7);
    EXPECT_EQ(rc.GetValue("config_test_int").source, ConfigValue::Source::Remote);
}

TEST(Backend, DatabaseListenersSeeTheNodeItsChangesAndErrors) {
    testkit::World world;
    auto& db = BackendDatabase::Get();
    std::vector<NodeChange> seen;
    // Listening by itself delivers one change with the node's present state, here a node that does
    // not exist yet.
    int id = db.ListenValueChanged("Users/device-1", [&](const NodeChange& c) { seen.push_back(c); });
    Callbacks::DeliverAll();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].exists);
    // Writes below the watched path. The listener gets the whole watched node, so the new value
    // arrives wrapped under its child key.
    EXPECT_TRUE(db.SetValue("Users/device-1/Firebase", R"({"key":"1"})"));
    db.SetValue("Users/other", R"({"x":1})");  // unrelated node: not delivered
    Callbacks::DeliverAll();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[1].exists);
    EXPECT_EQ(seen[1].json, R"({"Firebase":{"key":"1"}})");
    // Errors come through the same listener as changes, so a handler has to look at the error
    // field too.
    db.SimulateError("Users/device-1", "Permission denied");
    Callbacks::DeliverAll();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].error, "Permission denied");
    // Listeners are removed by the id that ListenValueChanged returned. The write that follows
    // would otherwise make a fourth entry.
    db.StopListening(id);
    db.SetValue("Users/device-1", "{}");
    Callbacks::DeliverAll();
    EXPECT_EQ(seen.size(), 3u);
    // Text that is not JSON is refused at the call through the return value, with no callback
    // needed.
    EXPECT_FALSE(db.SetValue("Users/x", "not json"));
}

TEST(Backend, AuthAnswersScriptedErrorsAndSignsInOnSuccess) {
    testkit::World world;
    auto& auth = BackendAuth::Get();
    // Scripts only the first sign-in; the second call, with the same arguments, finds no answer
    // queued and succeeds.
    auth.Answers().Queue("SignIn", Answer::Failure(static_cast<int>(AuthError::WrongPassword), "wrong"));
    std::vector<AuthResult> results;
    int stateChanges = 0;
    auth.StateChanged.Subscribe([&] { ++stateChanges; });
    auth.SignInWithEmailAndPassword("a@b.c", "secret", [&](const AuthResult& r) { results.push_back(r); });
    auth.SignInWithEmailAndPassword("a@b.c", "secret", [&](const AuthResult& r) { results.push_back(r); });
    // Both sign-ins are pending at this point and are answered in the order they were made:
    // results[0] is the failure, results[1] the success.
    Callbacks::DeliverAll();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].status, TaskStatus::Faulted);
    EXPECT_EQ(AuthErrorName(results[0].error), "WrongPassword");
    EXPECT_TRUE(results[1].IsCompleted());
    // Must hold before the user is dereferenced on the next line.
    ASSERT_TRUE(auth.CurrentUser());
    EXPECT_EQ(auth.CurrentUser()->providerId, BackendAuth::ProviderPassword);
    // Two attempts but one state change: the failed sign-in does not raise the event.
    EXPECT_EQ(stateChanges, 1);
    for (const auto& call : auth.Calls().Calls())
        for (const auto& arg : call.args) EXPECT_NE(arg, "secret");  // passwords never recorded
    auth.SignOut();
    Callbacks::DeliverAll();
    EXPECT_FALSE(auth.CurrentUser());
    // Signing out is a state change as well, which brings the count from 1 to 2.
    EXPECT_EQ(stateChanges, 2);
}

TEST(AdsMediation, StartFailsAsScriptedThenSucceedsOnTheMainThread) {
    testkit::World world;
    auto& ads = AdsMediation::Get();
    // The failure is due after 0.5 seconds, so the step of 0.6 below delivers it before Init is
    // called again.
    ads.Answers().Queue("Init", Answer::Failure(508, "no connection", 0.5));
    std::vector<std::string> events;
    ads.InitFailed.Subscribe([&](const AdError& e) {
        // Checked inside the handler because the delivering thread can only be observed there.
        EXPECT_TRUE(MainThread::IsMainThread());
        events.push_back("failed " + e.ToString());
    });
    ads.InitSucceeded.Subscribe([&](const std::string&) { events.push_back("ok"); });
    ads.Init("9ce4a0f62", std::nullopt, {AdFormat::RewardedVideo, AdFormat::Banner});
    ads.SetMetaData("is_child_directed", "false");
    ads.SetMetaData("do_not_sell", "false");
    world.StepSeconds(0.6);
    ads.Init("9ce4a0f62", std::nullopt, {AdFormat::RewardedVideo, AdFormat::Banner});
    // The second Init has no script and so no delay; a single frame delivers its success.
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"failed code: 508, message: no connection", "ok"}));
    EXPECT_TRUE(ads.IsInitialized());
    // An absent user id is recorded as an empty string, and the formats follow under their service
    // names, such as REWARDED for RewardedVideo.
    EXPECT_EQ(ads.Calls().Last("Init")->args, (std::vector<std::string>{"9ce4a0f62", "", "REWARDED", "BANNER"}));
    auto meta = ads.MetaData();
    ASSERT_EQ(meta.size(), 2u);
    // Entries keep the order in which they were set: do_not_sell comes second although it would
    // sort before is_child_directed.
    EXPECT_EQ(meta[1].first, "do_not_sell");
}

TEST(AdsMediation, RewardedShowOutcomes) {
    testkit::World world;
    auto& ads = AdsMediation::Get();
    std::vector<std::string> events;
    ads.RewardedOpened.Subscribe([&](const AdInfo&) { events.push_back("opened"); });
    ads.RewardedClosed.Subscribe([&](const AdInfo&) { events.push_back("closed"); });
    ads.RewardedRewarded.Subscribe([&](const RewardPlacement& p, const AdInfo&) {
        events.push_back("rewarded " + p.placementName + " " + std::to_string(p.rewardAmount));
    });
    ads.RewardedShowFailed.Subscribe([&](const AdError& e, const AdInfo&) { events.push_back("failed " + e.message); });

    ads.ShowRewardedVideo("DoubleCoins");  // nothing available
    Callbacks::DeliverAll();
    EXPECT_EQ(events, std::vector<std::string>{"failed Show failed"});

    // Drops the first show's failure so the next comparison covers the second show alone.
    events.clear();
    ads.SetRewardedAvailable(true);
    // Sets what the reward is worth. The placement name in the event comes from the show call
    // instead, hence "rewarded DoubleCoins 20".
    ads.SetRewardAmount("Coins", 20);
    // Puts the reward after the close, so a game that settles the result on closing would miss it.
    ads.SetRewardedShowOutcome(AdsMediation::RewardedShowOutcome::CloseThenReward);
    ads.ShowRewardedVideo("DoubleCoins");
    Callbacks::DeliverAll();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed", "rewarded DoubleCoins 20"}));
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());  // used up by the show
}

TEST(AdsMediation, InterstitialAndBannerLifecycles) {
    testkit::World world;
    auto& ads = AdsMediation::Get();
    // Fails the first Load only; the second, on the same ad object, succeeds and makes it ready.
    ads.Answers().Queue("InterstitialLoad", Answer::Failure(509, "No fill"));
    auto ad = ads.CreateInterstitial("");
    std::vector<std::string> events;
    ad->Loaded.Subscribe([&](const AdInfo&) { events.push_back("loaded"); });
    ad->LoadFailed.Subscribe([&](const AdError& e) { events.push_back("load failed " + std::to_string(e.code)); });
    ad->Displayed.Subscribe([&](const AdInfo& i) { events.push_back("displayed " + i.placementName); });
    ad->Closed.Subscribe([&](const AdInfo&) { events.push_back("closed"); });
    ad->Load();
    Callbacks::DeliverAll();
    EXPECT_FALSE(ad->IsReady());
    ad->Load();
    Callbacks::DeliverAll();
    EXPECT_TRUE(ad->IsReady());
    // The cap is only reported. Show below still displays the "Level" placement, so keeping to the
    // cap is left to the caller.
    ads.SetPlacementCapped("Level", true);
    EXPECT_TRUE(ads.IsPlacementCapped("Level"));
    ad->Show("Level");
    // One delivery carries the show to its end, both displayed and closed.
    Callbacks::DeliverAll();
    EXPECT_EQ(events, (std::vector<std::string>{"load failed 509", "loaded", "displayed Level", "closed"}));
    // A show uses up the loaded ad, so another Load is needed before the next one.
    EXPECT_FALSE(ad->IsReady());

    auto banner = ads.CreateBanner("", BannerConfig{});
    int loaded = 0;
    banner->Loaded.Subscribe([&](const AdInfo&) { ++loaded; });
    banner->Load();
    Callbacks::DeliverAll();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(banner->IsVisible());  // display on load
    // A default BannerConfig gives the standard size.
    EXPECT_EQ(banner->Config().size, BannerSize::Standard());
    banner->Hide();
    banner->Destroy();
    EXPECT_TRUE(banner->IsDestroyed());
    EXPECT_FALSE(banner->IsVisible());
    // Banner calls are recorded in the mediation's own log with a "Banner." prefix, not in a log
    // of the banner.
    EXPECT_EQ(ads.Calls().Count("Banner.Destroy"), 1u);
}

TEST(AdsMediation, ImpressionsArriveOnTheServiceThreadWithOrWithoutARecord) {
    testkit::World world;
    auto& ads = AdsMediation::Get();
    std::vector<std::optional<double>> revenues;
    // Counted on the delivering thread and read by the test, hence atomic.
    std::atomic<int> offMain{0};
    ads.ImpressionSucceeded.Subscribe([&](const ImpressionRecord* r) {
        if (!MainThread::IsMainThread()) ++offMain;
        // Keeps three cases apart: a record with revenue gives 0.012, a record without it gives
        // nullopt, and no record at all (a null pointer) gives -1.
        revenues.push_back(r ? r->revenue : std::optional<double>(-1));
    });
    ads.SimulateImpression(ImpressionRecord{"net", "Level", "rewarded_video", 0.012, "inst", "1", "auction"});
    ads.SimulateImpression(ImpressionRecord{"net", "Level", "banner", std::nullopt, "inst", "1", "auction"});
    ads.SimulateImpression(std::nullopt);
    Callbacks::DeliverAll();
    EXPECT_EQ(offMain, 3);
    EXPECT_EQ(revenues, (std::vector<std::optional<double>>{0.012, std::nullopt, -1.0}));
}

TEST(Offerwall, ConnectPlacementsAndCurrency) {
    testkit::World world;
    auto& wall = Offerwall::Get();
    std::vector<std::string> log;
    wall.ConnectSucceeded.Subscribe([&] { log.push_back("connected"); });
    wall.RequestSucceeded.Subscribe([&](OfferwallPlacement& p) {
        log.push_back("request " + p.Name() + (p.IsContentAvailable() ? " content" : " empty"));
    });
    wall.CurrencyBalance.Subscribe([&](const std::string& name, int balance) { log.push_back(name + " " + std::to_string(balance)); });
    wall.CurrencyEarned.Subscribe([&](const std::string&, int amount) { log.push_back("earned " + std::to_string(amount)); });
    // The wall is a process-wide instance, so this relies on the new world having reset it.
    EXPECT_FALSE(wall.IsConnected());
    wall.Connect("key");
    Callbacks::DeliverAll();
    EXPECT_TRUE(wall.IsConnected());
    auto placement = wall.CreatePlacement("offerwall_unit");
    ASSERT_TRUE(placement);
    placement->RequestContent();
    // Changed while the first request is still undelivered. That request already holds its own
    // answer, so it logs "content" and only the next one logs "empty".
    wall.SetContentAvailable(false);
    placement->RequestContent();
    // Sets the currency directly without raising an event. The balance request then adds 0 and
    // reports "Gems 40".
    wall.SetCurrency("Gems", 40);
    wall.GetCurrencyBalance();
    // An amount of 0 is still announced and logged as "earned 0".
    wall.SimulateEarnedCurrency(0);
    Callbacks::DeliverAll();
    // None of these callbacks has a delay, and the log follows the order of the calls.
    EXPECT_EQ(log, (std::vector<std::string>{"connected", "request offerwall_unit content", "request offerwall_unit empty",
                                             "Gems 40", "earned 0"}));
    // Queued only now, because the earlier CreatePlacement would have taken it. The refusal is a
    // null pointer returned at once.
    wall.Answers().Queue("CreatePlacement", Answer::Failure(1, "none"));
    EXPECT_FALSE(wall.CreatePlacement("offerwall_unit"));
}

TEST(ConsentForm, StatusFormsAndTheAttributionConsentAnswer) {
    testkit::World world;
    auto& form = ConsentForm::Get();
    EXPECT_EQ(form.Status(), ConsentStatus::Unknown);
    form.SetStatus(ConsentStatus::Required);
    form.SetFormAvailable(true);
    // Fails only the info update. The form call has its own answer and succeeds, which gives
    // "offline" and then "ok".
    form.Answers().Queue("Update", Answer::Failure(2, "offline"));
    std::vector<std::string> answers;
    form.RequestConsentInfoUpdate(false, [&](const std::optional<ConsentError>& e) { answers.push_back(e ? e->message : "ok"); });
    form.LoadAndShowConsentFormIfRequired([&](const std::optional<ConsentError>& e) { answers.push_back(e ? e->message : "ok"); });
    Callbacks::DeliverAll();
    EXPECT_EQ(answers, (std::vector<std::string>{"offline", "ok"}));
    // Showing the required form moves the status on to Obtained, even though the update before it
    // failed.
    EXPECT_EQ(form.Status(), ConsentStatus::Obtained);
    EXPECT_EQ(form.FormsShown(), 1);

    auto& attribution = Attribution::First();
    attribution.OptInOutUsingConsentForm();
    // Read straight after the call, with no callback delivery in between.
    EXPECT_EQ(attribution.OptedIn(), true);
    // Reports from a worker thread. The count is checked on the next line, so the work must be
    // finished when RunOnWorkerThread returns.
    Callbacks::RunOnWorkerThread([] { Attribution::Second().ReportAdRevenue(AdRevenueReport{"IronSource", "USD", 0.5}); });
    EXPECT_EQ(Attribution::Second().Calls().Count("ReportAdRevenue"), 1u);
    // First and Second keep separate call logs, so a report to one must not appear in the other.
    EXPECT_EQ(Attribution::First().Calls().Count("ReportAdRevenue"), 0u);
}
