#include <gtest/gtest.h>

#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/net/GraphQLClient.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LoopbackServer.h"
#include "platform/system/MainThread.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace platform::net;

TEST(Url, EscapesParsesAndBuildsQueries) {
    EXPECT_EQ(Url::Escape("a b&c=d/é~"), "a%20b%26c%3Dd%2F%C3%A9~");
    EXPECT_EQ(Url::EscapeForm("a b+"), "a+b%2B");
    EXPECT_EQ(Url::Unescape("a%20b+c%zz", true), "a b c%zz");
    EXPECT_EQ(Url::Query({{"a", "1"}, {"b", "x y"}}), "a=1&b=x%20y");
    auto p = Url::Parse("https://Example.com/api/v2/cheats?x=1#frag");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Origin(), "https://example.com:443");  // host names in lower case
    EXPECT_EQ(Url::Parse("http://[::1]:8080/x")->port, 8080);
    EXPECT_EQ(Url::Parse("http://[::1]/x")->host, "[::1]");
    EXPECT_EQ(p->pathAndQuery, "/api/v2/cheats?x=1");
    EXPECT_EQ(Url::Parse("http://127.0.0.1:8080")->pathAndQuery, "/");
    for (const char* bad : {"ftp://x/", "example.com/a", "http://", "http://h:99999/", "http://user:pw@h/"})
        EXPECT_FALSE(Url::Parse(bad)) << bad;
}

TEST(HttpClient, RequestsCompleteOnTheMainThreadWithTheirResult) {
    testkit::World world;
    LoopbackServer server;
    server.Handle("GET", "/api/game/", [](const LoopbackServer::Received& r) {
        return LoopbackServer::Reply{200, "hello " + r.Param("name"), "text/plain"};
    });
    server.Handle("GET", "/missing", [](const LoopbackServer::Received&) { return LoopbackServer::Reply{404, "gone", "text/plain"}; });

    bool calledOnMain = false;
    auto op = HttpClient::Get(server.BaseUrl() + "/api/game/?" + Url::Query({{"name", "a&b=c d"}}), {},
                              [&](const HttpOperation&) { calledOnMain = MainThread::IsMainThread(); });
    EXPECT_FALSE(op->isDone());
    ASSERT_TRUE(HttpClient::WaitFor(op));
    EXPECT_TRUE(calledOnMain);
    EXPECT_EQ(op->Result().kind, HttpResultKind::Success);
    EXPECT_EQ(op->Result().status, 200);
    EXPECT_EQ(op->Result().body, "hello a&b=c d");  // one parameter, never split

    auto missing = HttpClient::Get(server.BaseUrl() + "/missing");
    ASSERT_TRUE(HttpClient::WaitFor(missing));
    EXPECT_EQ(missing->Result().kind, HttpResultKind::ProtocolError);
    EXPECT_EQ(missing->Result().status, 404);
    EXPECT_EQ(missing->Result().body, "gone");
    EXPECT_EQ(missing->Result().error.rfind("HTTP/1.1 404", 0), 0u);

    std::string closed = server.BaseUrl();
    server.Stop();
    auto refused = HttpClient::Get(closed + "/x");
    ASSERT_TRUE(HttpClient::WaitFor(refused));
    EXPECT_EQ(refused->Result().kind, HttpResultKind::ConnectionError);
    EXPECT_FALSE(refused->Result().error.empty());
    auto invalid = HttpClient::Get("not an address");
    ASSERT_TRUE(HttpClient::WaitFor(invalid));
    EXPECT_EQ(invalid->Result().kind, HttpResultKind::ConnectionError);
}

