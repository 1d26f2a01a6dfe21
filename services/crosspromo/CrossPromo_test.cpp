// The cross-promotion manager and its items over a loopback configuration service and media host, with a
// temporary data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/device/InstalledApps.h"
#include "platform/device/Links.h"
#include "platform/device/PersistentData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/input/Screen.h"
#include "platform/net/HostPolicy.h"
#include "platform/net/LoopbackServer.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/system/Random.h"
#include "platform/ui/Graphic.h"
#include "services/crosspromo/CrossPromoItem.h"
#include "services/crosspromo/CrossPromoTesting.h"
#include "services/crosspromo/NetworkRandom.h"

using namespace platform;
using namespace BrackenfoldCrossPromo;
using namespace BrackenfoldCrossPromo::testing;
using platform::device::PersistentData;
using platform::net::HostPolicy;
using platform::net::LoopbackServer;
using Size = CrossPromoMedia::ImageSize;
using Direction = CrossPromoManager::AdDirection;

namespace {

// Size texts as the configuration spells them. The draw compares them with a picture's `imageSize`
// as plain text.
constexpr const char* kPortrait = "INTERSTITIAL_PORTRAIT_1536x2048";
constexpr const char* kLandscape = "INTERSTITIAL_LANDSCAPE_2048x1536";

// Each test runs one or more managers against a loopback server that plays configuration service,
// media host, store and impression tracker. A test prepares preferences, pictures and `reply`
// first, then calls Manager(), and steps the world for whatever depends on a request.
struct CrossPromoManagerTest : ::testing::Test {
    testkit::World world;
    testkit::LogCapture log;
    testkit::TempDir data;
    LoopbackServer server;
    std::string reply;  // what the configuration service answers
    int configRequests = 0;

    CrossPromoManagerTest() {
        world.clock().SetUtc(DateTime(2026, 5, 1, 12, 0, 0));
        PersistentData::SetPath(data.path());
        HostPolicy::SetServiceHost(server.BaseUrl());
        Screen::SetResolution(1080, 1920);
        // Without an answered age the manager waits and requests nothing, so tests of the age gate
        // remove or replace this value.
        Preferences::SetInt("PlayerAge", 30);  // the age gate has been answered
        // The handler reads `reply` when a request arrives, so a test may set or change it after
        // construction, up to the moment the manager asks.
        server.Handle("POST", "/graphql", [this](const LoopbackServer::Received&) {
            ++configRequests;
            return LoopbackServer::Reply{200, reply, "application/json"};
        });
        world.AddAsset("CrossPromo/Item", R"({"type":"Template","root":{"name":"Item","rectTransform":{},
            "components":[{"type":"Image"},{"type":"CrossPromoItem","promoImage":"."}]}})");
        // Differs from the plain item by its Animator, which lets a test see an item that stays
        // active while its exit animation runs.
        world.AddAsset("CrossPromo/Animated", R"({"type":"Template","root":{"name":"Animated","rectTransform":{},
            "components":[{"type":"Image"},{"type":"Animator","controller":"CrossPromo/ItemAnimation"},{"type":"CrossPromoItem","promoImage":"."}]}})");
    }
    // These settings are static and outlive the fixture, so they are put back for the tests that
    // follow.
    ~CrossPromoManagerTest() override {
        HostPolicy::SetServiceHost("");
        PersistentData::SetPath("");
        device::InstalledApps::Reset();
    }
    std::string Cdn() const { return server.BaseUrl() + "/media/"; }
    void ServePicture(const std::string& appId, const std::string& file) {
        // The picture is encoded once, when the handler is registered, and each request gets a
        // copy of those bytes.
        server.Handle("GET", "/media/" + appId + "/" + file,
                      [png = Png()](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, png, "image/png"}; });
    }
    // Counts requests whose path matches exactly, which is how tests tell a fresh download from
    // the use of a stored file.
    int Gets(const std::string& path) const {
        int n = 0;
        for (const auto& r : server.Requests()) n += r.method == "GET" && r.path == path;
        return n;
    }
    // A manager with every template; it wakes (and reads its configuration) at once.
    CrossPromoManager* Manager(const std::string& item = "CrossPromo/Item") {
        GameObject* object = GameObject::Create("CrossPromo");
        // The object stays inactive while the component is added and its templates are assigned,
        // because Awake runs on activation and already loads the configuration.
        object->SetActive(false);
        auto* manager = object->AddComponent<CrossPromoManager>();
        auto* t = Resources::Load<GameObjectTemplate>(item);
        manager->largeBannerPrefab = manager->popupPrefab = manager->rectanglePrefab = manager->fullscreenPrefabLandscape =
            manager->fullscreenPrefabPortrait = manager->iconPrefab = t;
        object->SetActive(true);
        return manager;
    }
    bool Ready(CrossPromoManager* m, Size size) {
        return world.StepUntil([&] { return m->nextAdSetup().HasNextAdInfo(size); }, 5);
    }
    std::string MediaFile(const std::string& id, const std::string& file) { return CrossPromoManager::MediaFolder() + "/" + id + "/" + file; }
};

