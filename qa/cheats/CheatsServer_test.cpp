// The remote-cheats server over a loopback fake: what each request sends, in order, and how replies are read.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/device/DeviceInfo.h"
#include "platform/device/NativeDialogs.h"
#include "platform/device/PersistentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/input/Screen.h"
#include "platform/net/HostPolicy.h"
#include "platform/net/LoopbackServer.h"
#include "platform/sdk/BackendMessaging.h"
#include "platform/system/TextCase.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "qa/cheats/CheatsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/web/HttpRequestCore.h"

using namespace platform;
using platform::device::DeviceInfo;
using platform::device::NativeDialogs;
using platform::net::LoopbackServer;
using Brackenfold::CentrilizedManager::FirebaseManager;
using VuvodFramework::Cheats::CheatsManager;

namespace {

constexpr const char* kBase = "/api/v2/cheats";

// Runs the manager's requests against a local server. A test sets the reply, makes the call, waits
// with Await() and only then reads what the server received. The POST routes are shared by all
// tests, while the GET routes are added by the tests that need them.
struct CheatsServerTest : ::testing::Test {
    testkit::World world;
    testkit::TempDir dir;
    testkit::LogCapture log;
    LoopbackServer server;
    std::string reply = R"({"success":1,"code":0,"message":"ok","insertId":42})";

    CheatsServerTest() {
        device::PersistentData::SetPath(dir.path());
        // The requests go out through this component; the last test destroys it and then expects
        // nothing to be sent.
        GameObject::Create("Web")->AddComponent<Brackenfold::Http::HttpRequestCore>();
        net::HostPolicy::SetServiceHost(server.BaseUrl());
        DeviceInfo::SetUniqueIdentifier("device-1");
        DeviceInfo::SetApplicationIdentifier("games.bracken.nookhaven");
        DeviceInfo::SetVersion("0.1.0");
        DeviceInfo::SetModel("Pixel");
        DeviceInfo::SetName("Tester's phone");
        // The handlers read `reply` when a request arrives, so assigning a new text changes the
        // next answer without registering the route again.
        for (const char* path : {"/game/devices", "/game/verifyDevice", "/game/macros"})
            server.Handle("POST", std::string(kBase) + path, [this](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, reply, "application/json"}; });
    }
    // The host is set through a static call and would outlive the fixture; clearing it keeps later
    // tests from addressing a server that is gone.
    ~CheatsServerTest() override { net::HostPolicy::SetServiceHost(""); }

    // Steps until the server has had `count` requests and their replies are handled.
    void Await(size_t count) {
        // The count is the total since the fixture started, not the number of new requests, so the
        // second call in a test waits for 2. A failed assertion leaves only this helper, and the
        // calling test goes on.
        ASSERT_TRUE(world.StepUntil([&] { return server.Requests().size() >= count; })) << "no request came";
        // A request that has reached the server may still have its reply on the way. Waiting until
        // nothing is in flight, and then two more steps, lets the callbacks run before the test
        // checks them.
        world.StepUntil([] { return net::HttpClient::InFlight() == 0; });
        world.Step(2);
    }
    // The keys stay in the order of the received parameters, so comparing the lists checks the
    // order of the form as well as its content.
    static std::vector<std::string> Keys(const LoopbackServer::Received& r) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : r.params) keys.push_back(key);
        return keys;
    }
    // Empty when no toast was shown. The tests dereference the result directly, so they may call
    // this only where a toast must have appeared.
    std::optional<device::Toast> LastToast() const {
        auto toasts = NativeDialogs::Toasts();
        return toasts.empty() ? std::nullopt : std::optional<device::Toast>(toasts.back());
    }
};


