// The older cross-promotion: its stored games list on the game clock, and its components over a
// loopback server that serves the list and the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "core/time/NTimeManager.h"
#include "platform/device/Links.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/HostPolicy.h"
#include "platform/net/LoopbackServer.h"
#include "platform/render2d/Sprite.h"
#include "platform/render2d/Texture2D.h"
#include "platform/sdk/EngineAnalytics.h"
#include "platform/system/Base64.h"
#include "platform/system/Random.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "services/crosspromo/CrossPromotionState.h"
#include "services/crosspromo/NetworkRandom.h"
#include "services/crosspromo/StoreLinks.h"
#include "services/crosspromo/VuvodCrossActions.h"
#include "services/crosspromo/VuvodCrossInterstatial.h"
#include "services/crosspromo/VuvodCrossList.h"
#include "services/crosspromo/VuvodCrossPromo.h"
#include "services/web/HttpRequestCore.h"

using namespace platform;
using namespace Brackenfold::CrossPromotion;
using Brackenfold::TimeManager::NTimeManager;
using platform::net::HostPolicy;
using platform::net::LoopbackServer;

namespace {

// Made when called: a DateTime built during static initialization may come before the calendar's own constants.
DateTime Noon() { return DateTime(2024, 3, 10, 12, 0, 0); }

// Both links are derived from the name, so a test can write the expected address by hand. In the
// choice cases below, cross_promotion 2 and 3 count as featured, 1 as eligible and 0 as not
// promoted.
VuvodGame Game(std::string name, int crossPromotion = 1) {
    VuvodGame g;
    g.name = std::move(name);
    g.cross_promotion = crossPromotion;
    g.androidLink = "market://details?id=" + g.name;
    g.iOSLink = "itms-apps://apps.apple.com/app/" + g.name;
    return g;
}

// Encodes a real picture, so the components' own decoding runs on what the server sends. Tests
// tell pictures apart by their width, so the size matters and the content does not. The bytes are
// copied by iterator range, which keeps the zero bytes a PNG contains.
std::string Png(int width, int height) {
    Texture2D* texture = Texture2D::Create(width, height, TextureFormat::ARGB32, false);
    texture->SetPixel(0, 0, Color(1, 0, 0, 1));
    const std::vector<uint8_t> png = texture->EncodeToPNG();
    Object::DestroyImmediate(texture);
    return std::string(png.begin(), png.end());
}

// Starts each test at a fixed noon with no local offset, so stored times can be compared as
// literal texts, and points the service host at the loopback server. The destructor puts back the
// service host and the clock offset, which are static and would otherwise carry over into the next
// test.
struct LegacyTest : ::testing::Test {
    testkit::World world;
    testkit::LogCapture log;
    LoopbackServer server;

    LegacyTest() {
        world.clock().SetUtc(Noon());
        world.clock().SetLocalOffset(TimeSpan());
        HostPolicy::SetServiceHost(server.BaseUrl());
        server.Handle("GET", "/gone.png", [](const LoopbackServer::Received&) { return LoopbackServer::Reply{404, ""}; });
    }
    ~LegacyTest() override {
        HostPolicy::SetServiceHost("");
        NTimeManager::OverwriteCurrentTime(TimeSpan());
    }
    void ServePicture(const std::string& path, int width, int height) {
        // The picture is encoded once, when the handler is registered, and each request is
        // answered with a copy of the same bytes.
        server.Handle("GET", path, [png = Png(width, height)](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, png, "image/png"}; });
    }
    std::vector<std::string> Events() const { return sdk::EngineAnalytics::Get().CustomEvents(); }
    // An interstitial over an image, its fields set before it wakes.
    VuvodCrossInterstatial* Interstitial(const std::string& gameName = "Nookhaven") {
        GameObject* root = GameObject::Create("Interstitial");
        // The component checks its names when it wakes and does not listen for games without them,
        // so the root stays inactive until the fields are filled in.
        root->SetActive(false);
        GameObject* background = GameObject::Create("Background", root->transform());
        background->AddComponent<Image>();
        GameObject* ui = GameObject::Create("UI", root->transform());
        ui->SetActive(false);
        auto* interstitial = root->AddComponent<VuvodCrossInterstatial>();
        interstitial->background = background;
        interstitial->uiGO = ui;
        interstitial->gameName = gameName;
        interstitial->tutorialFinishedPrefKey = "TutorialFinished-0";
        root->SetActive(true);
        return interstitial;
    }
    // Gives null when the image, its sprite or the sprite's texture is missing, so one null check
    // in a test covers every way of showing nothing.
    Texture2D* Shown(VuvodCrossInterstatial* interstitial) {
        Sprite* sprite = interstitial->image() ? interstitial->image()->sprite() : nullptr;
        return sprite ? sprite->texture() : nullptr;
    }
};