TEST(HttpClient, PostsFormsJsonMultipartAndPatches) {
    testkit::World world;
    LoopbackServer server;
    auto echo = [](const LoopbackServer::Received& r) {
        nlohmann::json j;
        j["method"] = r.method;
        j["type"] = r.Header("Content-Type");
        j["uuid"] = r.Param("uuid");
        j["reward"] = r.Param("reward");
        j["body"] = r.body;
        return LoopbackServer::Reply{200, j.dump(), "application/json"};
    };
    server.Handle("POST", "/api/claimV2/", echo);
    server.Handle("PATCH", "/api/claimV2/", echo);
    server.Handle("POST", "/graphql", echo);

    auto form = HttpClient::PostForm(server.BaseUrl() + "/api/claimV2/", {{"uuid", "dev 1"}, {"reward", "a&b=c"}});
    auto patch = HttpClient::PatchForm(server.BaseUrl() + "/api/claimV2/", {{"uuid", "x"}});
    auto json = HttpClient::PostJson(server.BaseUrl() + "/graphql", R"({"query":"q"})",
                                     {{"Content-Type", "application/json; charset=UTF-8"}});
    auto multi = HttpClient::PostMultipart(server.BaseUrl() + "/api/claimV2/", {{"uuid", "m", "", ""}});
    for (auto& op : {form, patch, json, multi}) ASSERT_TRUE(HttpClient::WaitFor(op));

    auto f = nlohmann::json::parse(form->Result().body);
    EXPECT_EQ(f["type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(f["uuid"], "dev 1");
    EXPECT_EQ(f["reward"], "a&b=c");
    EXPECT_EQ(nlohmann::json::parse(patch->Result().body)["method"], "PATCH");
    auto j = nlohmann::json::parse(json->Result().body);
    EXPECT_EQ(j["type"], "application/json; charset=UTF-8");  // the caller's header, not a second one
    EXPECT_EQ(j["body"], R"({"query":"q"})");
    EXPECT_EQ(nlohmann::json::parse(multi->Result().body)["type"].get<std::string>().rfind("multipart/form-data; boundary=", 0), 0u);
}

TEST(HttpClient, RedirectsKeepCredentialsOnlyWithinTheirOrigin) {
    testkit::World world;
    LoopbackServer a, b;
    auto redirect = [](int status, std::string to) {
        return [status, to](const LoopbackServer::Received&) { return LoopbackServer::Reply{status, "", "text/plain", {{"Location", to}}}; };
    };
    auto echo = [](const LoopbackServer::Received& r) {
        return LoopbackServer::Reply{200, r.method + " " + r.Header("Authorization") + " " + r.Header("Cookie") + " " + r.body, "text/plain"};
    };
    a.Handle("GET", "/start", redirect(302, "same"));
    a.Handle("GET", "/same", echo);
    a.Handle("GET", "/away", redirect(307, b.BaseUrl() + "/land"));
    a.Handle("POST", "/form", redirect(303, "/same"));
    a.Handle("GET", "/loop", redirect(302, "/loop"));
    b.Handle("GET", "/land", echo);
    const Headers credentials = {{"Authorization", "Bearer secret"}, {"Cookie", "id=1"}};
    auto same = HttpClient::Get(a.BaseUrl() + "/start", credentials);
    auto away = HttpClient::Get(a.BaseUrl() + "/away", credentials);
    auto form = HttpClient::PostForm(a.BaseUrl() + "/form", {{"x", "1"}}, credentials);
    auto loop = HttpClient::Get(a.BaseUrl() + "/loop");
    for (auto& op : {same, away, form, loop}) ASSERT_TRUE(HttpClient::WaitFor(op));
    EXPECT_EQ(same->Result().body, "GET Bearer secret id=1 ");
    EXPECT_EQ(away->Result().body, "GET   ") << "another origin gets no credentials";
    EXPECT_EQ(form->Result().body, "GET Bearer secret id=1 ") << "a 303 continues as a GET without the body";
    EXPECT_EQ(loop->Result().kind, HttpResultKind::ProtocolError);
    EXPECT_EQ(loop->Result().error, "Too many redirects.");

    struct Case {
        const char* from;
        const char* location;
        const char* to;  // nullptr: refused
        bool keepsCredentials;
    };
    for (const Case& c : {Case{"https://h.example/a/b?q=1", "c", "https://h.example:443/a/c", true},
                          Case{"https://h.example/a", "//other.example/x", "https://other.example:443/x", false},
                          Case{"https://h.example/a", "https://H.EXAMPLE:443/y", "https://h.example:443/y", true},
                          Case{"https://h.example/a", "http://h.example/a", nullptr, false},
                          Case{"http://h.example/a", "https://h.example/a", "https://h.example:443/a", false},
                          Case{"http://h.example/a", "ftp://h.example/a", nullptr, false}}) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.location);
        auto hop = HttpClient::Redirect(*Url::Parse(c.from), c.location);
        ASSERT_EQ(hop.to.has_value(), c.to != nullptr);
        if (!c.to) {
            EXPECT_FALSE(hop.refusal.empty());
            continue;
        }
        EXPECT_EQ(hop.to->Origin() + hop.to->pathAndQuery, c.to);
        EXPECT_EQ(hop.keepsCredentials, c.keepsCredentials);
    }
}