// Compares whole bodies, so a change to the query's fields, spacing or order shows up here. The
// second part checks that the body actually sent is the one RequestBody builds for the age.
TEST_F(CrossPromoManagerTest, TheRequestIsTheExactBodyForEachAgeGroup) {
    EXPECT_EQ(CrossPromoManager::RequestBody("com.a", "kid"),
              R"({"query": "query { application(googleId: \"com.a\", ageCategory: \"kid\") { id name googleId spacingLength crossSale { id name googleId media { filename imageSize enabled } weight clickUrl impressionUrl} }, cdnUrl } "})");
    // The quotation mark is escaped twice, first for the GraphQL string and then for the JSON
    // around it. Decoding the JSON turns x\\\"y into x\"y, and decoding the GraphQL text turns
    // that into x"y.
    EXPECT_EQ(CrossPromoManager::RequestBody("x\"y", "adult"),
              R"({"query": "query { application(googleId: \"x\\\"y\", ageCategory: \"adult\") { id name googleId spacingLength crossSale { id name googleId media { filename imageSize enabled } weight clickUrl impressionUrl} }, cdnUrl } "})")
        << "a quotation mark in the store id cannot end the text";

    // The order matters. The pass for 30 stores a fresh configuration for an adult; the pass for
    // 12 makes the player a kid, which drops that copy and forces a second request. Had the group
    // stayed the same, the stored copy would have been used and there would be no request at index
    // `before`.
    for (int age : {30, 12}) {
        SCOPED_TRACE(age);
        Preferences::SetInt("PlayerAge", age);
        reply = Config(Cdn(), {});
        // The number of requests received so far is also the index of the next one.
        size_t before = server.Requests().size();
        CrossPromoManager* m = Manager();
        ASSERT_TRUE(world.StepUntil([&] { return m->appConfig().has_value(); }));
        const auto received = server.Requests().at(before);
        EXPECT_EQ(received.Header("Content-Type"), "application/json; charset=UTF-8");
        EXPECT_EQ(received.body, CrossPromoManager::RequestBody("com.fennmoor.nookhaven", age < 13 ? "kid" : "adult"));
        // A short reply is stored unchanged; a reply too long for the store is covered by
        // LongRepliesAreCutOffStoredWithinTheirBoundAndLoggedAsAnExcerpt.
        EXPECT_EQ(Preferences::GetString(CrossPromoManager::ConfigDataKey), reply);
        // The manager is a single instance, so the old one is destroyed and the static reference
        // cleared before the next Manager() call in the same test.
        Object::DestroyImmediate(m->gameObject());
        CrossPromoManager::ResetStatics();
    }
    EXPECT_TRUE(log.ContainsSubstring("[CrossPromo] Age group has changed from 'Adult' to 'Kid', resetting config cache"));
}

TEST_F(CrossPromoManagerTest, TheStoredConfigurationIsUsedWhileYoungerThanTheCacheTime) {
    struct Case {
        int64_t age;
        bool fetched;
    };
    // Covers both sides of the default limit of 3600 seconds. At exactly 3600 the copy is no
    // longer younger than the limit and is fetched again, at 3599 it is still used, and a stamp
    // 500 seconds in the future counts as young.
    for (const Case c : {Case{3600, true}, Case{3599, false}, Case{-500, false}}) {
        SCOPED_TRACE(c.age);
        StoreConfig(Config(Cdn(), {}), c.age);
        reply = Config(Cdn(), {});
        configRequests = 0;
        CrossPromoManager* m = Manager();
        if (c.fetched) {
            ASSERT_TRUE(world.StepUntil([&] { return m->appConfig().has_value(); }));
            EXPECT_TRUE(log.ContainsSubstring("Config is: 3600 seconds old, requesting new"));
        } else {
            // Checked without stepping the world: a usable stored copy is activated while the
            // manager wakes, with no request in between.
            EXPECT_TRUE(m->appConfig().has_value()) << "activated at once";
        }
        EXPECT_EQ(configRequests, c.fetched ? 1 : 0);
        Object::DestroyImmediate(m->gameObject());
        CrossPromoManager::ResetStatics();
    }
}

// Separates two kinds of bad reply. Valid JSON with a null application is still stored, though
// nothing is activated from it; text that does not parse leaves neither the data nor the time
// stamp behind.
TEST_F(CrossPromoManagerTest, ARepliesWithoutApplicationOrUnreadableActivateNothing) {
    reply = R"({"data":{"application":null,"cdnUrl":"x"}})";
    CrossPromoManager* m = Manager();
    // The stored key is the sign that the reply has been handled, so the checks for absence below
    // do not pass merely because they ran too early.
    ASSERT_TRUE(world.StepUntil([&] { return Preferences::HasKey(CrossPromoManager::ConfigDataKey); }));
    EXPECT_FALSE(m->appConfig().has_value());
    EXPECT_FALSE(m->ShowFullscreen(nullptr));
    EXPECT_TRUE(log.ContainsSubstring("[CrossPromo] Exception: "));
    Object::DestroyImmediate(m->gameObject());
    CrossPromoManager::ResetStatics();

    Preferences::DeleteAll();
    // DeleteAll also removed the age, and without one the new manager would wait and send no
    // request.
    Preferences::SetInt("PlayerAge", 30);
    reply = "{not json";
    m = Manager();
    ASSERT_TRUE(world.StepUntil([&] { return log.ContainsSubstring("[CrossPromo] Config json from API: {not json"); }));
    // One more step after the logged line gives the rest of the reply's handling time to run
    // before the keys are checked for absence.
    world.Step();
    EXPECT_FALSE(Preferences::HasKey(CrossPromoManager::ConfigDataKey));
    EXPECT_FALSE(Preferences::HasKey(CrossPromoManager::ConfigTimeStampKey));
}

TEST_F(CrossPromoManagerTest, NoServiceLogsTheApiErrorOnce) {
    // Replaces the fixture's address with a loopback port that its server does not use, so the
    // request fails without a reply.
    HostPolicy::SetServiceHost("http://127.0.0.1:9");
    CrossPromoManager* m = Manager();
    ASSERT_TRUE(world.StepUntil([&] { return log.ContainsSubstring("[CrossPromo] API Error: "); }));
    EXPECT_FALSE(m->ShowFullscreen(nullptr));
}

// Of the three stored files only l.png is named by the configuration, so the other two are pruned,
// and the folder of an app that is no longer listed goes with its file. p.png is the reverse case:
// named but not stored, so it must be downloaded.
TEST_F(CrossPromoManagerTest, ActivationPrunesMediaAndPicturesDownloadOnce) {
    StorePicture("gone", "old.png");
    StorePicture("tidemoor", "stale.png");
    StorePicture("tidemoor", "l.png");
    ServePicture("tidemoor", "p.png");
    const std::string config = Config(Cdn(), {App("tidemoor", 1, {{"p.png", kPortrait}, {"l.png", kLandscape}})});
    StoreConfig(config);
    CrossPromoManager* m = Manager();
    EXPECT_TRUE(log.ContainsSubstring("[CrossPromo] removing unused media: " + MediaFile("gone", "old.png")));
    EXPECT_TRUE(log.ContainsSubstring("[CrossPromo] removing unused media: " + MediaFile("tidemoor", "stale.png")));
    EXPECT_FALSE(PersistentData::DirectoryExists(CrossPromoManager::MediaFolder() + "/gone"));
    EXPECT_TRUE(PersistentData::FileExists(MediaFile("tidemoor", "l.png")));
    // True before any step, and l.png has no handler on the server, so the landscape placement can
    // only have become ready from the stored file.
    EXPECT_TRUE(m->nextAdSetup().HasNextAdInfo(Size::InterstitialLandscape)) << "already downloaded";
    ASSERT_TRUE(Ready(m, Size::InterstitialPortrait));
    EXPECT_TRUE(PersistentData::FileExists(MediaFile("tidemoor", "p.png")));
    EXPECT_EQ(Gets("/media/tidemoor/p.png"), 1);
    EXPECT_TRUE(log.ContainsSubstring("[CrossPromo] Can't prepare next ad for placement: Icon. There are no apps with media of such dimension"));

    // The portrait screen shows the portrait picture; the next preparation finds it stored.
    GameObject* holder = GameObject::Create("Holder");
    // Showing a picture uses up the prepared pair and makes the manager prepare the next one. That
    // second preparation picks p.png again and finds it on disk, which is why the count of
    // requests stays at 1 below.
    ASSERT_TRUE(m->ShowFullscreen(holder->transform()));
    EXPECT_TRUE(log.ContainsSubstring("[CrossPromo] showing ad of size InterstitialPortrait for tidemoor"));
    EXPECT_EQ(m->Fullscreen()->transform()->parent(), holder->transform());
    world.Step();
    EXPECT_EQ(Gets("/media/tidemoor/p.png"), 1) << "downloaded once";
    EXPECT_TRUE(m->nextAdSetup().HasNextAdInfo(Size::InterstitialPortrait));
    // Landscape: the landscape picture.
    Screen::SetResolution(2048, 1536);
    ASSERT_TRUE(m->ShowFullscreen(holder->transform()));
    EXPECT_TRUE(log.ContainsSubstring("[CrossPromo] showing ad of size InterstitialLandscape for tidemoor"));
}

TEST_F(CrossPromoManagerTest, TheDrawSkipsWeightZeroAndInstalledAppsAndTheFirstOfEqualIdsWins) {
    // The installed-app check works on Android package names, so the test runs as Android and puts
    // the platform back at its end.
    Application::SetPlatform(RuntimePlatform::Android);
    device::InstalledApps::SetInstalled({"com.maker.installed"});
    StoreConfig(Config(Cdn(), {App("zero", 0, {{"z.png", kPortrait}}), App("installed", 5, {{"i.png", kPortrait}}),
                               App("twin", 1, {{"first.png", kPortrait}}), App("twin", 9, {{"second.png", kPortrait}})}));
    CrossPromoManager* m = Manager();
    // The two twins hold 1 + 9 = 10 places, and each place leads to the first record with that id.
    // If a place led to its own record instead, second.png would come up nine times in ten, and 20
    // draws in a row without it would be practically impossible.
    for (int i = 0; i < 20; ++i) {
        const auto* app = m->ChooseAppForAd(Size::InterstitialPortrait);
        ASSERT_NE(app, nullptr);
        EXPECT_EQ(app->media.at(0).filename, "first.png");
    }
    EXPECT_TRUE(log.ContainsSubstring("[CrossPromo] app installed won't be advertised as already installed"));

    device::InstalledApps::SetInstalled({"com.maker.twin", "com.maker.installed"});
    EXPECT_EQ(m->ChooseAppForAd(Size::InterstitialPortrait), nullptr) << "only weight 0 is left";
    // Now the query fails for each app, so those reported as installed a moment ago are eligible
    // again. The line logged for com.maker.zero shows that the installed check also runs for an
    // app whose weight is 0.
    device::InstalledApps::SetFailure("no package manager");
    EXPECT_NE(m->ChooseAppForAd(Size::InterstitialPortrait), nullptr) << "a failed query counts as not installed";
    EXPECT_TRUE(log.ContainsSubstring("[CrossPromo] can't test if com.maker.zero app installed. Reason: no package manager"));
    Application::SetPlatform(RuntimePlatform::Other);
}

// The draw looks only at a picture's size, so the app is chosen although its one icon is disabled;
// the pick of the picture then finds nothing. That gives a different log line from the one for a
// placement no app has a picture for.
TEST_F(CrossPromoManagerTest, ADisabledPictureOnlyLogsTheNoMediaLine) {
    StoreConfig(Config(Cdn(), {R"({"id":"off","name":"Off","weight":1,"media":[{"filename":"o.png","imageSize":"ICON_128x128","enabled":false}]})"}));
    Manager();
    EXPECT_TRUE(log.ContainsSubstring("[CrossPromo]  Can't prepare next ad for placement: Icon. There are no media of such a size for app Off"));
}

TEST_F(CrossPromoManagerTest, NamesThatLeaveTheMediaFolderAreNeitherFetchedNorWritten) {
    // Percent-encoded forms are refused as they stand, without decoding, because '%' is not among
    // the allowed characters. The empty name is refused as well.
    for (const char* bad : {"..", "%2e%2e%2f", "a/b", ".", "%2E%2E", "a\\b", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(CrossPromoManager::IsPlainName(bad));
        // None is also the answer for a file that is already stored, so in both cases the caller
        // has no path to request.
        EXPECT_EQ(CrossPromoManager::CheckIfMediaFileDownloaded(bad, "f.png"), std::nullopt);
        EXPECT_EQ(CrossPromoManager::CheckIfMediaFileDownloaded("app", bad), std::nullopt);
    }
    EXPECT_EQ(CrossPromoManager::CheckIfMediaFileDownloaded("app", "f.png"), std::string("app/f.png"));
    // The path relative to the base address is percent-decoded, so %20 becomes a space. A file
    // directly under the base gets "." as its folder, which keeps the result in the form
    // folder/file.
    EXPECT_EQ(CrossPromoManager::GetRelativePath("http://h/media/", "http://h/media/app/f%20x.png"), "app/f x.png");
    EXPECT_EQ(CrossPromoManager::GetRelativePath("http://h/media/", "http://h/media/f.png"), "./f.png");

    // Both "/media/../evil.png" and "/media/x/../../evil.png" resolve to "/evil.png". Serving a
    // real picture there means that a request which left the media path would succeed and be
    // noticed, not fail quietly.
    server.Handle("GET", "/evil.png", [png = Png()](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, png, "image/png"}; });
    StoreConfig(Config(Cdn(), {App("..", 1, {{"evil.png", kPortrait}}), App("x", 1, {{"../../evil.png", kLandscape}}),
                               App("%2e%2e%2f", 1, {{"evil.png", kLandscape}})}));
    CrossPromoManager* m = Manager();
    world.StepSeconds(0.5);
    EXPECT_FALSE(m->nextAdSetup().HasNextAdInfo(Size::InterstitialPortrait));
    EXPECT_FALSE(m->nextAdSetup().HasNextAdInfo(Size::InterstitialLandscape));
    for (const auto& r : server.Requests()) EXPECT_NE(r.method, "GET") << r.path;
    // One level above the media folder is the data folder, so this is where a write through ".."
    // would land.
    EXPECT_FALSE(std::filesystem::exists(data.path() + "/evil.png"));
    EXPECT_FALSE(std::filesystem::exists(CrossPromoManager::MediaFolder() + "/evil.png"));
}

// Goes through the states of the age in order: no value, the placeholder 999, then a real answer.
// The same manager keeps waiting through the first two and sends its request once the third is
// stored, without being created again.
TEST_F(CrossPromoManagerTest, NothingLeavesBeforeTheAgeGateAnswersAndAMinorIsAskedAsAKid) {
    Preferences::DeleteKey("PlayerAge");
    reply = Config(Cdn(), {});
    CrossPromoManager* m = Manager();
    world.StepSeconds(0.5);
    EXPECT_EQ(configRequests, 0) << "the age is not known yet";
    EXPECT_FALSE(Preferences::HasKey(CrossPromoManager::ConfigAgeGroupKey)) << "no group is stored for an unknown age";
    Preferences::SetInt("PlayerAge", 999);  // the gate's placeholder is no answer either
    world.StepSeconds(0.5);
    EXPECT_EQ(configRequests, 0);

    Preferences::SetInt("PlayerAge", 12);  // the gate closes
    ASSERT_TRUE(world.StepUntil([&] { return m->appConfig().has_value(); }));
    // The configuration lists no apps, so no picture requests are mixed in and the single request
    // must be the one for the configuration.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].body, CrossPromoManager::RequestBody("com.fennmoor.nookhaven", "kid"));
    EXPECT_EQ(Preferences::GetString(CrossPromoManager::ConfigAgeGroupKey), "Kid");
    EXPECT_EQ(m->ageGroup(), CrossPromoManager::AgeGroup::Kid);
}

TEST_F(CrossPromoManagerTest, TheWeightedDrawWalksCumulativeWeightsAsThePoolWouldInConstantMemory) {
    const std::vector<CrossPromoPromotedApplication> none;
    auto app = [](const std::string& id, int weight, const std::string& size = kPortrait) {
        CrossPromoPromotedApplication a;
        a.id = id;
        a.weight = weight;
        a.media.push_back({"f.png", size, true});
        return a;
    };
    // Against the pool of ids, each id `weight` times, for every place of a small pool.
    const std::vector<CrossPromoPromotedApplication> apps{app("a", 3), app("b", 0), app("c", -2), app("d", 5, kLandscape),
                                                          app("e", 2), app("a", 4)};
    // Builds the plain pool that the draw has to match. Only positive weights of the portrait size
    // add places: a gives 3, e gives 2 and the second a gives 4, so the pool is a a a e e a a a a.
    std::vector<std::string> pool;
    for (const auto& a : apps)
        if (a.media[0].imageSize == kPortrait)
            for (int i = 0; i < a.weight; ++i) pool.push_back(a.id);
    ASSERT_EQ(pool.size(), 9u);
    for (size_t place = 0; place < pool.size(); ++place) {
        // Aims at the middle of each place so that rounding cannot move a sample into its
        // neighbour. Place 3 gives 3.5 / 9, about 0.389; multiplied by the total of 9 and rounded
        // down, that is 3 again, the first place of e.
        const double sample = (static_cast<double>(place) + 0.5) / static_cast<double>(pool.size());
        const auto* drawn = CrossPromoManager::DrawByWeight(apps, {}, kPortrait, sample);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->id, pool[place]) << place;
        // Places 5 to 8 belong to the second record of a, yet the draw returns the record at index
        // 0, since a place names an id and the first record of that id wins.
        EXPECT_EQ(drawn, &apps[pool[place] == "a" ? 0 : 4]) << "the first of equal ids";
    }
    // With a and e excluded, b and c have no positive weight and d has only a landscape picture,
    // so the total is 0 and there is nothing to draw.
    EXPECT_EQ(CrossPromoManager::DrawByWeight(apps, {"a", "e"}, kPortrait, 0.5), nullptr) << "only weights of 0 or less left";
    EXPECT_EQ(CrossPromoManager::DrawByWeight(none, {}, kPortrait, 0.5), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("[CrossPromo] app c has a negative weight; it is never drawn"));

    // The largest weights a reply can hold: the 64-bit sum neither overflows nor allocates.
    const std::vector<CrossPromoPromotedApplication> huge{app("x", INT32_MAX), app("y", INT32_MAX)};
    EXPECT_EQ(CrossPromoManager::DrawByWeight(huge, {}, kPortrait, 0.25)->id, "x");
    EXPECT_EQ(CrossPromoManager::DrawByWeight(huge, {}, kPortrait, 0.75)->id, "y");
    EXPECT_EQ(CrossPromoManager::DrawByWeight(huge, {}, kPortrait, 0.999999999999)->id, "y");
    StoreConfig(Config(Cdn(), {App("x", INT32_MAX, {{"p.png", kPortrait}}), App("y", INT32_MAX, {{"q.png", kPortrait}})}));
    CrossPromoManager* m = Manager();
    EXPECT_NE(m->ChooseAppForAd(Size::InterstitialPortrait), nullptr);
}

// Picking a picture must leave the game's seeded generator untouched, or showing an ad would
// change the sequence the game draws from it. The picks come from NetworkRandom, which has its own
// seed.
TEST_F(CrossPromoManagerTest, PicturePicksNeverDrawFromTheGamesSeededGenerator) {
    CrossPromoPromotedApplication app;
    for (const char* file : {"a.png", "b.png", "c.png"}) app.media.push_back({file, kPortrait, true});
    Random::InitState(7);
    const Random::State before = Random::GetState();
    std::set<std::string> picked;
    for (int i = 0; i < 60; ++i) picked.insert(CrossPromoManager::ChooseMediaBySize(app, Size::InterstitialPortrait)->filename);
    const Random::State after = Random::GetState();
    EXPECT_TRUE(before.s0 == after.s0 && before.s1 == after.s1 && before.s2 == after.s2 && before.s3 == after.s3);
    // With three pictures and 60 uniform picks, the chance of missing at least one is about 3 *
    // (2/3)^60, below one in ten billion.
    EXPECT_EQ(picked.size(), 3u) << "still a uniform pick";
    NetworkRandom::Seed(3);
    const std::string first = CrossPromoManager::ChooseMediaBySize(app, Size::InterstitialPortrait)->filename;
    NetworkRandom::Seed(3);
    EXPECT_EQ(CrossPromoManager::ChooseMediaBySize(app, Size::InterstitialPortrait)->filename, first) << "its own seed repeats it";
}

TEST_F(CrossPromoManagerTest, LongRepliesAreCutOffStoredWithinTheirBoundAndLoggedAsAnExcerpt) {
    // A reply padded with what the game does not read: stored as what it reads, logged in part.
    const std::string padding(100 * 1024, 'p');
    // The padding of 100 KiB lies between two limits: under the 256 KiB a reply may have, so it is
    // accepted, and over the 32 KiB that may be stored, so the text cannot be kept as received.
    reply = Config(Cdn(), {App("tidemoor", 1, {{"p.png", kPortrait}}, R"(,"notes":")" + padding + "\"")});
    CrossPromoManager* m = Manager();
    ASSERT_TRUE(world.StepUntil([&] { return m->appConfig().has_value(); }));
    const std::string stored = Preferences::GetString(CrossPromoManager::ConfigDataKey);
    EXPECT_LE(stored.size(), CrossPromoManager::MaxStoredConfigBytes);
    std::string error;
    const auto again = CrossPromoData::Parse(stored, error);
    // The shortened copy must still parse and keep the fields the manager works with, because a
    // later run activates its configuration from this copy alone.
    ASSERT_TRUE(again && again->data.application) << error;
    EXPECT_EQ(again->data.cdnUrl, Cdn());
    ASSERT_EQ(again->data.application->crossSale.size(), 1u);
    EXPECT_EQ(again->data.application->crossSale[0].media.at(0).filename, "p.png");
    EXPECT_EQ(again->data.application->spacingLength, 0);
    for (const std::string& line : log.Lines())
        if (line.find("Config json from API") != std::string::npos) {
            // The reply is over 100 KiB, so a line this short can hold only an excerpt; the "
            // bytes)" part belongs to the size stated with it.
            EXPECT_LT(line.size(), 1000u);
            EXPECT_NE(line.find(" bytes)"), std::string::npos);
        }
    Object::DestroyImmediate(m->gameObject());
    CrossPromoManager::ResetStatics();

    // A reply over the limit of a configuration is cut off: nothing is kept, the error is logged once.
    Preferences::DeleteKey(CrossPromoManager::ConfigDataKey);
    reply = Config(Cdn(), {App("tidemoor", 1, {{"p.png", kPortrait}}, R"(,"notes":")" + std::string(300 * 1024, 'p') + "\"")});
    m = Manager();
    ASSERT_TRUE(world.StepUntil([&] { return log.ContainsSubstring("[CrossPromo] API Error: The reply was longer than its limit"); }));
    EXPECT_FALSE(m->appConfig().has_value());
    EXPECT_FALSE(Preferences::HasKey(CrossPromoManager::ConfigDataKey));
}