// The first reply carries 2 instead of 1 to show that registration accepts a success value other
// than one. The counters run on through the three calls, so each expected number is a total: one
// success, then one failure, then two.
TEST_F(CheatsServerTest, RegisteringPostsTheDeviceFormAndAnySuccessButZeroRegistersIt) {
    int succeeded = 0, failed = 0;
    reply = R"({"success":2,"message":"Welcome"})";
    CheatsManager::SubscribeMe("tester@example.com", false, [&] { ++succeeded; }, [&] { ++failed; });
    Await(1);
    const auto r = server.Requests().at(0);
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/api/v2/cheats/game/devices");
    EXPECT_EQ(Keys(r), (std::vector<std::string>{"deviceUniqueIdentifier", "deviceDescription", "OS", "mailAddress", "tokenCM", "bundleName",
                                                 "resH", "resW", "framerate"}));
    EXPECT_EQ(r.Param("deviceUniqueIdentifier"), "device-1");
    // The description joins model and name: "Pixel" and "Tester's phone" become "Pixel (Tester's
    // phone)".
    EXPECT_EQ(r.Param("deviceDescription"), "Pixel (Tester's phone)");
    EXPECT_EQ(r.Param("OS"), "Android");
    EXPECT_EQ(r.Param("mailAddress"), "tester@example.com");
    EXPECT_EQ(r.Param("tokenCM"), "") << "no remote services manager, no token";
    EXPECT_EQ(r.Param("resH"), std::to_string(Screen::height()));
    EXPECT_EQ(r.Param("framerate"), std::to_string(Screen::refreshRate()));
    EXPECT_TRUE(log.Contains("DUI: device-1"));
    EXPECT_TRUE(log.Contains("Device Description: Pixel (Tester's phone)"));
    EXPECT_EQ(LastToast()->text, "SubscribeMe: Welcome");
    EXPECT_EQ(Preferences::GetInt("dUIToServer", 0), 1);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 0);
    // The topic may arrive some steps after the reply. The result of the wait can be ignored,
    // because the comparison that follows fails if the topic never came.
    world.StepUntil([] { return !sdk::BackendMessaging::Get().SubscribedTopics().empty(); }, 2);
    EXPECT_EQ(sdk::BackendMessaging::Get().SubscribedTopics(), (std::vector<std::string>{"TestCheats"}));

    // The flag is still set from the accepted registration; only after removing it can the check
    // below show that a refusal does not write it.
    Preferences::DeleteKey("dUIToServer");
    reply = R"({"success":0,"message":"unknown tester"})";
    CheatsManager::SubscribeMe("tester@example.com", false, [&] { ++succeeded; }, [&] { ++failed; });
    Await(2);
    EXPECT_EQ(LastToast()->text, "SubscribeMe: Not subscribed (unknown tester)");
    EXPECT_TRUE(log.Contains("Not subscribed (unknown tester)"));
    EXPECT_FALSE(Preferences::HasKey("dUIToServer"));
    EXPECT_EQ(failed, 1);

    // A reply that is no record: logged with its text, the error callback told.
    reply = "<html>busy</html>";
    // The success callback is left empty here, so a caller may pass only the one it needs.
    CheatsManager::SubscribeMe("tester@example.com", false, {}, [&] { ++failed; });
    Await(3);
    EXPECT_TRUE(log.Contains("<html>busy</html>"));
    EXPECT_EQ(failed, 2);
}

// The token set here must not reach the form: with messaging not initialized, SubscribeMe() sends
// an empty one even though the manager still holds a value. The toast is checked before any step,
// so it has to appear within the call itself.
TEST_F(CheatsServerTest, WithMessagingOffTheRegistrationSaysSoAndPostsAnEmptyToken) {
    GameObject::Create("Firebase")->AddComponent<FirebaseManager>();
    FirebaseManager::tokenCM = "stale-token";
    CheatsManager::SubscribeMe("tester@example.com", false);
    EXPECT_EQ(LastToast()->text, "Firebase messaging: not initialized (cheats over push notification not available for this device)");
    Await(1);
    EXPECT_EQ(server.Requests().at(0).Param("tokenCM"), "");
}

