// The web request core over a loopback server, the rewards reply parser and the web host settings.
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/net/HostPolicy.h"
#include "platform/net/LoopbackServer.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "services/web/HttpRequestCore.h"
#include "services/web/RewardResponse.h"
#include "services/web/WebServices.h"

using namespace platform;
using namespace platform::net;
using Brackenfold::Http::HttpRequestCore;
using Brackenfold::Http::RewardResponseParser;
using Brackenfold::Http::WebServices;

namespace {

// The outcome a callback saw.
struct Seen {
    int calls = 0;
    // Differs from every outcome the tests expect, so a callback that never ran cannot pass for a
    // finished one.
    HttpResultKind kind = HttpResultKind::InProgress;
    int status = 0;
    std::string body;
};

// Members are built in the order declared: the world has to exist before the game object that
// carries the core is created in it.
struct WebTest : ::testing::Test {
    testkit::World world;
    LoopbackServer server;
    HttpRequestCore* core = GameObject::Create("Web")->AddComponent<HttpRequestCore>();

    WebTest() {
        server.Handle("GET", "/echo", [](const LoopbackServer::Received& r) { return LoopbackServer::Reply{200, r.method + " " + r.path}; });
        for (const char* method : {"POST", "PATCH"})
            server.Handle(method, "/echo", [](const LoopbackServer::Received& r) {
                const std::string type = r.Header("Content-Type");
                // The type is cut at the semicolon because a multipart type goes on with a
                // boundary that differs between requests. Without a semicolon the whole type is
                // kept.
                return LoopbackServer::Reply{200, r.method + " " + type.substr(0, type.find(';')) + " " + r.body};
            });
        server.Handle("GET", "/missing", [](const LoopbackServer::Received&) { return LoopbackServer::Reply{404, "no such code"}; });
    }
    // The callback holds a reference, so the Seen passed in must outlive the request.
    HttpRequestCore::Callback Record(Seen& seen) {
        return [&seen](const HttpOperation& request) {
            ++seen.calls;
            seen.kind = request.Result().kind;
            seen.status = request.Result().status;
            seen.body = request.Result().body;
        };
    }
    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }
};

TEST(HttpRequestCoreParameters, QueryTextKeepsOrderAndEscapesEachKeyAndValue) {
    struct Case {
        HttpRequestCore::Parameters parameters;
        std::string query;
    };
    // The cases pin that no parameters give no question mark, that the order given is kept rather
    // than sorted, that a blank becomes %20, and that the marks ~ . _ - stay as they are.
    const Case cases[] = {
        {{}, ""},
        {{{"a", "1"}, {"b", "2"}}, "?a=1&b=2"},
        {{{"b", "2"}, {"a", "1"}}, "?b=2&a=1"},
        {{{"code", "a&b=c d"}, {"k y", "~._-"}}, "?code=a%26b%3Dc%20d&k%20y=~._-"},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpRequestCore::ProcessParameters(c.parameters), c.query);
}

TEST_F(WebTest, EveryMethodReachesTheServerAndCallsBackOnceWithTheReply) {
    Seen bare, query, form, multipart, patch, patchMultipart;
    core->HTTPGET(Url("/echo"), Record(bare));
    core->HTTPGET(Url("/echo"), {{"code", "a&b=c d"}, {"n", "1"}}, Record(query));
    // The type is named because both the form and the multipart overload could take a braced list.
    core->HTTPPOST(Url("/echo"), HttpRequestCore::Parameters{{"name", "x y"}}, Record(form));
    core->HTTPPOST(Url("/echo"), HttpRequestCore::Sections{{"file", "bytes", "a.txt", "text/plain"}}, Record(multipart));
    core->HTTPPATCH(Url("/echo"), HttpRequestCore::Parameters{{"name", "z"}}, Record(patch));
    core->HTTPPATCH(Url("/echo"), HttpRequestCore::Sections{{"field", "value"}}, Record(patchMultipart));
    // Nothing is called back inside the call.
    EXPECT_EQ(bare.calls + query.calls + form.calls + multipart.calls + patch.calls + patchMultipart.calls, 0);
    ASSERT_TRUE(world.StepUntil([&] { return bare.calls && query.calls && form.calls && multipart.calls && patch.calls && patchMultipart.calls; }));
    // The extra steps give a wrong second callback time to arrive before the counts are checked.
    world.Step(3);

    for (const Seen* s : {&bare, &query, &form, &multipart, &patch, &patchMultipart}) {
        EXPECT_EQ(s->calls, 1);
        EXPECT_EQ(s->kind, HttpResultKind::Success);
        EXPECT_EQ(s->status, 200);
    }
    EXPECT_EQ(bare.body, "GET /echo");
    // In a form body the blank is sent as a plus sign, unlike the %20 of the query text.
    EXPECT_EQ(form.body, "POST application/x-www-form-urlencoded name=x+y");
    EXPECT_EQ(patch.body, "PATCH application/x-www-form-urlencoded name=z");
    // Only the start is compared, since the rest holds the boundary; rfind from position 0 returns
    // 0 just when the text begins with the prefix.
    EXPECT_EQ(multipart.body.rfind("POST multipart/form-data ", 0), 0u) << multipart.body;
    EXPECT_EQ(patchMultipart.body.rfind("PATCH multipart/form-data ", 0), 0u) << patchMultipart.body;

    std::optional<LoopbackServer::Received> withQuery;
    // The request is picked by its parameters rather than by position, so the test does not depend
    // on the order of arrival. Only one GET here carries any.
    for (const auto& r : server.Requests())
        if (r.method == "GET" && !r.params.empty()) withQuery = r;
    ASSERT_TRUE(withQuery);
    // The value with "&", "=" and a blank arrives as one value, not as more parameters.
    EXPECT_EQ(withQuery->params, (QueryFields{{"code", "a&b=c d"}, {"n", "1"}}));
}

