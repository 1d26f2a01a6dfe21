/*
 * Sends four account operations as GraphQL requests and turns each reply into a callback. Requests
 * go out through GraphClient, which builds one client shared by all instances on first use and
 * hands it the current token each time. Replies pass through ReplyData first, so a failed or
 * unusable reply ends in the log and neither the success nor the failure callback runs. ChangeUser
 * chains two requests: it looks up the current account and sends the update from inside that
 * reply. The configuration must be in place before the first request, because the client takes its
 * endpoint and documents only when it is created.
 */
#include "services/cloud/GraphqlServices.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/net/GraphQLClient.h"
#include "platform/system/Base64.h"
#include "platform/system/DateTime.h"
#include "platform/system/Guid.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace Brackenfold::GraphQL {

using platform::Json;
using platform::Log;
using platform::net::GraphQLResult;

namespace {

constexpr const char* kDocument = "User";

// The reply's data as JSON, or none (logged) when the request failed or the reply has no data.
std::optional<Json> ReplyData(const GraphQLResult& result, const std::string& operation) {
    // The checks run from the outermost failure inwards, so the log names the first thing that
    // went wrong: transport, then parsing, then missing data. GraphQL errors beside usable data do
    // not count as a failure here; a caller that cares looks at hasErrors itself.
    std::string why;
    if (!result.http.Succeeded()) why = "the request failed: " + result.http.error;
    else if (!result.parseError.empty()) why = "the reply could not be read: " + result.parseError;
    else if (!result.hasData) why = "the reply has no data";
    if (why.empty()) {
        auto data = platform::TryParseJson(result.dataJson);
        if (data && data->is_object()) return data;
        why = "the reply's data is not an object";
    }
    Log::Error("[GraphqlServices] " + operation + ": " + why + ". No callback runs.");
    return std::nullopt;
}

// True only for a member that is present, boolean and true. A missing member, a null or a string
// such as "true" gives false, and the type is tested before get<bool>() so that a wrong type is
// not converted.
bool FlagOf(const Json& data, const char* key) {
    const Json* m = platform::FindMember(data, key);
    return m && m->is_boolean() && m->get<bool>();
}

}  // namespace

// The first component to send a request decides the endpoint and documents for all of them. Later
// changes to config have no effect until ResetStatics drops the client.
platform::net::GraphQLClient& GraphqlServices::GraphClient() {
    if (!client) {
        client = std::make_shared<platform::net::GraphQLClient>(config.endpoint);
        for (const auto& [name, document] : config.documents) client->AddDocument(name, document);
    }
    // Set on each call and not just at creation, so a token that was changed or cleared in the
    // meantime applies to the next request.
    client->SetBearerToken(AuthToken);
    return *client;
}

std::string GraphqlServices::NameOrDefault(const std::string& userName) {
    if (!userName.empty()) return userName;
    // Ticks since the Unix epoch, divided down to whole seconds: noon UTC on 30 December 2026
    // gives "guest1798632000". Two empty names within the same second get the same result.
    const int64_t seconds = (platform::DateTime::UtcNow().Ticks() - platform::DateTime::UnixEpochTicks) / platform::TimeSpan::TicksPerSecond;
    return "guest" + std::to_string(seconds);
}

std::string GraphqlServices::GetCloudDeviceId() {
    std::string stored = platform::Preferences::GetString(DeviceIdKey);
    if (!stored.empty()) return stored;
    const platform::Guid guid = platform::Guid::NewGuid();
    const auto& bytes = guid.Bytes();
    // Sixteen bytes encode to 24 Base64 characters, the last two of them "=" padding, which leaves
    // 22. Each "+" removed below shortens the id further, so its length varies and it cannot be
    // decoded back into the Guid.
    std::string id = platform::Base64::Encode(bytes.data(), bytes.size());
    std::erase(id, '=');
    std::erase(id, '+');
    platform::Preferences::SetString(DeviceIdKey, id);
    return id;
}

void GraphqlServices::CurrentUserQuery(std::function<void(const Entity::User&)> onUserFound, std::function<void()> onNoUser) {
    if (AuthToken.empty()) return;
    Log::Info("graphql: User.CurrentUser.Query");
    // The callbacks are moved into the reply handler because the answer arrives after this method
    // has returned.
    GraphClient().Send(kDocument, "CurrentUser", Json(), [onUserFound = std::move(onUserFound), onNoUser = std::move(onNoUser)](const GraphQLResult& r) {
        auto data = ReplyData(r, "CurrentUser");
        if (!data) return;
        const Json* me = platform::FindMember(*data, "me");
        std::optional<Entity::User> user;
        // A null or missing "me", or one that UserFromJson cannot turn into a user, leaves user
        // empty and leads to onNoUser. That differs from a failed request, which has already
        // returned above.
        if (me && me->is_object()) user = Entity::UserFromJson(me->dump());
        if (user) {
            if (onUserFound) onUserFound(*user);
        } else if (onNoUser) {
            onNoUser();
        }
    });
}