// ---- the stored list ----

TEST_F(LegacyTest, AStoredListIsFreshForOneDayOfTheGameClockFromItsStoredMinute) {
    // The unknown array field is there to show that extra fields do not spoil the reading of a
    // game.
    CrossPromotionState::SuccesfullCall(R"({"games": [{"name": "Puddleby", "cross_promotion": 2, "unknown": [1]}]})");
    EXPECT_EQ(Preferences::GetString(CrossPromotionState::LAST_UPDATED_KEY), "2024-03-10 12:00");
    EXPECT_TRUE(log.ContainsSubstring("Last updated: 2024-03-10 12:00"));

    struct Case {
        TimeSpan age;
        TimeSpan debugOffset;
        bool fresh;
    };
    // Age and debug offset add up, and exactly one day still counts as fresh. One hour plus an
    // offset of 24 h makes 25 h, which is stale; one hour plus 23 h makes 24 h, which is fresh.
    const Case cases[] = {
        {TimeSpan::FromDays(1), TimeSpan(), true},
        {TimeSpan::FromDays(1) + TimeSpan::FromMinutes(1), TimeSpan(), false},
        {TimeSpan::FromHours(1), TimeSpan::FromHours(24), false},
        {TimeSpan::FromHours(1), TimeSpan::FromHours(23), true},
    };
    for (const Case& c : cases) {
        CrossPromotionState::ResetStatics();  // as a new run: read back from the stored texts
        world.clock().SetUtc(Noon() + c.age);
        NTimeManager::OverwriteCurrentTime(c.debugOffset);
        auto games = CrossPromotionState::games();
        EXPECT_EQ(games.has_value(), c.fresh) << c.age.TotalMinutes() << " min, offset " << c.debugOffset.TotalHours() << " h";
        if (games) {
            ASSERT_EQ(games->size(), 1u);
            EXPECT_EQ((*games)[0].name, "Puddleby");
            EXPECT_EQ((*games)[0].cross_promotion, 2);
        }
    }

    // The stored time has minute precision, so a reply at 12:00:30 is stale after a restart a day later.
    NTimeManager::OverwriteCurrentTime(TimeSpan());
    world.clock().SetUtc(Noon() + TimeSpan::FromSeconds(30));
    CrossPromotionState::SuccesfullCall(R"({"games": []})");
    CrossPromotionState::ResetStatics();
    // Read back as 12:00:00, the stored time is now 24 h and 30 s old, past the limit, although
    // exactly 24 h have gone by since the reply.
    world.clock().SetUtc(Noon() + TimeSpan::FromDays(1) + TimeSpan::FromSeconds(30));
    EXPECT_FALSE(CrossPromotionState::games());

    // The same moment written in another format gives no time at all; it is not guessed at.
    Preferences::SetString(CrossPromotionState::LAST_UPDATED_KEY, "10/03/2024 12:00");
    CrossPromotionState::ResetStatics();
    EXPECT_FALSE(CrossPromotionState::lastUpdated());
}