TEST_F(WebTest, AnErrorStatusReachesTheCallbackAsAProtocolErrorWithItsBody) {
    Seen seen;
    core->HTTPGET(Url("/missing"), Record(seen));
    ASSERT_TRUE(world.StepUntil([&] { return seen.calls > 0; }));
    // The server did answer, so status and body are filled in although the kind is an error.
    EXPECT_EQ(seen.kind, HttpResultKind::ProtocolError);
    EXPECT_EQ(seen.status, 404);
    EXPECT_EQ(seen.body, "no such code");
}

TEST_F(WebTest, WithoutACallbackNothingIsSent) {
    // The empty braces in last place are an empty callback, tried on each overload of the three
    // methods.
    core->HTTPGET(Url("/echo"), {});
    core->HTTPGET(Url("/echo"), {{"a", "1"}}, {});
    core->HTTPPOST(Url("/echo"), HttpRequestCore::Parameters{{"a", "1"}}, {});
    core->HTTPPOST(Url("/echo"), HttpRequestCore::Sections{{"a", "1"}}, {});
    core->HTTPPATCH(Url("/echo"), HttpRequestCore::Parameters{{"a", "1"}}, {});
    core->HTTPPATCH(Url("/echo"), HttpRequestCore::Sections{{"a", "1"}}, {});
    EXPECT_EQ(HttpClient::InFlight(), 0);
    // A request sent afterwards is the first the server sees.
    Seen seen;
    core->HTTPGET(Url("/echo"), Record(seen));
    ASSERT_TRUE(world.StepUntil([&] { return seen.calls > 0; }));
    // The count covers the whole test, so 1 means that none of the six calls above reached the
    // server.
    EXPECT_EQ(server.Requests().size(), 1u);
}

// The server holds its reply until the owner has gone; the aborted request never calls back.
TEST_F(WebTest, ARequestWhoseOwnerIsDestroyedOrDeactivatedInFlightNeverCallsBack) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        HttpRequestCore* owner = GameObject::Create("Owner")->AddComponent<HttpRequestCore>();
        // A promise can be set only once, so each pass makes its own pair and a handler bound to
        // it.
        std::promise<void> arrived, release;
        std::shared_future<void> released = release.get_future().share();
        // The handler runs while the test goes on, so it signals its arrival and then blocks. That
        // keeps the reply back for as long as the test needs.
        server.Handle("GET", "/slow", [&arrived, released](const LoopbackServer::Received&) {
            arrived.set_value();
            released.wait();
            return LoopbackServer::Reply{200, "late"};
        });
        Seen seen;
        owner->HTTPGET(Url("/slow"), Record(seen));
        // Waits until the server holds the request; otherwise the owner could be gone before
        // anything was in flight.
        arrived.get_future().wait();
        if (destroy) Object::Destroy(owner->gameObject());
        else owner->gameObject()->SetActive(false);
        // A step passes with the owner gone or inactive before the reply is released.
        world.Step();
        release.set_value();
        // The count of open requests must fall to zero even though no callback reports the end.
        ASSERT_TRUE(world.StepUntil([] { return HttpClient::InFlight() == 0; }));
        world.Step(5);
        EXPECT_EQ(seen.calls, 0);
        if (!destroy) {
            // Activating the owner again must not revive the old request.
            owner->gameObject()->SetActive(true);
            world.Step(5);
            EXPECT_EQ(seen.calls, 0);  // a routine is never restarted
        }
    }
}

TEST_F(WebTest, InstanceIsTheActiveCoreOfTheScene) {
    EXPECT_EQ(HttpRequestCore::Instance(), core);
    core->gameObject()->SetActive(false);
    // The first core still exists but is inactive, so it does not count.
    EXPECT_EQ(HttpRequestCore::Instance(), nullptr);
    HttpRequestCore* other = GameObject::Create("Other")->AddComponent<HttpRequestCore>();
    EXPECT_EQ(HttpRequestCore::Instance(), other);
    // Removed at once rather than at a later step, because the next line already expects no
    // instance.
    Object::DestroyImmediate(other->gameObject());
    EXPECT_EQ(HttpRequestCore::Instance(), nullptr);
}