TEST(HttpClient, MultipartNamesThatWouldForgeHeadersAreRefused) {
    testkit::World world;
    LoopbackServer server;
    for (const MultipartSection& bad : {MultipartSection{"a\"; b=\"c", "x", "", ""}, MultipartSection{"a\r\nX-Forged: 1", "x", "", ""},
                                        MultipartSection{"a", "x", "f\n.png", ""}, MultipartSection{"a", "x", "f.png", "image/png\r\nX: 1"}}) {
        auto op = HttpClient::PostMultipart(server.BaseUrl() + "/upload", {bad});
        ASSERT_TRUE(HttpClient::WaitFor(op));
        EXPECT_EQ(op->Result().kind, HttpResultKind::DataProcessingError);
    }
    EXPECT_TRUE(server.Requests().empty()) << "nothing was sent";
}

// A server that takes a request and answers only when the test lets it.
struct SilentServer {
    LoopbackServer server;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    SilentServer() {
        server.Handle("GET", "/wait", [f = released](const LoopbackServer::Received&) {
            f.wait();
            return LoopbackServer::Reply{200, "late", "text/plain"};
        });
    }
    ~SilentServer() {
        release.set_value();
        server.Stop();
    }
};

TEST(HttpClient, ARequestWithoutAnAnswerEndsAtItsReadTimeout) {
    testkit::World world;
    SilentServer silent;
    HttpRequest request;
    request.url = silent.server.BaseUrl() + "/wait";
    request.readTimeoutSeconds = 0.1;
    auto op = HttpClient::Send(request);
    ASSERT_TRUE(HttpClient::WaitFor(op));
    EXPECT_EQ(op->Result().kind, HttpResultKind::ConnectionError);
}

TEST(HttpClient, ShutdownCancelsTheRequestsInFlightAndJoinsTheirThreads) {
    testkit::World world;
    SilentServer silent;
    auto op = HttpClient::Get(silent.server.BaseUrl() + "/wait");
    while (silent.server.Requests().empty()) std::this_thread::yield();  // the request is at the server
    EXPECT_EQ(HttpClient::InFlight(), 1);
    HttpClient::Shutdown();
    EXPECT_EQ(HttpClient::InFlight(), 0);
    EXPECT_EQ(MainThread::Drain(), 0u) << "nothing is delivered after the shutdown";
    EXPECT_FALSE(op->isDone());
    // A new world sends again.
    testkit::World next;
    auto later = HttpClient::Get(silent.server.BaseUrl() + "/missing");
    ASSERT_TRUE(HttpClient::WaitFor(later));
    EXPECT_EQ(later->Result().status, 404);
}