// The reply record: its `games` when it has the array (an empty one included), none when it has not, and no
// record for a text that is not an object.
TEST_F(LegacyTest, AGamesReplyReadsAsItsRecord) {
    // The array's second element, 3, is not an object and is skipped, so one game remains instead
    // of the whole reply being refused.
    auto reply = VuvodGames::FromJson(R"({"games": [{"name": "Puddleby"}, 3]})");
    ASSERT_TRUE(reply && reply->games);
    ASSERT_EQ(reply->games->size(), 1u);
    EXPECT_EQ(reply->games->front().name, "Puddleby");
    auto empty = VuvodGames::FromJson(R"({"games": []})");
    ASSERT_TRUE(empty && empty->games);
    EXPECT_TRUE(empty->games->empty());
    auto none = VuvodGames::FromJson(R"({"game": []})");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->games);
    EXPECT_FALSE(VuvodGames::FromJson("[]"));
}

TEST_F(LegacyTest, DeliveriesCarryWhatTheReplyOrTheStoreHolds) {
    std::vector<std::optional<VuvodGameList>> delivered;
    std::vector<std::string> failures;
    // Declared after the two vectors its callbacks write to, so it is destroyed before them.
    Listeners listeners;
    listeners.Listen(CrossPromotionState::SuccessGamesEvent, [&](const std::optional<VuvodGameList>& games) { delivered.push_back(games); });
    listeners.Listen(CrossPromotionState::FailedGameEvent, [&](const std::string& error) { failures.push_back(error); });

    // A stale stored list: the subscribers receive none.
    Preferences::SetString(CrossPromotionState::JSON_STRING_KEY, R"({"games": [{"name": "Old"}]})");
    // Two days before the clock's noon, so the list is over the one-day limit. The subscribers are
    // still called once, with no list, and so learn that the cache had nothing to offer.
    Preferences::SetString(CrossPromotionState::LAST_UPDATED_KEY, "2024-03-08 12:00");
    CrossPromotionState::OnCacheFound();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_FALSE(delivered[0]);

    // An empty list is delivered as a list with no games, which subscribers can tell from the
    // missing list delivered above.
    CrossPromotionState::SuccesfullCall(R"({"games": []})");
    ASSERT_EQ(delivered.size(), 2u);
    ASSERT_TRUE(delivered[1]);
    EXPECT_TRUE(delivered[1]->empty());

    // Replies without a games list (or not JSON) deliver nothing but are stored with their time.
    world.clock().SetUtc(Noon() + TimeSpan::FromMinutes(5));
    // The first reply is a JSON object without a list and the second is not JSON. Each replaces
    // the stored text as it came, and the stored time moves from 12:00 to 12:05, while the
    // delivery count stays at two.
    for (const char* reply : {R"({"other": 1})", "<html>busy</html>"}) {
        CrossPromotionState::SuccesfullCall(reply);
        EXPECT_EQ(Preferences::GetString(CrossPromotionState::JSON_STRING_KEY), reply);
    }
    EXPECT_EQ(delivered.size(), 2u);
    EXPECT_EQ(Preferences::GetString(CrossPromotionState::LAST_UPDATED_KEY), "2024-03-10 12:05");

    CrossPromotionState::FailedCall("Could not connect");
    EXPECT_EQ(failures, std::vector<std::string>{"Could not connect"});
    EXPECT_TRUE(log.ContainsSubstring("WWW Error: Could not connect"));
    EXPECT_EQ(Preferences::GetString(CrossPromotionState::LAST_UPDATED_KEY), "2024-03-10 12:05");
}

// ---- the components ----

TEST_F(LegacyTest, WithoutDownloadOnEnableAStaleListIsAnnouncedAsNoneAndNothingIsSent) {
    GameObject::Create("Web")->AddComponent<Brackenfold::Http::HttpRequestCore>();
    // The server would answer and record a request for the list, so the empty request log at the
    // end shows that none was made.
    server.Handle("POST", "/api/game/", [](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, R"({"games": []})"}; });
    Preferences::SetString(CrossPromotionState::JSON_STRING_KEY, R"({"games": [{"name": "Old", "cross_promotion": 2}]})");
    // Nine days before the clock's noon, so the stored game must not reach the subscribers even
    // though it is featured.
    Preferences::SetString(CrossPromotionState::LAST_UPDATED_KEY, "2024-03-01 12:00");
    std::vector<std::optional<VuvodGameList>> delivered;
    Listeners listeners;
    listeners.Listen(CrossPromotionState::SuccessGamesEvent, [&](const std::optional<VuvodGameList>& games) { delivered.push_back(games); });

    GameObject::Create("Actions")->AddComponent<VuvodCrossActions>();
    world.StepSeconds(0.1);
    EXPECT_TRUE(delivered.empty());  // announced 0.2 s after creation
    // 0.1 s and 0.2 s make 0.3 s of simulated time, past the 0.2 s delay.
    world.StepSeconds(0.2);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_FALSE(delivered[0]);
    EXPECT_TRUE(server.Requests().empty());
}

