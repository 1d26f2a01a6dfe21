#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "services/cloud/CloudRecords.h"

namespace platform::net {
class GraphQLClient;
}

namespace Brackenfold::GraphQL {

// Where the account service is and its query documents (by name; "User" holds the four operations).
struct GraphQLConfig {
    std::string endpoint;
    std::vector<std::pair<std::string, std::string>> documents;
};

// The client of the account service: the signed-in account, its creation, its update and its scheduled
// deletion, over GraphQL with the bearer token AuthToken. Each operation answers later, on the main
// thread; a failed request or a reply without data is logged and calls nothing. Nothing in the game calls
// it and nothing sets its token.
class GraphqlServices : public platform::Behaviour {
public:
    static constexpr const char* DeviceIdKey = "CloudDeviceId";

    static inline platform::Ref<GraphqlServices> Instance;
    // Sent as "Bearer <token>" with every request; never logged.
    static inline std::string AuthToken;

    GraphQLConfig config;

    // The shared client, made from this component's configuration when there is none yet.
    platform::net::GraphQLClient& GraphClient();

    // Without a token it ends at once and calls nothing.
    void CurrentUserQuery(std::function<void(const Entity::User&)> onUserFound, std::function<void()> onNoUser);
    void ChangeUser(const std::string& userName, const std::string& userEmail, const std::string& avatarData,
                    const std::string& rawDta, std::function<void()> onUserFound, std::function<void()> onNoUser);
    void CreateUserMutation(const std::string& userName, const std::string& userEmail, std::function<void()> onCreateSuccess,
                            std::function<void()> onCreateFailure);
    void ScheduleUserDelete(std::function<void(bool)> onDone);

    // The stored device id, or a new one (at most 22 characters of letters, digits and "/") stored first.
    static std::string GetCloudDeviceId();
    // "guest" and the Unix time in seconds, for an empty name.
    static std::string NameOrDefault(const std::string& userName);

    void Awake() override { Instance = this; }
    void Deserialize(platform::SceneReader& reader) override;

    // Forgets the shared client, the token and the instance (every new world).
    static void ResetStatics();

private:
    static inline std::shared_ptr<platform::net::GraphQLClient> client;
};

}  // namespace Brackenfold::GraphQL