TEST_F(CheatsServerTest, WithMessagingOnAMissingTokenAsksWhatToDoAndATokenIsSentButNeverLogged) {
    GameObject::Create("Firebase")->AddComponent<FirebaseManager>();
    FirebaseManager::messagingInitialized = true;
    CheatsManager::SubscribeMe("tester@example.com", false);
    EXPECT_TRUE(log.Contains("Invalid Firebase cloud messaging token"));
    auto dialog = NativeDialogs::OpenDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title, "Invalid Firebase Cloud Messaging Token");
    EXPECT_EQ(dialog->message, "Tap 'Cancel' to request a new token or 'Continue' to no use the remote cheats feature for this device");
    // The order matters beyond the looks, since the buttons are pressed by index: 0 is "Continue"
    // and 1 is "Cancel".
    EXPECT_EQ(dialog->buttons, (std::vector<std::string>{"Continue", "Cancel"}));
    world.Step(5);
    EXPECT_TRUE(server.Requests().empty()) << "nothing is sent before the tester chooses";

    // "Cancel" asks for a new token; then the registration sends it.
    sdk::BackendMessaging::Get().SetToken("secret-token-0123456789");
    // The token was handed to the messaging service before this press, so the request started by
    // "Cancel" can find it. It arrives some steps later, hence the wait on tokenCM.
    ASSERT_TRUE(NativeDialogs::Press(dialog->id, 1));
    ASSERT_TRUE(world.StepUntil([] { return !FirebaseManager::tokenCM.empty(); }, 5));
    EXPECT_EQ(FirebaseManager::tokenCM, "secret-token-0123456789");
    // "Cancel" only fetches the token and does not register, so the registration has to be started
    // again. It is then the first request the server sees.
    CheatsManager::SubscribeMe("tester@example.com", false);
    Await(1);
    EXPECT_EQ(server.Requests().at(0).Param("tokenCM"), "secret-token-0123456789");

    // "Continue" registers without the check (and without a token).
    FirebaseManager::tokenCM.clear();
    CheatsManager::SubscribeMe("tester@example.com", false);
    ASSERT_TRUE(NativeDialogs::PressOpen(0));
    Await(2);
    EXPECT_EQ(server.Requests().at(1).Param("tokenCM"), "");
    // This goes through the lines captured during the whole test, including those of the
    // registration that did send the token.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("secret-token-0123456789"), std::string::npos) << line;
}

TEST_F(CheatsServerTest, VerifyingPostsTheKeyAndAnySuccessButZeroVerifies) {
    int succeeded = 0, failed = 0;
    reply = R"({"success":3})";
    // The leading zero matters: the key has to travel as text, because a number would arrive as
    // 12345.
    CheatsManager::VerifyMe("012345", [&] { ++succeeded; }, [&] { ++failed; });
    Await(1);
    const auto r = server.Requests().at(0);
    EXPECT_EQ(r.path, "/api/v2/cheats/game/verifyDevice");
    EXPECT_EQ(Keys(r), (std::vector<std::string>{"deviceUniqueIdentifier", "bundleName", "key"}));
    EXPECT_EQ(r.Param("bundleName"), "games.bracken.nookhaven");
    EXPECT_EQ(r.Param("key"), "012345");
    EXPECT_EQ(LastToast()->text, "Verified");
    EXPECT_EQ(succeeded, 1);

    reply = R"({"success":0,"message":"wrong key"})";
    CheatsManager::VerifyMe("999999", [&] { ++succeeded; }, [&] { ++failed; });
    Await(2);
    EXPECT_EQ(LastToast()->text, "VerifyMeError: Not subscribed (wrong key)");
    EXPECT_EQ(failed, 1);
}