// Checks the order of preference: a featured game other than the running one, then any other
// eligible game, and the running game itself only when it is featured and nothing else is
// eligible. The result is an index into the full list, not into the filtered candidates.
TEST_F(LegacyTest, TheInterstitialChoosesAFeaturedGameOtherThanTheRunningOne) {
    struct Case {
        const char* what;
        VuvodGameList games;
        std::optional<size_t> always;  // the one index every draw gives
        std::set<size_t> among;        // else: the indices draws may give
    };
    // With Nookhaven at 2 and A at 3, the answer is 1 on every draw, although B at index 2 is
    // eligible too. With no featured game, indices 1 and 3 may come up: 0 is the running game and
    // 2 is not promoted.
    const Case cases[] = {
        {"the only featured game is another", {Game("A"), Game("B", 2), Game("Nookhaven")}, 1, {}},
        {"no game promoted", {Game("A", 0), Game("Nookhaven", 0)}, std::nullopt, {}},
        {"no featured game", {Game("Nookhaven"), Game("A"), Game("B", 0), Game("C")}, std::nullopt, {1, 3}},
        {"two featured games", {Game("Nookhaven", 2), Game("A", 3), Game("B")}, 1, {}},
        {"this game is featured and alone", {Game("Nookhaven", 2), Game("A", 0)}, 0, {}},
        {"this game is featured, others eligible", {Game("Nookhaven", 2), Game("A"), Game("B")}, std::nullopt, {1, 2}},
    };
    // The indices from 40 seeds are gathered into a set and compared as a whole, so a forbidden
    // index fails the case and so does a permitted one that is never drawn. A call that chooses
    // nothing adds nothing, which is why the case without promoted games expects an empty set.
    for (const Case& c : cases) {
        std::set<size_t> drawn;
        for (int seed = 1; seed <= 40; ++seed) {
            BrackenfoldCrossPromo::NetworkRandom::Seed(seed);
            if (auto index = VuvodCrossInterstatial::ChooseGame(c.games, "Nookhaven")) drawn.insert(*index);
        }
        if (c.always) EXPECT_EQ(drawn, std::set<size_t>{*c.always}) << c.what;
        else EXPECT_EQ(drawn, c.among) << c.what;
    }
}

TEST_F(LegacyTest, AnInterstitialWithoutItsNamesLogsThemAndNeverListens) {
    // The event is static and may have other listeners, so the test compares the count with its
    // earlier value and not with zero.
    const size_t before = CrossPromotionState::SuccessGamesEvent.ListenerCount();
    auto* interstitial = GameObject::Create("Unnamed")->AddComponent<VuvodCrossInterstatial>();
    EXPECT_TRUE(log.ContainsSubstring("VuvodCrossInterstatial:: Add a Game Name!"));
    EXPECT_TRUE(log.ContainsSubstring("VuvodCrossInterstatial:: Add the stored-preference key"));
    EXPECT_EQ(CrossPromotionState::SuccessGamesEvent.ListenerCount(), before);
    // A featured game is the one an interstitial would pick first, so an empty game() here means
    // that the event did not reach the component.
    CrossPromotionState::SuccessGamesEvent.Raise(VuvodGameList{Game("A", 2)});
    EXPECT_FALSE(interstitial->game());
    EXPECT_FALSE(log.ContainsSubstring("OnGames Ready"));

    // A named one listens from its creation to its first disable.
    VuvodCrossInterstatial* named = Interstitial();
    named->gameObject()->SetActive(false);
    // Enabling it again does not bring the listener back: the event raised next leaves it without
    // a game.
    named->gameObject()->SetActive(true);
    CrossPromotionState::SuccessGamesEvent.Raise(VuvodGameList{Game("A", 2)});
    EXPECT_FALSE(named->game());
}