// Checks the name rule directly first, with control characters, a space, a percent sign and a
// letter outside ASCII, and then through a whole configuration, where such names must not reach
// the disk or break a log line.
TEST_F(CrossPromoManagerTest, NamesWithControlCharactersAreEscapedInTheLogAndNeverBecomeFiles) {
    for (const char* bad : {"a\r\nb.png", "tab\t.png", "bell\x07", "sp ace.png", "pct%41.png", "\xc3\xa9.png"}) {
        EXPECT_FALSE(CrossPromoManager::IsPlainName(bad)) << bad;
        EXPECT_FALSE(CrossPromoManager::MediaFilePath("app", bad)) << bad;
    }
    // One character more than MaxNameLength allows.
    EXPECT_FALSE(CrossPromoManager::IsPlainName(std::string(129, 'a')));
    for (const char* good : {"com.maker.app-2_b", "banner_640x200.png", "A1"}) EXPECT_TRUE(CrossPromoManager::IsPlainName(good)) << good;

    // The doubled backslashes put the JSON escapes \r\n into the text, and parsing turns them into
    // real line breaks. The manager therefore holds names with raw control characters, and the log
    // has to escape them again.
    StoreConfig(Config(Cdn(), {App("evil\\r\\n[error] forged", 1, {{"p\\r\\n[error] forged.png", kPortrait}})}));
    CrossPromoManager* m = Manager();
    world.StepSeconds(0.5);
    EXPECT_FALSE(m->nextAdSetup().HasNextAdInfo(Size::InterstitialPortrait));
    EXPECT_TRUE(log.ContainsSubstring("evil\\r\\n[error] forged")) << "escaped, on one line";
    for (const LogEntry& e : log.Entries()) EXPECT_EQ(e.message.find_first_of("\r\n"), std::string::npos) << e.message;
    // The media folder may be missing or exist empty; the check fails only if something was
    // written into it.
    EXPECT_FALSE(std::filesystem::exists(CrossPromoManager::MediaFolder()) &&
                 !std::filesystem::is_empty(CrossPromoManager::MediaFolder()));
}