TEST_F(CheatsServerTest, RedeemingSendsTheCodeAsOnePathSegmentWithItsQueryInOrder) {
    std::vector<std::string> paths;
    // The payload is JSON inside a JSON string, so its quotes are escaped. After the outer reply
    // is parsed, the text reads {"Variables":[]}.
    const std::string payload = R"({\"Variables\":[]})";
    // The route is registered with the plain code, while the check on the target below looks at
    // the escaped form that was sent.
    server.Handle("GET", std::string(kBase) + "/game/redeem/../x?y", [&](const LoopbackServer::Received&) {
        return LoopbackServer::Reply{200, R"({"success":1,"bundle":{"json":")" + payload + R"("}})", "application/json"};
    });
    int failed = 0;
    CheatsManager::RedeemCode("../x?y", "", "../x?y", [&] { ++failed; });
    Await(1);
    auto r = server.Requests().at(0);
    // Cutting at "?bundleName" instead of the first question mark keeps an unescaped one from the
    // code in the compared text, so the check would fail on it.
    EXPECT_EQ(r.target.substr(0, r.target.find("?bundleName")), "/api/v2/cheats/game/redeem/%2E%2E%2Fx%3Fy")
        << "one segment: dots, slash and question mark escaped";
    EXPECT_EQ(Keys(r), (std::vector<std::string>{"bundleName", "version", "lrc"})) << "no dui before registration, no params when empty";
    EXPECT_EQ(r.Param("lrc"), "0");
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(CheatsManager::GetCheatUses("../x?y"), 1) << "a success runs the payload and counts it";

    // The code field lower-cases a code, Latin-1 letters too, and cleans its parameters.
    const std::string code = ToLowerInvariant("\xC3\x91GroveLamps");
    ASSERT_EQ(code, "\xC3\xB1grovelamps");
    std::string params;
    CheatsManager::CleanParameters(" 10 , 20 ", params);
    Preferences::SetInt("dUIToServer", 1);
    // No route was added for this code, so the request is made but the redemption fails, and the
    // code stays uncounted.
    CheatsManager::RedeemCode(code, params, code, [&] { ++failed; });
    Await(2);
    r = server.Requests().at(1);
    // Each UTF-8 byte is escaped on its own, so the single letter "ñ" becomes %C3%B1.
    EXPECT_EQ(r.target.substr(0, r.target.find('?')), "/api/v2/cheats/game/redeem/%C3%B1grovelamps");
    EXPECT_EQ(Keys(r), (std::vector<std::string>{"dui", "bundleName", "version", "lrc", "params"}));
    EXPECT_EQ(r.Param("dui"), "device-1");
    EXPECT_EQ(r.Param("version"), "0.1.0");
    EXPECT_EQ(r.Param("params"), "10,20");
    EXPECT_EQ(failed, 1) << "no such code on the server";
    EXPECT_EQ(CheatsManager::GetCheatUses(code), 0);
}

// Redeeming is stricter than registering or verifying: the first row has a success of 2 and a
// usable bundle, and still fails. The other rows cover an empty body, a body that is no JSON and
// an error status.
TEST_F(CheatsServerTest, ARedeemReplyOtherThanOneFails) {
    const struct {
        int status;
        const char* body;
        const char* logged;
    } cases[] = {
        {200, R"({"success":2,"bundle":{"json":"{}"}})", "Error : {\"success\":2,\"bundle\":{\"json\":\"{}\"}}"},
        {200, "", "VuvodCheats server response invalid"},
        {200, "no json", "the reply is not JSON"},
        {500, "down", "Error: "},
    };
    size_t requests = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // The route is registered again in each pass because the handler refers to the current
        // row; the newest handler has to answer for the path.
        server.Handle("GET", std::string(kBase) + "/game/redeem/code", [&](const LoopbackServer::Received&) {
            return LoopbackServer::Reply{c.status, c.body, "application/json"};
        });
        int failed = 0;
        CheatsManager::RedeemCode("code", "", "code", [&] { ++failed; });
        // Await() takes a running total, so the counter grows along with the rows, from 1 to 4.
        Await(++requests);
        EXPECT_EQ(failed, 1);
        EXPECT_TRUE(log.ContainsSubstring(c.logged));
    }
    EXPECT_EQ(CheatsManager::GetCheatUses("code"), 0);
}