// The address answers 404, so the component falls back on the Base64 picture kept in the
// preferences. That one is 3 pixels wide, and the width proves where the shown picture came from.
TEST_F(LegacyTest, AFailedPictureShowsTheStoredOneAndAnUnreadableStoredOneShowsNothing) {
    Preferences::SetString(VuvodCrossInterstatial::ImgIntersitialKey, Base64::Encode(Png(3, 2)));
    VuvodCrossInterstatial* interstitial = Interstitial();
    VuvodGame game = Game("A", 2);
    game.intersitial = server.BaseUrl() + "/gone.png";
    interstitial->SetGame(game);
    ASSERT_TRUE(world.StepUntil([&] { return interstitial->hasBeenLoaded; }));
    EXPECT_TRUE(log.ContainsSubstring("No internet conection or couldn't download the image"));
    EXPECT_TRUE(interstitial->usingMemory);
    ASSERT_NE(Shown(interstitial), nullptr);
    EXPECT_EQ(Shown(interstitial)->width, 3);
    // The new game's link is stored even though its own picture could not be fetched.
    EXPECT_EQ(Preferences::GetString(VuvodCrossInterstatial::WebLinkKey), game.androidLink);

    Preferences::SetString(VuvodCrossInterstatial::ImgIntersitialKey, "not a picture");
    VuvodCrossInterstatial* second = Interstitial();
    second->SetGame(game);
    // The loaded flag stays false when neither picture can be used, so the log line is what the
    // test waits for. The unreadable text is left in the preferences as it was.
    ASSERT_TRUE(world.StepUntil([&] { return log.ContainsSubstring("is not a readable picture"); }));
    EXPECT_FALSE(second->hasBeenLoaded);
    EXPECT_EQ(Preferences::GetString(VuvodCrossInterstatial::ImgIntersitialKey), "not a picture");
}

TEST_F(LegacyTest, TheStripNeverRepeatsAGameOrShowsTheRunningOne) {
    GameObject* root = GameObject::Create("Strip");
    root->SetActive(false);
    auto* strip = root->AddComponent<VuvodCrossPromo>();
    // Three banners, to match the three name slots the strip keeps.
    for (int i = 0; i < 3; ++i) {
        GameObject* banner = GameObject::Create("Banner" + std::to_string(i), root->transform());
        banner->AddComponent<Image>();
        strip->banners.emplace_back(banner);
    }
    strip->gameName = "Nookhaven";
    root->SetActive(true);

    // Leaving out the running game, exactly three games remain for three slots. A repeated game,
    // an empty slot or the running game would each show up in the set of names built below.
    const VuvodGameList four{Game("Nookhaven"), Game("A"), Game("B"), Game("C")};
    for (int seed = 1; seed <= 30; ++seed) {
        BrackenfoldCrossPromo::NetworkRandom::Seed(seed);
        // The names are cleared before each seed, so what an earlier round chose cannot influence
        // or satisfy this one.
        strip->gameNames = {};
        strip->HandleGames(four);
        const std::set<std::string> names(strip->gameNames.begin(), strip->gameNames.end());
        EXPECT_EQ(names.size(), 3u) << seed;
        EXPECT_FALSE(names.count("Nookhaven")) << seed;
        EXPECT_FALSE(names.count("")) << seed;
    }
    // Two games for three slots: the draws end and the last slot keeps what it shows.
    strip->gameNames = {"", "", "kept"};
    strip->HandleGames(VuvodGameList{Game("A"), Game("B")});
    EXPECT_EQ(strip->gameNames, (std::array<std::string, 3>{"A", "B", "kept"}));
    strip->gameNames = {};
    // Neither a list holding only the running game nor a missing list fills a slot.
    strip->HandleGames(VuvodGameList{Game("Nookhaven")});
    strip->HandleGames(std::nullopt);
    EXPECT_EQ(strip->gameNames, (std::array<std::string, 3>{}));
}