TEST_F(CrossPromoManagerTest, SpacingAndAMissingFile) {
    StorePicture("tidemoor", "p.png");
    ServePicture("tidemoor", "p.png");
    const auto now = static_cast<int64_t>(DeviceClock::UtcNow().ToUnixSeconds());
    struct Case {
        int spacing;
        int64_t elapsed;
        bool shown;
    };
    // The time since the last impression must reach the spacing: 60 of 60 seconds is enough, 59 is
    // not, and a spacing of 0 allows a show at once. The world is not stepped inside the loop, so
    // `now` still fits when each case is checked.
    for (const Case c : {Case{0, 0, true}, Case{60, 60, true}, Case{60, 59, false}}) {
        SCOPED_TRACE(c.spacing * 1000 + c.elapsed);
        StoreConfig(Config(Cdn(), {App("tidemoor", 1, {{"p.png", kPortrait}})}, c.spacing));
        Preferences::SetString(CrossPromoManager::LastImpressionKey, std::to_string(now - c.elapsed));
        CrossPromoManager* m = Manager();
        EXPECT_EQ(m->ShowFullscreen(nullptr), c.shown);
        if (!c.shown) EXPECT_TRUE(log.ContainsSubstring("[CrossPromo] too early to show new ad, seconds since last impression: 59 (waiting: 60)"));
        Object::DestroyImmediate(m->gameObject());
        CrossPromoManager::ResetStatics();
    }

    // A picture deleted after its preparation: the show fails and the file is fetched again.
    CrossPromoManager* m = Manager();
    ASSERT_TRUE(m->nextAdSetup().HasNextAdInfo(Size::InterstitialPortrait));
    PersistentData::DeleteFile(MediaFile("tidemoor", "p.png"));
    // The loop's last pass left a spacing of 60 and an impression 59 seconds old. Without removing
    // it, the show would be refused for the spacing before the missing file was noticed.
    Preferences::DeleteKey(CrossPromoManager::LastImpressionKey);
    EXPECT_FALSE(m->ShowFullscreen(nullptr));
    EXPECT_TRUE(log.ContainsSubstring("[CrossPromo] p.pngfile isn't present on filesystem (removed manually?), can't show"));
    ASSERT_TRUE(world.StepUntil([&] { return PersistentData::FileExists(MediaFile("tidemoor", "p.png")); }));
    // The picture was on disk for all the passes above, so this one request comes from the failed
    // show, which started a new preparation.
    EXPECT_EQ(Gets("/media/tidemoor/p.png"), 1);
}