TEST(HttpClient, DownloadsWriteTheFileOnlyOnSuccess) {
    testkit::World world;
    testkit::TempDir dir;
    LoopbackServer server;
    std::string png("\x89PNG\r\n\x1a\n\0data", 13);
    server.Handle("GET", "/media/app/a.png", [&](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, png, "image/png"}; });
    auto ok = HttpClient::Download(server.BaseUrl() + "/media/app/a.png", dir.File("crosspromo/app/a.png"));
    auto bad = HttpClient::Download(server.BaseUrl() + "/media/app/b.png", dir.File("crosspromo/app/b.png"));
    ASSERT_TRUE(HttpClient::WaitFor(ok));
    ASSERT_TRUE(HttpClient::WaitFor(bad));
    EXPECT_EQ(ok->Result().filePath, dir.File("crosspromo/app/a.png"));
    EXPECT_EQ(dir.Read("crosspromo/app/a.png"), png);
    EXPECT_EQ(bad->Result().kind, HttpResultKind::ProtocolError);
    EXPECT_FALSE(std::filesystem::exists(dir.File("crosspromo/app/b.png")));
}

TEST(HttpClient, ResultsOfAnEarlierWorldAreDropped) {
    LoopbackServer server;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    server.Handle("GET", "/slow", [released](const LoopbackServer::Received&) {
        released.wait();
        return LoopbackServer::Reply{200, "late", "text/plain"};
    });
    bool called = false;
    std::shared_ptr<HttpOperation> op;
    {
        testkit::World world;
        op = HttpClient::Get(server.BaseUrl() + "/slow", {}, [&](const HttpOperation&) { called = true; });
    }
    testkit::World world;
    release.set_value();  // the reply arrives in the new world
    for (int i = 0; i < 5000 && HttpClient::InFlight() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    MainThread::Drain();
    EXPECT_FALSE(called);
    EXPECT_FALSE(op->isDone());
}

TEST(GraphQLClient, SendsDocumentsWithVariablesAndBearerAndReadsDataAndErrors) {
    testkit::World world;
    LoopbackServer server;
    std::string seenAuth, seenBody;
    server.Handle("POST", "/graphql", [&](const LoopbackServer::Received& r) {
        seenAuth = r.Header("Authorization");
        seenBody = r.body;
        auto req = nlohmann::json::parse(r.body);
        if (req["operationName"] == "ScheduleUserDelete")
            return LoopbackServer::Reply{200, R"({"data":{"scheduleUserDelete":false},"errors":[{"message":"nope"}]})", "application/json"};
        return LoopbackServer::Reply{200, R"({"data":{"me":null}})", "application/json"};
    });
    GraphQLClient client(server.BaseUrl() + "/graphql");
    client.SetBearerToken("tok");
    client.AddDocument("User", "query CurrentUser { me { uid } } mutation ScheduleUserDelete($days: Int) { scheduleUserDelete(days: $days) }");

    auto me = client.Send("User", "CurrentUser", nlohmann::json());
    ASSERT_TRUE(HttpClient::WaitFor(me));
    EXPECT_EQ(seenAuth, "Bearer tok");
    EXPECT_TRUE(me->Result().Ok());
    EXPECT_EQ(me->Result().dataJson, R"({"me":null})");
    EXPECT_FALSE(me->Result().hasErrors);

    std::optional<GraphQLResult> deleted;
    ASSERT_TRUE(HttpClient::WaitFor(
        client.Send("User", "ScheduleUserDelete", nlohmann::json{{"days", 0}}, [&](const GraphQLResult& r) { deleted = r; })));
    ASSERT_TRUE(deleted);
    EXPECT_EQ(nlohmann::json::parse(seenBody)["variables"]["days"], 0);
    ASSERT_TRUE(deleted->hasErrors);
    EXPECT_EQ(deleted->errors[0].message, "nope");
    EXPECT_EQ(nlohmann::json::parse(deleted->dataJson)["scheduleUserDelete"], false);

    std::optional<GraphQLResult> missing;
    client.Send("Nope", "X", nlohmann::json(), [&](const GraphQLResult& r) { missing = r; });
    MainThread::Drain();
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->Ok());
}