TEST_F(LegacyTest, InstallOpensTheAndroidLinkEverywhereWhileThePromotionFollowsThePlatform) {
    // An iPhone is set on purpose: the row's button is expected to open the Android link even
    // here, while the interstitial further down opens the iOS one.
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    GameObject* rowObject = GameObject::Create("Row");
    auto* row = rowObject->AddComponent<VuvodCrossSceneObject>();
    GameObject* buttonObject = GameObject::Create("Install", rowObject->transform());
    buttonObject->AddComponent<Button>();
    row->installButton = buttonObject->AddComponent<VuvodCrossInstallButton>();
    GameObject* nameObject = GameObject::Create("Name", rowObject->transform());
    nameObject->AddComponent<Text>();
    row->gameName = nameObject->AddComponent<VuvodCrossGameName>();
    // The row passes the game on to its parts, so the button and the name are attached before this
    // call. It writes the name into the text and gives the button its link.
    row->SetGame(Game("Puddleby"));
    EXPECT_EQ(nameObject->GetComponent<Text>()->text(), "Puddleby");
    buttonObject->GetComponent<Button>()->Press();
    EXPECT_EQ(device::Links::LastOpened(), "market://details?id=Puddleby");
    // A second game replaces the listener; it is not added beside it.
    row->SetGame(Game("Fernhollow"));
    buttonObject->GetComponent<Button>()->Press();
    // The whole history is compared, not just the last link: a listener left over from Puddleby
    // would have opened its page again and made three entries.
    EXPECT_EQ(device::Links::Opened(), (std::vector<std::string>{"market://details?id=Puddleby", "market://details?id=Fernhollow"}));

    VuvodCrossInterstatial* interstitial = Interstitial();
    interstitial->SetGame(Game("Puddleby", 2));
    interstitial->ClickPromo();
    EXPECT_EQ(device::Links::LastOpened(), "itms-apps://apps.apple.com/app/Puddleby");
    // There is no SetGame between the two clicks, so the changed address shows that the platform
    // is looked up at the click, not when the game is set.
    Application::SetPlatform(RuntimePlatform::Android);
    interstitial->ClickPromo();
    EXPECT_EQ(device::Links::LastOpened(), "market://details?id=Puddleby");

    // A link of another scheme is logged and not opened.
    VuvodGame bad = Game("Bad", 2);
    // The platform is Android at this point, so this is the link the click uses. The last opened
    // address must stay that of Puddleby.
    bad.androidLink = "javascript:alert(1)";
    interstitial->SetGame(bad);
    interstitial->ClickPromo();
    EXPECT_EQ(device::Links::LastOpened(), "market://details?id=Puddleby");
    EXPECT_TRUE(log.ContainsSubstring("\"javascript:alert(1)\" is not an https, http or store address"));
    // The upper-case HTTP shows that the scheme is compared without regard to case.
    for (const char* link : {"https://a.example/x", "HTTP://a.example", "market://details?id=a", "itms-apps://x"})
        EXPECT_TRUE(BrackenfoldCrossPromo::StoreLinks::Allowed(link)) << link;
    // These fail for different reasons: the empty text and "details?id=a" have no colon, "file"
    // and "intent" are not accepted schemes, and "market:" has nothing after its colon.
    for (const char* link : {"", "file:///etc/passwd", "intent://x", "market:", "details?id=a"})
        EXPECT_FALSE(BrackenfoldCrossPromo::StoreLinks::Allowed(link)) << link;
}