TEST(RewardResponseParserTest, ReadsMembersByNameAndRefusesWhatIsNoObject) {
    std::string error;
    auto empty = RewardResponseParser::ParseData("{}", error);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->success, 0);
    EXPECT_EQ(empty->reply, "");
    EXPECT_EQ(empty->message, "");
    EXPECT_EQ(empty->game, "");
    EXPECT_FALSE(empty->bundles);
    EXPECT_EQ(error, "");

    // An empty text is refused without a message, while the malformed texts below must each leave
    // one.
    EXPECT_FALSE(RewardResponseParser::ParseData("", error));
    EXPECT_EQ(error, "");
    for (const char* bad : {"[1, 2]", "\"text\"", "not json", "{\"success\": "}) {
        EXPECT_FALSE(RewardResponseParser::ParseData(bad, error)) << bad;
        EXPECT_NE(error, "") << bad;
    }

    auto none = RewardResponseParser::ParseData(R"({"success": 1, "bundles": []})", error);
    // An empty list is present but has no items, unlike the "{}" case above, where the list is
    // absent.
    ASSERT_TRUE(none && none->bundles);
    EXPECT_TRUE(none->bundles->empty());

    // The unknown member "extra" is ignored, and the text "9" is not converted to a number.
    auto full = RewardResponseParser::ParseData(
        R"({"success": 1, "reply": "Enjoy", "message": "ok", "game": "Wadewell", "extra": true,
            "bundles": [{"reply": "Gems!", "quantity": 50, "reward_type": "gems", "reward_name": "Gem pack"}, {"quantity": "9"}]})",
        error);
    ASSERT_TRUE(full && full->bundles);
    EXPECT_EQ(full->success, 1);
    EXPECT_EQ(full->reply, "Enjoy");
    EXPECT_EQ(full->game, "Wadewell");
    ASSERT_EQ(full->bundles->size(), 2u);
    EXPECT_EQ((*full->bundles)[0].quantity, 50);
    EXPECT_EQ((*full->bundles)[0].reward_type, "gems");
    EXPECT_EQ((*full->bundles)[0].reward_name, "Gem pack");
    EXPECT_EQ((*full->bundles)[1].quantity, 0);  // a mistyped member keeps its default
}

TEST(WebServicesTest, BaseAddressesMustBeHttpsOrLoopbackHttpAndFollowTheServiceHost) {
    testkit::World world;
    testkit::LogCapture log;
    struct Case {
        const char* setting;
        std::optional<std::string> base;
    };
    // The cases cover https, loopback http with port and path, plain http, a host that only begins
    // like a loopback address, another scheme, a number and a missing setting.
    const Case cases[] = {
        {R"({"webHost": "https://bracken.games"})", "https://bracken.games"},
        {R"({"webHost": "http://127.0.0.1:8080/web"})", "http://127.0.0.1:8080/web"},
        {R"({"webHost": "http://bracken.games"})", std::nullopt},
        {R"({"webHost": "http://127.0.0.1.example.com"})", std::nullopt},
        {R"({"webHost": "ftp://bracken.games"})", std::nullopt},
        {R"({"webHost": 7})", std::nullopt},
        {R"({})", std::nullopt},
    };
    for (const Case& c : cases) {
        world.AddAsset(WebServices::SettingsPath, c.setting);
        log.Clear();
        EXPECT_EQ(WebServices::BaseAddress(WebServices::WebHost), c.base) << c.setting;
        // An error is logged exactly when no address comes back, so an accepted setting must stay
        // silent.
        EXPECT_EQ(log.ContainsSubstring("[WebServices]"), !c.base) << c.setting;
    }
    world.AddAsset(WebServices::SettingsPath, R"({"webHost": "https://bracken.games/"})");
    EXPECT_EQ(WebServices::Endpoint(WebServices::WebHost, "/api/game/"), "https://bracken.games/api/game/");
    // The service host replaces scheme, host and port of the setting, while the path is still
    // appended as before.
    HostPolicy::SetServiceHost("http://127.0.0.1:9000");
    EXPECT_EQ(WebServices::Endpoint(WebServices::WebHost, "/api/game/"), "http://127.0.0.1:9000/api/game/");
    // The service host is static state; left set, it would redirect the addresses of later tests.
    HostPolicy::SetServiceHost("");
}

TEST(WebServicesTest, TheShippedWebHostIsHttps) {
    testkit::World world;
    // No asset is added here, so the value comes from the content itself and changes with it.
    EXPECT_EQ(WebServices::BaseAddress(WebServices::WebHost), "https://bracken.games");
}

}  // namespace
