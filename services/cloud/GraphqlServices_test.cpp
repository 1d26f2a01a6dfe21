// The account service's client against a fake service on the loopback interface.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/net/LoopbackServer.h"
#include "platform/system/DateTime.h"
#include "platform/system/MainThread.h"
#include "platform/system/SecureRandom.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "services/cloud/GraphqlServices.h"

using namespace platform;
using Brackenfold::GraphQL::GraphqlServices;
using Brackenfold::GraphQL::Entity::User;
using nlohmann::json;

namespace {

// Each test gets its own world, log capture and loopback server, with one component pointed at
// that server. Tests fill replies by operation name, call the service and step the world until a
// callback or log line shows the answer has arrived.
struct AccountServiceTest : ::testing::Test {
    testkit::World world;
    testkit::LogCapture log;
    net::LoopbackServer server;
    GraphqlServices* service = nullptr;
    // The replies by operation name.
    std::map<std::string, net::LoopbackServer::Reply> replies;

    AccountServiceTest() {
        // A fixed clock makes the generated guest name predictable; UnixSeconds repeats this same
        // date and must change with it.
        world.clock().SetUtc(DateTime(2026, 12, 30, 12, 0, 0));
        // The reply is looked up when the request arrives, so a test can replace it between two
        // calls. An operation without an entry gets a 404.
        server.Handle("POST", "/graphql", [this](const net::LoopbackServer::Received& r) {
            const std::string op = json::parse(r.body).value("operationName", "");
            auto it = replies.find(op);
            return it != replies.end() ? it->second : net::LoopbackServer::Reply{404, "no such operation"};
        });
        service = GameObject::Create("Account")->AddComponent<GraphqlServices>();
        // Filled in directly where a scene would go through Deserialize. It must happen before the
        // first request, when the shared client copies the endpoint and documents.
        service->config.endpoint = server.BaseUrl() + "/graphql";
        // One document holds all four operations, and the operation name sent with the request
        // picks the one to run. createUser and scheduleUserDelete have no field selection because
        // they answer with a bare boolean, which is what FlagOf reads.
        service->config.documents = {{"User", "query CurrentUser { me { uid name email deviceId raw avatar export } } "
                                              "mutation UpdateUser($payload: UserInput) { updateUser(payload: $payload) { uid } } "
                                              "mutation CreateUser($payload: NewUser) { createUser(payload: $payload) } "
                                              "mutation ScheduleUserDelete($days: Int) { scheduleUserDelete(days: $days) }"}};
        // Set after the world is made, since a new world clears the token.
        GraphqlServices::AuthToken = "tok-secret";
    }
    void Reply(const std::string& op, const std::string& body, int status = 200) {
        replies[op] = net::LoopbackServer::Reply{status, body, "application/json"};
    }
    // The index counts requests of every operation in order of arrival, starting at 0, so a lookup
    // sent by ChangeUser takes a place of its own.
    json Variables(size_t i) const { return json::parse(server.Requests().at(i).body)["variables"]; }
    bool Wait(const std::function<bool()>& done) { return world.StepUntil(done); }
    // Mirrors the arithmetic of NameOrDefault, with 10000000 ticks to the second, and gives
    // 1798632000.
    static int64_t UnixSeconds() { return (DateTime(2026, 12, 30, 12, 0, 0).Ticks() - DateTime::UnixEpochTicks) / 10000000; }
    // Runs after each test of the fixture, so every one of them also checks that the token appears
    // in no captured log line.
    ~AccountServiceTest() override {
        for (const auto& line : log.Lines()) EXPECT_EQ(line.find("tok-secret"), std::string::npos) << line;
    }
};

TEST_F(AccountServiceTest, TheCurrentAccountIsReadWithTheBearerTokenAndNoTokenSendsNothing) {
    // Awake has already run by the time AddComponent returns, which is what fills Instance.
    EXPECT_EQ(GraphqlServices::Instance.Get(), service);
    Reply("CurrentUser", R"({"data":{"me":{"uid":"u-1","name":"Mo","email":"mo@inn.example","raw":"{}","export":"x"}}})");
    std::optional<User> found;
    service->CurrentUserQuery([&](const User& u) { found = u; }, [] { ADD_FAILURE() << "no account"; });
    ASSERT_TRUE(Wait([&] { return found.has_value(); }));
    EXPECT_EQ(found->uid, "u-1");
    EXPECT_EQ(found->export_, "x");
    EXPECT_EQ(server.Requests()[0].Header("Authorization"), "Bearer tok-secret");
    EXPECT_TRUE(log.Contains("graphql: User.CurrentUser.Query"));

    // A successful reply whose "me" is null means no account: it must reach the second callback
    // and not be treated as a failed request.
    Reply("CurrentUser", R"({"data":{"me":null}})");
    bool none = false;
    service->CurrentUserQuery([](const User&) { ADD_FAILURE(); }, [&] { none = true; });
    ASSERT_TRUE(Wait([&] { return none; }));

    // Without a token neither the read nor the change asks the service or calls back.
    GraphqlServices::AuthToken.clear();
    bool called = false;
    service->ChangeUser("Mo", "mo@inn.example", "", "", [&] { called = true; }, [&] { called = true; });
    // Nothing is expected to happen, so there is no condition to wait for. A few steps and a drain
    // of the main thread give a stray callback the chance to show itself.
    world.Step(3);
    MainThread::Drain();
    EXPECT_FALSE(called);
    // The two requests are the earlier lookups; ChangeUser added none.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(AccountServiceTest, CreatingAndChangingSendTheirPayloadsAsJson) {
    Reply("CreateUser", R"({"data":{"createUser":true}})");
    bool created = false;
    // A name that would break a hand-built query text reaches the service as it was typed.
    service->CreateUserMutation("", "a\"b@inn.example", [&] { created = true; }, [] { ADD_FAILURE(); });
    ASSERT_TRUE(Wait([&] { return created; }));
    const std::string deviceId = Preferences::GetString(GraphqlServices::DeviceIdKey);
    ASSERT_FALSE(deviceId.empty());
    // Comparing the whole object also proves that creation sends no avatar or raw member, unlike
    // the update below.
    EXPECT_EQ(Variables(0), (json{{"payload", {{"name", "guest" + std::to_string(UnixSeconds())}, {"email", "a\"b@inn.example"}, {"deviceId", deviceId}}}}));
    EXPECT_TRUE(log.ContainsSubstring("graphql: User.CreateUser.Mutation, name: guest"));

    Reply("CreateUser", R"({"data":{"createUser":false}})");
    bool failed = false;
    service->CreateUserMutation("Mo", "", [] { ADD_FAILURE(); }, [&] { failed = true; });
    ASSERT_TRUE(Wait([&] { return failed; }));
    EXPECT_TRUE(log.Contains("False"));

    // An account with nothing but a uid is enough for the lookup to succeed and the update to
    // follow.
    Reply("CurrentUser", R"({"data":{"me":{"uid":"u-1"}}})");
    Reply("UpdateUser", R"({"data":{"updateUser":{"uid":"u-1"}}})");
    bool changed = false;
    service->ChangeUser("Mo \"the\" Owl", "mo@inn.example", "{\"hat\":1}", "{\"keyValueList\":[]}", [&] { changed = true; },
                        [] { ADD_FAILURE(); });
    ASSERT_TRUE(Wait([&] { return changed; }));
    // Two creations, then the lookup and the update that ChangeUser sends, which puts the update
    // at index 3.
    ASSERT_EQ(server.Requests().size(), 4u);
    // The avatar and raw values travel as strings that happen to contain JSON; they are not nested
    // as objects.
    EXPECT_EQ(Variables(3), (json{{"payload",
                                   {{"name", "Mo \"the\" Owl"}, {"email", "mo@inn.example"}, {"deviceId", deviceId}, {"avatar", "{\"hat\":1}"},
                                    {"raw", "{\"keyValueList\":[]}"}}}}));
    EXPECT_TRUE(log.Contains("loaded user with uid: u-1"));
}

TEST_F(AccountServiceTest, TheDeleteSendsZeroDaysAndFailedRepliesCallNothing) {
    // Data and errors in one reply: the error is logged and the callback still receives the false
    // flag.
    Reply("ScheduleUserDelete", R"({"data":{"scheduleUserDelete":false},"errors":[{"message":"later"}]})");
    std::optional<bool> done;
    service->ScheduleUserDelete([&](bool ok) { done = ok; });
    ASSERT_TRUE(Wait([&] { return done.has_value(); }));
    EXPECT_FALSE(*done);
    EXPECT_EQ(Variables(0), (json{{"days", 0}}));
    EXPECT_TRUE(log.Contains("there were an issue with deleting user"));

    // The two ways to end without a callback: a 500 status fails as a request, while a reply
    // holding only errors arrives intact but has no data.
    Reply("ScheduleUserDelete", "down", 500);
    Reply("CreateUser", R"({"errors":[{"message":"no"}]})");
    bool called = false;
    service->ScheduleUserDelete([&](bool) { called = true; });
    service->CreateUserMutation("Mo", "mo@inn.example", [&] { called = true; }, [&] { called = true; });
    // No callback can signal the end here, so the wait is for both log lines. Only once both
    // replies are handled does an unset flag prove anything.
    ASSERT_TRUE(Wait([&] {
        return log.ContainsSubstring("CreateUser: the reply has no data") && log.ContainsSubstring("ScheduleUserDelete: the request failed");
    }));
    EXPECT_FALSE(called);
}

TEST(AccountDeviceIdTest, TheDeviceIdIsShortStableAndMadeAnewAfterDeletion) {
    testkit::World world;
    // Bytes whose Base64 holds "+" and "=".
    SecureRandom::SetSource([](uint8_t* out, size_t count) {
        // Three such bytes in a row encode as "+/v7", so the raw text contains the "+" that must
        // be stripped.
        for (size_t i = 0; i < count; ++i) out[i] = 0xFB;
    });
    const std::string id = GraphqlServices::GetCloudDeviceId();
    // The fixed source is removed before the second id is made; with it still in place, the fresh
    // id would equal the first.
    SecureRandom::SetSource({});
    EXPECT_LE(id.size(), 22u);
    EXPECT_EQ(id.find_first_of("+="), std::string::npos) << id;
    EXPECT_FALSE(id.empty());
    // The second call returns the stored value and generates nothing.
    EXPECT_EQ(GraphqlServices::GetCloudDeviceId(), id);
    Preferences::DeleteKey(GraphqlServices::DeviceIdKey);
    const std::string fresh = GraphqlServices::GetCloudDeviceId();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(Preferences::GetString(GraphqlServices::DeviceIdKey), fresh);
}

}  // namespace