TEST_F(LegacyTest, AMinorsTapsAndShowsSendNoEvent) {
    VuvodCrossInterstatial* interstitial = Interstitial();
    interstitial->SetGame(Game("Puddleby", 2));
    auto* strip = GameObject::Create("Strip")->AddComponent<VuvodCrossPromo>();
    // The slot is filled by hand because no list is delivered in this test, and the banner's event
    // needs a game name to report.
    strip->gameNames = {"Puddleby", "", ""};
    // The same four calls run for both ages, so the stored age is the only thing that differs
    // between the two halves.
    auto tapEverything = [&] {
        interstitial->ClickPromo();
        interstitial->ClickBanner("Puddleby");
        VuvodCrossInterstatial::ShowCrossPromo("Puddleby");
        strip->ClickBannerPromo(0);
    };
    Preferences::SetInt("PlayerAge", 12);
    tapEverything();
    EXPECT_TRUE(Events().empty());
    // Only ClickPromo opens a link here; the other three calls add none, so four calls leave one
    // entry.
    EXPECT_EQ(device::Links::Opened().size(), 1u);  // the tap still opens the store

    Preferences::SetInt("PlayerAge", 30);
    tapEverything();
    // Each event carries the game's name.
    const auto game = [](const char* event) { return sdk::AnalyticsEvent{event, {{"Game Name", "Puddleby"}}}; };
    // The records follow the order of the calls. "Cross Promo Click" comes twice because
    // ClickPromo and ClickBanner report under the same event name.
    EXPECT_EQ(sdk::EngineAnalytics::Get().CustomEventRecords(), (std::vector<sdk::AnalyticsEvent>{game("Cross Promo Click"), game("Cross Promo Click"),
                                                                                                  game("Cross Promo Show"), game("Banner Promo Click")}));
}