TEST_F(CheatsServerTest, MacrosTravelWithTheirFormsAndOnlySuccessOnePasses) {
    std::vector<int> ids;
    // Without a macro neither a request nor a callback may follow. The few steps give a wrongly
    // started request time to show up.
    CheatsManager::UploadMacro("Walk", "to the pond", std::nullopt, DateTime(2026, 12, 25, 9, 5, 38), [&](int id) { ids.push_back(id); });
    world.Step(3);
    EXPECT_TRUE(server.Requests().empty()) << "no macro, nothing sent";

    CheatsManager::UploadMacro("Walk", "to the pond", std::string("tap 1 2"), DateTime(2026, 12, 25, 9, 5, 38), [&](int id) { ids.push_back(id); });
    Await(1);
    auto r = server.Requests().at(0);
    EXPECT_EQ(r.path, "/api/v2/cheats/game/macros");
    EXPECT_EQ(Keys(r), (std::vector<std::string>{"macro", "name", "description", "deviceUniqueIdentifier", "bundleName", "version", "creationTime"}));
    EXPECT_EQ(r.Param("macro"), "tap 1 2");
    // The fields are padded to two digits and the seconds carry seven decimals, so 9:05:38 becomes
    // 09:05:38.0000000.
    EXPECT_EQ(r.Param("creationTime"), "2026-12-25 09:05:38.0000000");
    // The id handed to the callback is the insertId of the fixture's default reply.
    EXPECT_EQ(ids, (std::vector<int>{42}));
    EXPECT_TRUE(log.Contains("Macro uploaded: 42"));
    // A success of 2 would register a device, but an upload counts it as an error: the message is
    // logged and the callback is not called, so the list stays at one id.
    reply = R"({"success":2,"message":"full"})";
    CheatsManager::UploadMacro("Walk", "", std::string("tap"), DateTime(2026, 1, 1), [&](int id) { ids.push_back(id); });
    Await(2);
    EXPECT_TRUE(log.Contains("Error uploading macro: full"));
    EXPECT_EQ(ids.size(), 1u);

    // On success "message" holds an object with the macro, whereas in the upload's error reply it
    // is plain text. The handler refers to this variable, so the later assignment changes the
    // second answer.
    std::string macroReply = R"({"success":1,"message":{"idMacro":7,"name":"Walk","description":"d","device":{"description":"Pixel"},
        "version":"0.1.0","creationTime":"t","macro":"tap 1 2"}})";
    server.Handle("GET", std::string(kBase) + "/game/macros/7", [&](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, macroReply}; });
    std::vector<std::string> macros;
    CheatsManager::DownloadMacro(7, [&](const CheatsManager::Macro& m) { macros.push_back(m.macro); });
    Await(3);
    r = server.Requests().at(2);
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(Keys(r), (std::vector<std::string>{"bundleName", "version", "deviceUniqueIdentifier"}));
    EXPECT_EQ(macros, (std::vector<std::string>{"tap 1 2"}));
    // The parts are joined without a separator, so the value 7 runs straight into "Name". The
    // expected text has to keep this form exactly.
    EXPECT_TRUE(log.Contains("Definitions: IDMacro: 7Name: WalkDescription: ddevice: Pixelversion: 0.1.0creationTime: tmacro: tap 1 2 for 0.1.0 version"));
    macroReply = R"({"success":2})";
    CheatsManager::DownloadMacro(7, [&](const CheatsManager::Macro& m) { macros.push_back(m.macro); });
    Await(4);
    // The second reply has no message, so nothing is expected after the colon.
    EXPECT_TRUE(log.Contains("Error downloading macro: "));
    EXPECT_EQ(macros.size(), 1u);
}

TEST_F(CheatsServerTest, NothingIsSentToAnHttpHostOrWithoutTheWebRequestCore) {
    // Clearing the host set by the fixture makes Domain() take its address from the settings
    // asset, which this test then changes.
    net::HostPolicy::SetServiceHost("");
    world.AddAsset("Settings/WebServices", R"({"cheatsHost": "http://bracken.games"})");
    EXPECT_FALSE(CheatsManager::Domain());
    EXPECT_TRUE(log.ContainsSubstring("is not an https address"));
    world.AddAsset("Settings/WebServices", R"({"cheatsHost": ")" + server.BaseUrl() + R"("})");
    EXPECT_EQ(CheatsManager::Domain(), server.BaseUrl() + "/api/v2/cheats") << "http is for a loopback host only";

    // By now the address is valid again, so the empty request list comes from the missing
    // component and not from a refused host.
    Object::Destroy(GameObject::Find("Web"));
    world.Step(1);
    CheatsManager::VerifyMe("123456");
    CheatsManager::DownloadMacro(1);
    world.Step(5);
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