void GraphqlServices::ChangeUser(const std::string& userName, const std::string& userEmail, const std::string& avatarData,
                                 const std::string& rawDta, std::function<void()> onUserFound, std::function<void()> onNoUser) {
    // The lookup's reply can arrive after this component is gone, so the handler holds a Ref and
    // tests it before sending the update. If the component has gone, the chain stops and neither
    // callback runs.
    platform::Ref<GraphqlServices> self(this);
    // onUserFound waits for the UpdateUser reply, not for the lookup alone. Without a token
    // CurrentUserQuery returns early, so the update is not sent either.
    CurrentUserQuery(
        [self, userName, userEmail, avatarData, rawDta, onUserFound](const Entity::User& me) {
            Log::Info("loaded user with uid: " + me.uid);
            const std::string name = NameOrDefault(userName);
            Log::Info("graphql: User.UpdateUser.Mutation");
            const Json variables{{"payload",
                                  {{"name", name}, {"email", userEmail}, {"deviceId", GetCloudDeviceId()}, {"avatar", avatarData}, {"raw", rawDta}}}};
            GraphqlServices* owner = self.Get();
            if (!owner) return;
            owner->GraphClient().Send(kDocument, "UpdateUser", variables, [onUserFound](const GraphQLResult& r) {
                if (!ReplyData(r, "UpdateUser")) return;
                if (onUserFound) onUserFound();
            });
        },
        [onNoUser] {
            if (onNoUser) onNoUser();
        });
}

void GraphqlServices::CreateUserMutation(const std::string& userName, const std::string& userEmail, std::function<void()> onCreateSuccess,
                                         std::function<void()> onCreateFailure) {
    const std::string name = NameOrDefault(userName);
    Log::Info("graphql: User.CreateUser.Mutation, name: " + name + ", email: " + userEmail);
    // Built as a JSON value and not pasted into the query text, so quotes in a name or email need
    // no escaping here.
    const Json variables{{"payload", {{"name", name}, {"email", userEmail}, {"deviceId", GetCloudDeviceId()}}}};
    GraphClient().Send(kDocument, "CreateUser", variables,
                       [onCreateSuccess = std::move(onCreateSuccess), onCreateFailure = std::move(onCreateFailure)](const GraphQLResult& r) {
                           auto data = ReplyData(r, "CreateUser");
                           if (!data) return;
                           const bool created = FlagOf(*data, "createUser");
                           Log::Error(created ? "True" : "False");
                           if (created) {
                               if (onCreateSuccess) onCreateSuccess();
                           } else if (onCreateFailure) {
                               onCreateFailure();
                           }
                       });
}

void GraphqlServices::ScheduleUserDelete(std::function<void(bool)> onDone) {
    // Errors that come with data are logged, yet onDone still runs with the flag from the reply.
    GraphClient().Send(kDocument, "ScheduleUserDelete", Json{{"days", 0}}, [onDone = std::move(onDone)](const GraphQLResult& r) {
        auto data = ReplyData(r, "ScheduleUserDelete");
        if (!data) return;
        if (r.hasErrors) Log::Error("there were an issue with deleting user");
        if (onDone) onDone(FlagOf(*data, "scheduleUserDelete"));
    });
}

void GraphqlServices::Deserialize(platform::SceneReader& reader) {
    reader.ReadRecord("config", [this](platform::SceneReader& r) {
        r.Read("endpoint", config.endpoint);
        // Emptied first so that reading the record again replaces the documents and does not
        // append to them. Entries without a name are dropped, since documents are handed to the
        // client by name.
        config.documents.clear();
        r.ForEachRecord("documents", [this](platform::SceneReader& d) {
            std::string name, document;
            d.Read("name", name);
            d.Read("document", document);
            if (!name.empty()) config.documents.emplace_back(name, document);
        });
    });
}

void GraphqlServices::ResetStatics() {
    client.reset();
    AuthToken.clear();
    Instance = nullptr;
}

NH_REGISTER_COMPONENT(GraphqlServices);

}  // namespace Brackenfold::GraphQL