// A test scene holding the legacy components, with the list and the pictures served through the run's
// service host.
TEST_F(LegacyTest, ATestSceneShowsTheInterstitialFromAServedListAndPicture) {
    // The picture addresses in the reply must be absolute, so they are built from the address the
    // loopback server has for this run.
    const std::string base = server.BaseUrl();
    // Nookhaven is featured but is the running game, and Fernhollow is not promoted, which leaves
    // Puddleby as the only possible choice whatever is drawn.
    server.Handle("POST", "/api/game/", [base](const LoopbackServer::Received&) {
        return LoopbackServer::Reply{200, R"({"games": [
            {"pk": 1, "name": "Nookhaven", "cross_promotion": 2, "intersitial": ")" + base + R"(/self.png"},
            {"pk": 2, "name": "Puddleby", "cross_promotion": 1, "intersitial": ")" + base + R"(/puddleby.png",
             "crossPromo": ")" + base + R"(/banner.png", "storeIcon": ")" + base + R"(/icon.png",
             "androidLink": "market://details?id=puddleby", "iOSLink": "itms-apps://apps.apple.com/app/puddleby"},
            {"pk": 3, "name": "Fernhollow", "cross_promotion": 0, "crossPromo": ")" + base + R"(/banner.png"}]})",
                                     "application/json"};
    });
    // The three widths 6, 5 and 2 differ, so a width read from a component tells which picture it
    // received.
    ServePicture("/puddleby.png", 6, 4);
    ServePicture("/banner.png", 5, 2);
    ServePicture("/icon.png", 2, 2);
    // Objects refer to one another by path. CrossActions downloads the list when enabled, and the
    // interstitial, the strip and the rows each take what they need from that one delivery.
    world.AddAsset("Scenes/LegacyPromo", R"({"type": "Scene", "name": "LegacyPromo", "objects": [
        {"name": "Web", "components": [{"type": "HttpRequestCore"}]},
        {"name": "Interstitial", "components": [{"type": "VuvodCrossInterstatial", "background": "Interstitial/Background",
            "uiGO": "Interstitial/UI", "gameName": "Nookhaven", "tutorialFinishedPrefKey": "TutorialFinished-0", "loadingTimeLogo": 0.5}],
         "children": [{"name": "Background", "components": [{"type": "Image"}]}, {"name": "UI", "active": false}]},
        {"name": "Strip", "components": [{"type": "VuvodCrossPromo", "gameName": "Nookhaven",
            "banners": ["Strip/B0", "Strip/B1", "Strip/B2"]}],
         "children": [{"name": "B0", "components": [{"type": "Image"}]}, {"name": "B1", "components": [{"type": "Image"}]},
                      {"name": "B2", "components": [{"type": "Image"}]}]},
        {"name": "List", "components": [{"type": "VuvodCrossList", "items": ["List/Row0", "List/Row1"]}],
         "children": [{"name": "Row0", "components": [{"type": "VuvodCrossSceneObject", "storeIcon": "List/Row0/Icon"}],
                       "children": [{"name": "Icon", "components": [{"type": "Image"}, {"type": "VuvodCrossGameIcon"}]}]},
                      {"name": "Row1", "components": [{"type": "VuvodCrossSceneObject", "storeIcon": "List/Row1/Icon"}],
                       "children": [{"name": "Icon", "components": [{"type": "Image"}, {"type": "VuvodCrossGameIcon"}]}]}]},
        {"name": "CrossActions", "components": [{"type": "VuvodCrossActions", "_hInsertitial": "Interstitial", "downloadOnEnable": true}]}
    ]})");
    Preferences::SetInt("PlayerAge", 30);
    BrackenfoldCrossPromo::NetworkRandom::Seed(2);  // the draws made when the list arrives
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/LegacyPromo").IsValid());
    auto* interstitial = world.engine().FindObjectOfType<VuvodCrossInterstatial>();
    auto* actions = VuvodCrossActions::instance();
    ASSERT_TRUE(interstitial && actions);
    // The scene gives CrossActions no game name of its own; it comes from the interstitial it
    // refers to.
    EXPECT_EQ(actions->GameName(), "Nookhaven");
    // The picture comes in real time while frames run in simulated time: the show waits for it first.
    ASSERT_TRUE(world.StepUntil([&] { return interstitial->hasBeenLoaded; }));
    interstitial->StartTryShowPromo();
    GameObject* ui = interstitial->uiGO.Get();
    ASSERT_NE(ui, nullptr);
    // The logo time is 0.5 s: after 0.4 s the UI is still hidden, and 0.2 s more makes 0.6 s, when
    // it must be visible.
    world.StepSeconds(0.4);
    EXPECT_FALSE(ui->activeSelf());  // loadingTimeLogo
    world.StepSeconds(0.2);
    EXPECT_TRUE(ui->activeSelf());
    // The running game is the featured one: another eligible game is promoted.
    ASSERT_TRUE(interstitial->game());
    EXPECT_EQ(interstitial->game()->name, "Puddleby");
    ASSERT_NE(Shown(interstitial), nullptr);
    EXPECT_EQ(Shown(interstitial)->width, 6);
    EXPECT_EQ(Events(), std::vector<std::string>{"Cross Promo Show"});
    EXPECT_EQ(Preferences::GetString(VuvodCrossInterstatial::WebLinkKey), "market://details?id=puddleby");
    // The downloaded picture is kept as Base64 text for a later run without a connection. A PNG
    // file has the letters "PNG" in its second to fourth bytes, hence the offset of 1.
    const auto stored = Base64::Decode(Preferences::GetString(VuvodCrossInterstatial::ImgIntersitialKey));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->substr(1, 3), "PNG");
    EXPECT_EQ(Preferences::GetString(CrossPromotionState::LAST_UPDATED_KEY), "2024-03-10 12:00");

    // The strip and the rows fill from the same delivery.
    auto* strip = world.engine().FindObjectOfType<VuvodCrossPromo>();
    EXPECT_EQ(strip->gameNames[0], "Puddleby");  // the first game is this one
    // Puddleby is second in the list and so belongs to the second row; it is also the only game
    // served with a store icon.
    auto* firstIcon = GameObject::Find("List/Row1/Icon")->GetComponent<Image>();
    // Pictures arrive in real time, independent of the simulated frames, so the test waits for
    // both the icon and the banner before it reads either.
    ASSERT_TRUE(world.StepUntil([&] { return firstIcon->sprite() && GameObject::Find("Strip/B0")->GetComponent<Image>()->sprite(); }));
    EXPECT_EQ(firstIcon->sprite()->texture()->width, 2);
    EXPECT_TRUE(GameObject::Find("Strip/B0")->GetComponent<Image>()->enabled());

    const auto requests = server.Requests();
    ASSERT_FALSE(requests.empty());
    // The list must be the first request, since the addresses of the pictures are known only from
    // its reply.
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/api/game/");
}

}  // namespace
