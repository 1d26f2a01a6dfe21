/*
 * Drives the URL helpers, the HTTP client, the host policy and the GraphQL client against servers
 * running in the same process, so no outside network is needed. A typical test creates a
 * `testkit::World`, registers handlers on a `LoopbackServer`, starts a request and calls
 * `HttpClient::WaitFor`, which drains the main-thread dispatcher until the operation is done.
 * Results become visible only through such a drain, so a check made before it sees a pending
 * operation. Tests that need a request to stay in flight block the server's handler on a shared
 * future instead of sleeping. The host policy and the client are reached through static calls, so
 * their state is shared by whatever runs in the process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/net/GraphQLClient.h"
#include "platform/net/HostPolicy.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LoopbackServer.h"
#include "platform/system/MainThread.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace platform::net;

namespace {
// GET /slow answers "late" only once the test releases it: a request stays in flight without a sleep.
void HoldSlowReply(LoopbackServer& server, std::promise<void>& release) {
    // A shared future can be copied into the handler and waited on by more than one request; a
    // plain future could not be copied. `get_future` may be called once per promise, so a promise
    // can be passed to this helper only once. A promise destroyed unset also makes the future
    // ready, so the handler cannot wait longer than the promise lives.
    std::shared_future<void> released = release.get_future().share();
    server.Handle("GET", "/slow", [released](const LoopbackServer::Received&) {
        released.wait();
        return LoopbackServer::Reply{200, "late", "text/plain"};
    });
}
}  // namespace

// Covers the two escapings, which differ in the space: `%20` in addresses and `+` in form bodies.
// Escaping works on UTF-8 bytes, so the one character é becomes the two escapes `%C3%A9`.
TEST(Url, EscapesParsesAndBuildsQueries) {
    EXPECT_EQ(Url::Escape("a b&c=d/é~"), "a%20b%26c%3Dd%2F%C3%A9~");
    EXPECT_EQ(Url::EscapeForm("a b+"), "a+b%2B");
    // The `true` makes `+` read as a space. `%zz` has no hex digits after the percent sign and is
    // passed through unchanged instead of failing the whole string.
    EXPECT_EQ(Url::Unescape("a%20b+c%zz", true), "a b c%zz");
    EXPECT_EQ(Url::Query({{"a", "1"}, {"b", "x y"}}), "a=1&b=x%20y");
    auto p = Url::Parse("https://Example.com/api/v2/cheats?x=1#frag");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Origin(), "https://example.com:443");  // host names in lower case
    // The colons inside the brackets belong to the IPv6 address; only the one after `]` starts the
    // port. The brackets stay part of the host.
    EXPECT_EQ(Url::Parse("http://[::1]:8080/x")->port, 8080);
    EXPECT_EQ(Url::Parse("http://[::1]/x")->host, "[::1]");
    EXPECT_EQ(p->pathAndQuery, "/api/v2/cheats?x=1");
    EXPECT_EQ(Url::Parse("http://127.0.0.1:8080")->pathAndQuery, "/");
    // Refused in turn: a scheme other than http or https, no scheme, no host, a port above 65535,
    // and a user name with password in the address.
    for (const char* bad : {"ftp://x/", "example.com/a", "http://", "http://h:99999/", "http://user:pw@h/"})
        EXPECT_FALSE(Url::Parse(bad)) << bad;
}

TEST(Url, ResolvesAndMakesRelativeReferences) {
    // The last segment, `page.html`, is replaced by a relative path, so `a/b.png` lands in
    // `/media/app/`. A reference made only of a query keeps the page and replaces `q=1`.
    const std::string base = "http://cdn.test/media/app/page.html?q=1";
    struct Case {
        const char* reference;
        const char* resolved;  // nullptr: none
    };
    // `%2e` counts as a dot in either letter case, so an encoded `..` climbs just like a plain
    // one. Climbing past the root stops there: four steps up from `/media/app/` still give `/x`.
    // Resolved addresses spell out the port, also when it is the scheme's default.
    for (const Case& c : {Case{"a/b.png", "http://cdn.test:80/media/app/a/b.png"},
                          Case{"../x", "http://cdn.test:80/media/x"},
                          Case{"%2e%2e/x", "http://cdn.test:80/media/x"},
                          Case{".%2E/./x", "http://cdn.test:80/media/x"},
                          Case{"../../../../x", "http://cdn.test:80/x"},
                          Case{"/root?y=2#f", "http://cdn.test:80/root?y=2"},
                          Case{"?y=2", "http://cdn.test:80/media/app/page.html?y=2"},
                          Case{"", "http://cdn.test:80/media/app/page.html?q=1"},
                          Case{"//other.test/p/../q", "http://other.test:80/q"},
                          Case{"https://other.test/a/./b/", "https://other.test:443/a/b/"},
                          Case{"ftp://other.test/", nullptr}}) {
        auto r = Url::Resolve(base, c.reference);
        // A null expectation means the reference must not resolve. The loop goes on here because
        // there is no value to compare.
        if (!c.resolved) {
            EXPECT_FALSE(r) << c.reference;
            continue;
        }
        ASSERT_TRUE(r) << c.reference;
        EXPECT_EQ(*r, c.resolved) << c.reference;
    }
    // The closing slash makes `media` a folder, so relative paths are counted from inside it.
    const std::string media = "https://cdn.test/media/";
    struct Relative {
        const char* url;
        const char* relative;
    };
    // The results are decoded paths: `%20` turns into a space and `%2F` into a real separator, so
    // `b%2Fc.png` reads as two segments. A caller can therefore spot an address outside the folder
    // by its leading `../`, even when the dots were encoded.
    for (const Relative& c : {Relative{"https://cdn.test/media/a/b.png", "a/b.png"},
                              Relative{"https://cdn.test/x", "../x"},
                              Relative{"https://cdn.test/media/%2e%2e/x", "../x"},  // shows as leaving the folder
                              Relative{"https://cdn.test/media/app%20one/b%2Fc.png", "app one/b/c.png"},
                              Relative{"https://cdn.test/media/", ""}}) {
        auto r = Url::MakeRelative(media, c.url);
        ASSERT_TRUE(r) << c.url;
        EXPECT_EQ(*r, c.relative) << c.url;
    }
    // No relative path leads to another host, so the result is empty instead of an absolute
    // address.
    EXPECT_FALSE(Url::MakeRelative(media, "https://other.test/media/a.png"));
}

// Covers the ways a request can end: a success, an error status that still carries its body, a
// refused connection and an address that does not parse.
TEST(HttpClient, RequestsCompleteOnTheMainThreadWithTheirResult) {
    testkit::World world;
    LoopbackServer server;
    server.Handle("GET", "/api/game/", [](const LoopbackServer::Received& r) {
        return LoopbackServer::Reply{200, "hello " + r.Param("name"), "text/plain"};
    });
    server.Handle("GET", "/missing", [](const LoopbackServer::Received&) { return LoopbackServer::Reply{404, "gone", "text/plain"}; });

    bool calledOnMain = false;
    // `Url::Query` escapes the value to `a%26b%3Dc%20d`. Joined in raw, its `&` would start a
    // second parameter and the server would see only `a` as the name.
    auto op = HttpClient::Get(server.BaseUrl() + "/api/game/?" + Url::Query({{"name", "a&b=c d"}}), {},
                              [&](const HttpOperation&) { calledOnMain = MainThread::IsMainThread(); });
    // Holds however fast the server answers: the operation becomes done on the main thread, and
    // this thread has not drained its queue yet.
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
    // `rfind` with position 0 can match only at the start, so this is a prefix test that leaves
    // the reason phrase open.
    EXPECT_EQ(missing->Result().error.rfind("HTTP/1.1 404", 0), 0u);

    // The address is copied while the server runs; after the stop nothing listens on that port,
    // which gives a real refused connection.
    std::string closed = server.BaseUrl();
    server.Stop();
    auto refused = HttpClient::Get(closed + "/x");
    ASSERT_TRUE(HttpClient::WaitFor(refused));
    EXPECT_EQ(refused->Result().kind, HttpResultKind::ConnectionError);
    EXPECT_FALSE(refused->Result().error.empty());
    // A bad address is reported like other failures, through an operation that ends, so callers
    // need no separate check for null.
    auto invalid = HttpClient::Get("not an address");
    ASSERT_TRUE(HttpClient::WaitFor(invalid));
    EXPECT_EQ(invalid->Result().kind, HttpResultKind::ConnectionError);
}

// A simulated frame waits for the answers in flight: none is posted while the server holds its reply, and once
// it answers the answer waits for the main thread's next drain.
TEST(HttpClient, WaitingForAnswersEndsWhenNoRequestIsInFlight) {
    testkit::World world;
    EXPECT_TRUE(HttpClient::WaitForAnswers(0));  // nothing in flight
    LoopbackServer server;
    std::promise<void> release;
    HoldSlowReply(server, release);
    bool answered = false;
    auto op = HttpClient::Get(server.BaseUrl() + "/slow", {}, [&](const HttpOperation&) { answered = true; });
    // The reply is held back, so this wait has to run out its 20 ms and report false.
    EXPECT_FALSE(HttpClient::WaitForAnswers(0.02));
    EXPECT_EQ(HttpClient::InFlight(), 1);
    release.set_value();
    // The in-flight count falls once the answer is posted, not when the callback runs. Between
    // this line and the drain the request is neither in flight nor delivered.
    ASSERT_TRUE(HttpClient::WaitForAnswers(10));
    EXPECT_EQ(HttpClient::InFlight(), 0);
    EXPECT_FALSE(answered);  // posted, not yet delivered
    MainThread::Drain();
    EXPECT_TRUE(answered);
    EXPECT_EQ(op->Result().body, "late");
}

TEST(HttpClient, PostsFormsJsonMultipartAndPatches) {
    testkit::World world;
    LoopbackServer server;
    // Sends back what the server understood of the request, as JSON, so one handler serves the
    // form, PATCH, JSON and multipart checks.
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
    // The caller passes its own Content-Type, which has to replace the one `PostJson` would set;
    // two such headers would leave the type ambiguous.
    auto json = HttpClient::PostJson(server.BaseUrl() + "/graphql", R"({"query":"q"})",
                                     {{"Content-Type", "application/json; charset=UTF-8"}});
    auto multi = HttpClient::PostMultipart(server.BaseUrl() + "/api/claimV2/", {{"uuid", "m", "", ""}});
    // The four requests were started before the first wait, so they may overlap. The order of
    // waiting does not matter, since an operation that is already done returns at once.
    for (auto& op : {form, patch, json, multi}) ASSERT_TRUE(HttpClient::WaitFor(op));

    auto f = nlohmann::json::parse(form->Result().body);
    EXPECT_EQ(f["type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(f["uuid"], "dev 1");
    EXPECT_EQ(f["reward"], "a&b=c");
    EXPECT_EQ(nlohmann::json::parse(patch->Result().body)["method"], "PATCH");
    auto j = nlohmann::json::parse(json->Result().body);
    EXPECT_EQ(j["type"], "application/json; charset=UTF-8");  // the caller's header, not a second one
    EXPECT_EQ(j["body"], R"({"query":"q"})");
    // Only the start is compared, because the boundary that follows is not a value the test can
    // know.
    EXPECT_EQ(nlohmann::json::parse(multi->Result().body)["type"].get<std::string>().rfind("multipart/form-data; boundary=", 0), 0u);
}

TEST(HttpClient, RedirectsKeepCredentialsOnlyWithinTheirOrigin) {
    testkit::World world;
    // Both servers are on the same machine but listen on different ports, and the port is part of
    // an origin, so a redirect from `a` to `b` crosses origins.
    LoopbackServer a, b;
    auto redirect = [](int status, std::string to) {
        return [status, to](const LoopbackServer::Received&) { return LoopbackServer::Reply{status, "", "text/plain", {{"Location", to}}}; };
    };
    // The reply joins method, Authorization, Cookie and body with single spaces. A header that did
    // not arrive leaves its place blank, so `GET` followed by three spaces means no credentials
    // and no body.
    auto echo = [](const LoopbackServer::Received& r) {
        return LoopbackServer::Reply{200, r.method + " " + r.Header("Authorization") + " " + r.Header("Cookie") + " " + r.body, "text/plain"};
    };
    // The Location is relative: `same` seen from `/start` leads to `/same`.
    a.Handle("GET", "/start", redirect(302, "same"));
    a.Handle("GET", "/same", echo);
    a.Handle("GET", "/away", redirect(307, b.BaseUrl() + "/land"));
    a.Handle("POST", "/form", redirect(303, "/same"));
    // Redirects to itself, so only the limit in `maxRedirects`, 10 by default, ends it. That
    // counts as a protocol error because the server did answer.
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
    // These cases call the redirect rule directly, without a connection. An upper-case host and a
    // written-out `:443` are still the same origin. A step up from http to https is followed but
    // changes scheme and port, so it loses the credentials; the step down is refused.
    for (const Case& c : {Case{"https://h.example/a/b?q=1", "c", "https://h.example:443/a/c", true},
                          Case{"https://h.example/a", "//other.example/x", "https://other.example:443/x", false},
                          Case{"https://h.example/a", "https://H.EXAMPLE:443/y", "https://h.example:443/y", true},
                          Case{"https://h.example/a", "http://h.example/a", nullptr, false},
                          Case{"http://h.example/a", "https://h.example/a", "https://h.example:443/a", false},
                          Case{"http://h.example/a", "ftp://h.example/a", nullptr, false}}) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.location);
        // `Url::Parse` is dereferenced unchecked, so a `from` address added to the table must be a
        // valid one.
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
    // The values would end up inside the header lines of a section: a quotation mark would close
    // the quoted name early, and a line break would start a header of its own. The last case shows
    // that the section's content type is checked as well as the names.
    for (const MultipartSection& bad : {MultipartSection{"a\"; b=\"c", "x", "", ""}, MultipartSection{"a\r\nX-Forged: 1", "x", "", ""},
                                        MultipartSection{"a", "x", "f\n.png", ""}, MultipartSection{"a", "x", "f.png", "image/png\r\nX: 1"}}) {
        auto op = HttpClient::PostMultipart(server.BaseUrl() + "/upload", {bad});
        ASSERT_TRUE(HttpClient::WaitFor(op));
        EXPECT_EQ(op->Result().kind, HttpResultKind::DataProcessingError);
    }
    // The server's log proves the refusal happens before sending; the result kind alone would not
    // show that.
    EXPECT_TRUE(server.Requests().empty()) << "nothing was sent";
}

// A server that takes a request and answers only when the test lets it.
struct SilentServer {
    LoopbackServer server;
    // Member order matters: `released` is initialised from `release`, so the promise has to be
    // declared first.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    SilentServer() {
        // The handler holds its own copy of the shared future, so it does not reach back into this
        // struct while it waits.
        server.Handle("GET", "/wait", [f = released](const LoopbackServer::Received&) {
            f.wait();
            return LoopbackServer::Reply{200, "late", "text/plain"};
        });
    }
    // The promise is set before the stop so that no handler is still blocked while the server
    // shuts down. A test must not set it itself: a second `set_value` throws, and an exception
    // leaving a destructor ends the process.
    ~SilentServer() {
        release.set_value();
        server.Stop();
    }
};

TEST(HttpClient, ARequestWithoutAnAnswerEndsAtItsReadTimeoutOrItsDeadlineInASentence) {
    testkit::World world;
    SilentServer silent;
    HttpRequest request;
    request.url = silent.server.BaseUrl() + "/wait";
    // Far below the default connect time-out of 10 s and deadline of 120 s, so the read time-out
    // is the limit that strikes.
    request.readTimeoutSeconds = 0.1;
    auto op = HttpClient::Send(request);
    ASSERT_TRUE(HttpClient::WaitFor(op));
    EXPECT_EQ(op->Result().kind, HttpResultKind::ConnectionError);
    EXPECT_EQ(op->Result().error, "The reply broke off or did not come within 0.1 s.") << "not the transport's bare word";
    // `Send` takes the request by value, so changing and sending this object again does not touch
    // the operation already finished.
    request.readTimeoutSeconds = 30;
    request.deadlineSeconds = 0.2;  // the deadline comes first
    op = HttpClient::Send(request);
    ASSERT_TRUE(HttpClient::WaitFor(op));
    EXPECT_NE(op->Result().error.find("did not end within the request's 0.2 s"), std::string::npos) << op->Result().error;
}

// A hostile host: bodies that never end (chunked or ended by closing), one that drips, and a large one.
struct HostileServer {
    LoopbackServer server;
    HostileServer() {
        // A piece is 64 KiB, so 16 of them fill a limit of 1 MiB exactly and the next one goes
        // past it.
        const std::string piece(64 * 1024, 'x');
        // The producer never returns an empty optional, so the body has no end and the client has
        // to be the one to stop.
        server.HandleStream("GET", "/endless", {[piece](size_t) { return std::optional<std::string>(piece); }, true});
        server.HandleStream("GET", "/endless-closed", {[piece](size_t) { return std::optional<std::string>(piece); }, false});
        // One byte every 20 ms keeps resetting the wait for data, and 0.3 s brings about 15 bytes
        // at most. Neither the read time-out nor the size limit can end this reply, which leaves
        // the deadline.
        server.HandleStream("GET", "/drip", {[](size_t) {
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                                 return std::optional<std::string>("x");
                                             }});
        server.Handle("GET", "/large", [](const LoopbackServer::Received&) {
            return LoopbackServer::Reply{200, std::string(2 * 1024 * 1024, 'y'), "text/plain"};
        });
    }
};

TEST(HttpClient, RepliesPastTheirSizeLimitOrDeadlineAreCutOffAsFailures) {
    testkit::World world;
    HostileServer hostile;
    struct Case {
        const char* path;
        size_t limit;
        double deadline;
        const char* says;  // nullptr: succeeds
    };
    // `1 << 20` is 1048576, the number the first message must name. `/large` is used twice, with
    // 2097152 bytes against a smaller and an equal limit, to fix the boundary: a body of exactly
    // the limit is accepted.
    for (const Case& c : {Case{"/endless", 1 << 20, 60, "longer than its limit of 1048576 bytes"},
                          Case{"/endless-closed", 1 << 20, 60, "longer than its limit"},
                          Case{"/large", 1 << 20, 60, "longer than its limit"},  // cut off by its length at once
                          Case{"/large", 2 * 1024 * 1024, 60, nullptr},          // exactly the limit
                          Case{"/drip", 1 << 20, 0.3, "did not end within the request's 0.3 s"}}) {
        HttpRequest request;
        request.url = hostile.server.BaseUrl() + c.path;
        request.maxReplyBytes = c.limit;
        request.deadlineSeconds = c.deadline;
        // Timing shows which limit ended the request: the size cases have a 60 s deadline, so
        // ending within 10 s means they were cut off by size.
        const auto started = std::chrono::steady_clock::now();
        auto op = HttpClient::Send(request);
        ASSERT_TRUE(HttpClient::WaitFor(op, 20)) << c.path;
        const auto& r = op->Result();
        if (!c.says) {
            EXPECT_TRUE(r.Succeeded()) << c.path << ": " << r.error;
            EXPECT_EQ(r.body.size(), c.limit);
            continue;
        }
        EXPECT_EQ(r.kind, HttpResultKind::ConnectionError) << c.path;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.path << ": " << r.error;
        // What had arrived before the cut is discarded, so a caller cannot mistake part of a body
        // for the whole.
        EXPECT_TRUE(r.body.empty()) << c.path;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << c.path;
    }
}

TEST(HttpClient, ShutdownCancelsTheRequestsInFlightAndJoinsTheirThreads) {
    testkit::World world;
    SilentServer silent;
    // The loop that follows waits until the server has logged the request; without it the shutdown
    // could come before anything was sent and the test would not cover a blocked read.
    auto op = HttpClient::Get(silent.server.BaseUrl() + "/wait");
    while (silent.server.Requests().empty()) std::this_thread::yield();  // the request is at the server
    EXPECT_EQ(HttpClient::InFlight(), 1);
    // The server still holds its reply here, since `SilentServer` releases it only in its
    // destructor. The call can return only because the request is cancelled, not because it was
    // answered.
    HttpClient::Shutdown();
    EXPECT_EQ(HttpClient::InFlight(), 0);
    EXPECT_EQ(MainThread::Drain(), 0u) << "nothing is delivered after the shutdown";
    // Shutdown leaves the operation pending for good, unlike `Abort`, which marks it done. A
    // routine still waiting for it is not resumed.
    EXPECT_FALSE(op->isDone());
    // A new world sends again.
    testkit::World next;
    // No handler exists for this path, and the 404 is enough: a status can come only from a
    // request that really reached the server.
    auto later = HttpClient::Get(silent.server.BaseUrl() + "/missing");
    ASSERT_TRUE(HttpClient::WaitFor(later));
    EXPECT_EQ(later->Result().status, 404);
}

TEST(HttpClient, AnAbortedRequestNeverCallsBackAndAShutdownRightAfterJoinsItsThread) {
    testkit::World world;
    SilentServer silent;
    bool called = false, raised = false;
    auto op = HttpClient::Get(silent.server.BaseUrl() + "/wait", {}, [&](const HttpOperation&) { called = true; });
    // Watches the event separately from the callback, since an abort has to silence both.
    op->completed.Subscribe([&](AsyncOperation*) { raised = true; });
    while (silent.server.Requests().empty()) std::this_thread::yield();  // the request is at the server
    HttpClient::Abort(op);
    // Checked without a drain: `Abort` settles the operation before it returns.
    EXPECT_TRUE(op->isDone());  // a routine waiting for it goes on
    EXPECT_TRUE(op->Aborted());
    EXPECT_EQ(op->Result().kind, HttpResultKind::ConnectionError);
    EXPECT_EQ(op->Result().error, "The request was aborted.");
    HttpClient::Shutdown();
    EXPECT_EQ(HttpClient::InFlight(), 0);
    // Gives a wrongly queued delivery its chance to run; without the drain the two checks below
    // would pass even if one were waiting.
    MainThread::Drain();
    EXPECT_FALSE(called);
    EXPECT_FALSE(raised);

    // Aborting one request leaves the others alone; aborting an ended one changes nothing.
    testkit::World next;
    LoopbackServer server;
    server.Handle("GET", "/ok", [](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, "fine", "text/plain"}; });
    auto kept = HttpClient::Get(server.BaseUrl() + "/ok");
    ASSERT_TRUE(HttpClient::WaitFor(kept));
    HttpClient::Abort(kept);
    HttpClient::Abort(nullptr);
    EXPECT_FALSE(kept->Aborted());
    EXPECT_EQ(kept->Result().body, "fine");
}

TEST(HttpClient, OutsideHostsAreRefusedWithoutALookupUnlessTheSettingAllowsThem) {
    testkit::World world;
    LoopbackServer server;
    server.Handle("GET", "/ok", [](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, "fine", "text/plain"}; });
    // The last colon is the one before the port, so this yields the colon and number together.
    // Searching from the front would stop at the colon of `http:`.
    const std::string port = server.BaseUrl().substr(server.BaseUrl().rfind(':'));
    // The repository's content keeps outside hosts refused.
    EXPECT_FALSE(HostPolicy::AllowRemoteHosts());
    // The second name only begins like a loopback address. The third carries the live server's
    // port, so a connection could succeed there and the refusal must come from the policy.
    for (const std::string& url : std::vector<std::string>{"http://nookhaven.invalid/x", "https://127.0.0.1.nookhaven.invalid/x", "http://0.0.0.0" + port + "/ok"}) {
        auto op = HttpClient::Get(url);
        ASSERT_TRUE(HttpClient::WaitFor(op));
        EXPECT_EQ(op->Result().kind, HttpResultKind::ConnectionError) << url;
        // The wording matters: the `.invalid` names would fail in a lookup too, with the same
        // result kind, and only this sentence shows that no lookup was tried.
        EXPECT_NE(op->Result().error.find("outside the loopback range; nothing was sent"), std::string::npos) << url;
    }
    auto local = HttpClient::Get("http://localhost" + port + "/ok");
    ASSERT_TRUE(HttpClient::WaitFor(local));
    EXPECT_EQ(local->Result().body, "fine");

    // With the setting on, a host outside the loopback range is tried (0.0.0.0 reaches this machine).
    world.AddAsset(HostPolicy::SettingsPath, R"({"allowRemoteHosts": true})");
    // The setting takes effect on a reload, so the call has to follow the change of the asset and
    // precede the next request.
    HostPolicy::Reload();
    EXPECT_TRUE(HostPolicy::AllowRemoteHosts());
    auto tried = HttpClient::Get("http://0.0.0.0" + port + "/ok");
    ASSERT_TRUE(HttpClient::WaitFor(tried));
    EXPECT_EQ(tried->Result().body, "fine");
    // A malformed setting keeps them refused.
    world.AddAsset(HostPolicy::SettingsPath, R"({"allowRemoteHosts": "yes"})");
    // The text `"yes"` is not a JSON boolean; a value of the wrong type counts as not allowed,
    // even though the previous setting was on.
    HostPolicy::Reload();
    EXPECT_FALSE(HostPolicy::AllowRemoteHosts());
}

TEST(HostPolicy, TheServiceHostTakesTheSchemeHostAndPortOfEveryServiceAddress) {
    testkit::World world;
    // With no service host set, the address comes back unchanged.
    EXPECT_EQ(HostPolicy::ServiceBaseAddress("https://bracken.games/api/v2/cheats"), "https://bracken.games/api/v2/cheats");
    std::string error;
    auto host = HostPolicy::ParseServiceHost("http://127.0.0.1:8080", error);
    ASSERT_TRUE(host) << error;
    HostPolicy::SetServiceHost(*host);
    // Scheme, host and port are swapped while the path stays. An address without a path gains a
    // `/`, as the next check shows.
    EXPECT_EQ(HostPolicy::ServiceBaseAddress("https://bracken.games/api/v2/cheats"), "http://127.0.0.1:8080/api/v2/cheats");
    EXPECT_EQ(HostPolicy::ServiceBaseAddress("https://cdn.bracken.games"), "http://127.0.0.1:8080/");
    HostPolicy::SetServiceHost("");
    // The result is normalised: host in lower case, default port written out, closing slash
    // dropped.
    EXPECT_EQ(*HostPolicy::ParseServiceHost("https://Fake.Example/", error), "https://fake.example:443");
    // A service host may hold nothing beyond scheme, host and port, because the path comes from
    // the address it is applied to. Hence a path, query, fragment or user name is refused, and so
    // is port 0.
    for (const char* bad : {"", "127.0.0.1:8080", "ftp://h/", "http://h/api", "http://h/?x=1", "http://h/#top", "http://h:0/", "http://u:p@h/"}) {
        // Cleared in each round, or a message left by the previous address would satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(HostPolicy::ParseServiceHost(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(HttpClient, DownloadsWriteTheFileOnlyOnSuccess) {
    testkit::World world;
    testkit::TempDir dir;
    LoopbackServer server;
    // The length is given because the data holds a zero byte: 8 bytes, the zero and 4 letters make
    // 13. Built from the literal alone, the string would end before the zero.
    std::string png("\x89PNG\r\n\x1a\n\0data", 13);
    server.Handle("GET", "/media/app/a.png", [&](const LoopbackServer::Received&) { return LoopbackServer::Reply{200, png, "image/png"}; });
    auto ok = HttpClient::Download(server.BaseUrl() + "/media/app/a.png", dir.File("crosspromo/app/a.png"));
    // No handler serves `b.png`, so the reply is a 404. Its body must not end up on disk as if it
    // were the picture.
    auto bad = HttpClient::Download(server.BaseUrl() + "/media/app/b.png", dir.File("crosspromo/app/b.png"));
    ASSERT_TRUE(HttpClient::WaitFor(ok));
    ASSERT_TRUE(HttpClient::WaitFor(bad));
    EXPECT_EQ(ok->Result().filePath, dir.File("crosspromo/app/a.png"));
    EXPECT_EQ(dir.Read("crosspromo/app/a.png"), png);
    EXPECT_EQ(bad->Result().kind, HttpResultKind::ProtocolError);
    EXPECT_FALSE(std::filesystem::exists(dir.File("crosspromo/app/b.png")));
}

TEST(HttpClient, ResultsOfAnEarlierWorldAreDropped) {
    // The server, the promise and the operation are declared outside the inner block, so the
    // request can outlive the world that started it and still be inspected afterwards.
    LoopbackServer server;
    std::promise<void> release;
    HoldSlowReply(server, release);
    bool called = false;
    std::shared_ptr<HttpOperation> op;
    {
        testkit::World world;
        op = HttpClient::Get(server.BaseUrl() + "/slow", {}, [&](const HttpOperation&) { called = true; });
    }
    testkit::World world;
    release.set_value();  // the reply arrives in the new world
    // Gives the late answer time to arrive before the drain; otherwise the callback might be
    // missing merely because the reply was still on its way.
    HttpClient::WaitForAnswers(5);
    MainThread::Drain();
    EXPECT_FALSE(called);
    EXPECT_FALSE(op->isDone());
}

TEST(GraphQLClient, SendsDocumentsWithVariablesAndBearerAndReadsDataAndErrors) {
    testkit::World world;
    LoopbackServer server;
    // Filled by the handler during a request and read only after `WaitFor` has returned. The
    // second request overwrites them, so the later look at `seenBody` sees its variables.
    std::string seenAuth, seenBody;
    server.Handle("POST", "/graphql", [&](const LoopbackServer::Received& r) {
        seenAuth = r.Header("Authorization");
        seenBody = r.body;
        auto req = nlohmann::json::parse(r.body);
        // The handler tells the operations apart by `operationName`, as a real server must,
        // because both are sent from the same document.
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
    // `dataJson` holds just the `data` member as JSON text, without the envelope around it.
    EXPECT_EQ(me->Result().dataJson, R"({"me":null})");
    EXPECT_FALSE(me->Result().hasErrors);

    std::optional<GraphQLResult> deleted;
    ASSERT_TRUE(HttpClient::WaitFor(
        client.Send("User", "ScheduleUserDelete", nlohmann::json{{"days", 0}}, [&](const GraphQLResult& r) { deleted = r; })));
    ASSERT_TRUE(deleted);
    EXPECT_EQ(nlohmann::json::parse(seenBody)["variables"]["days"], 0);
    // An assertion that stops the test, because the next line reads `errors[0]` and needs an entry
    // to be there.
    ASSERT_TRUE(deleted->hasErrors);
    EXPECT_EQ(deleted->errors[0].message, "nope");
    // A GraphQL reply can carry data and errors together, and the data has to survive the presence
    // of an error.
    EXPECT_EQ(nlohmann::json::parse(deleted->dataJson)["scheduleUserDelete"], false);

    std::optional<GraphQLResult> missing;
    // No document of this name was added. The failure still reaches the callback, so a caller
    // waiting for an answer is not left hanging.
    client.Send("Nope", "X", nlohmann::json(), [&](const GraphQLResult& r) { missing = r; });
    MainThread::Drain();
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->Ok());
}

TEST(GraphQLClient, ABearerTokenGoesOnlyOverHttpsOrToTheLoopback) {
    testkit::World world;
    // Plain http to a host outside this machine: the token would cross the network unencrypted, so
    // the request is refused before a connection is made.
    GraphQLClient plain("http://accounts.example/graphql");
    plain.SetBearerToken("tok-secret");
    auto op = plain.Send(GraphQLRequest{"query { me { uid } }", {}, {}});
    ASSERT_TRUE(HttpClient::WaitFor(op));
    EXPECT_EQ(op->Result().http.kind, HttpResultKind::ConnectionError);
    EXPECT_NE(op->Result().http.error.find("only over https or to this machine"), std::string::npos) << op->Result().http.error;
    // The error text may end up in logs, so it must not repeat the token.
    EXPECT_EQ(op->Result().http.error.find("tok-secret"), std::string::npos);
    EXPECT_EQ(HttpClient::InFlight(), 0) << "nothing was sent";
}