TEST_F(CrossPromoManagerTest, ItemsCloseWithNoticeOnlyWithoutAnimationAndReportImpressions) {
    server.Handle("GET", "/seen", [](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, "ok"}; });
    StorePicture("tidemoor", "b.png");
    // The raw text after the server's address ends with the quotation mark that closes the JSON
    // string opened before it.
    StoreConfig(Config(Cdn(), {App("tidemoor", 1, {{"b.png", "LARGE_BANNER_640x200"}},
                                   R"(,"impressionUrl":")" + server.BaseUrl() + R"(/seen")")}));
    int closes = 0;
    auto sub = CrossPromoItem::OnCloseCrossPromo.Subscribe([&] { ++closes; });
    CrossPromoManager* m = Manager("CrossPromo/Animated");
    ASSERT_TRUE(m->ShowBanner(Direction::Top));
    CrossPromoItem* banner = m->Banner();
    EXPECT_EQ(banner->ShowDirection(), Direction::Top);
    ASSERT_TRUE(world.StepUntil([&] { return log.ContainsSubstring("[CrossPromo] Impression tracking Received: ok for app: tidemoor Name"); }));
    // Shown with a direction, the item plays its exit first: it stays active after this call and
    // is switched off only when the animation has ended. Closing this way raises no notice, hence
    // the count of 0 below.
    banner->HideItem();
    EXPECT_TRUE(banner->gameObject()->activeSelf()) << "exiting";
    world.StepSeconds(3);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    EXPECT_FALSE(banner->IsShowing());
    EXPECT_EQ(closes, 0);

    // Shown without animation: the hide raises the notice; hiding it again does not.
    world.Step();
    // The manager shows the same banner object again, so the pointer taken after the first show is
    // still the right one. Direction None skips the animation, and the hide takes effect at once.
    ASSERT_TRUE(m->ShowBanner(Direction::None));
    banner->HideItem();
    EXPECT_EQ(closes, 1);
    banner->HideItem();
    EXPECT_EQ(closes, 1);
    // The subscriber refers to the local `closes`, so it must be removed before the test returns.
    CrossPromoItem::OnCloseCrossPromo.Unsubscribe(sub);

    // An empty click address opens the store page of the app's package.
    banner->GoToGame();
    // The configuration gives this app no click address. The store page is built on the fixture's
    // service host and the app's googleId.
    EXPECT_EQ(device::Links::LastOpened(), server.BaseUrl() + "/store/apps/details?id=com.maker.tidemoor");
    EXPECT_TRUE(world.StepUntil([&] { return Gets("/seen") == 2; })) << "one report for each show";
}

TEST_F(CrossPromoManagerTest, AnUnreadablePictureIsNotShownAndTheScalerFollowsTheLongerSide) {
    // The file exists, so preparation accepts it without reading it as a picture; the fault
    // appears only when the show tries to load it.
    StorePicture("tidemoor", "p.png", "not a picture");
    StoreConfig(Config(Cdn(), {App("tidemoor", 1, {{"p.png", kPortrait}})}));
    CrossPromoManager* m = Manager();
    EXPECT_FALSE(m->ShowFullscreen(nullptr));
    EXPECT_TRUE(log.ContainsSubstring("[CrossPromo] failed to load texture from " + MediaFile("tidemoor", "p.png")));
    EXPECT_TRUE(Preferences::HasKey(CrossPromoManager::LastImpressionKey)) << "the impression still counts";

    Screen::SetResolution(2048, 1536);
    auto* scaler = GameObject::Create("Scaled")->AddComponent<CrossPromoScaler>();
    scaler->transform()->SetLocalPosition({10, 0, 0});
    world.Step();
    // At 2048x1536 the expected factor is 2, and it applies to the scale and to the local position
    // alike, so 10 becomes 20.
    EXPECT_EQ(scaler->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(scaler->transform()->localPosition(), Vector3(20, 0, 0));
}

}  // namespace
