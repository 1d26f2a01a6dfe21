#pragma once
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/StandIn.h"
#include "platform/sdk/Task.h"
#include "platform/system/Event.h"

namespace platform::sdk {

// A push message as the backend delivers it.
struct PushMessage {
    struct Notification {
        std::string title;
        std::string body;
        std::optional<std::string> androidChannelId;  // present when the message has Android settings
    };
    std::string from;
    std::string link;
    std::optional<Notification> notification;
    std::vector<std::pair<std::string, std::string>> data;  // in the order the sender gave
};

// The mobile backend's push messaging: registration token, topics, the notification permission and
// received messages. Answers and notifications arrive on a worker thread, as the real backend's do.
class BackendMessaging : public StandIn {
public:
    static BackendMessaging& Get();

    // Raised on a worker thread.
    ThreadSafeEvent<const std::string&> TokenReceived;
    ThreadSafeEvent<const PushMessage&> MessageReceived;

    void GetToken(std::function<void(const TaskResult<std::string>&)> onDone);
    void Subscribe(const std::string& topic, std::function<void(const TaskResult<bool>&)> onDone);
    void Unsubscribe(const std::string& topic, std::function<void(const TaskResult<bool>&)> onDone);
    void RequestPermission(std::function<void(const TaskResult<bool>&)> onDone);
    void SetTokenRegistrationOnInitEnabled(bool enabled);
    bool TokenRegistrationOnInitEnabled() const;

    // ---- for tests ----
    // The token GetToken answers with (answers are scripted under "GetToken", "Subscribe",
    // "Unsubscribe" and "RequestPermission").
    void SetToken(std::string token);
    std::vector<std::string> SubscribedTopics() const;
    // Delivers a token notification or a message on a worker thread (at the next delivery).
    void SimulateTokenReceived(const std::string& token, double delaySeconds = 0);
    void SimulateMessage(PushMessage message, double delaySeconds = 0);

    void Reset() override;

private:
    BackendMessaging() : StandIn("BackendMessaging") {}
    void AnswerTask(const char* operation, std::function<void(const TaskResult<bool>&)> onDone,
                std::function<void()> onSuccess = {});
    mutable std::mutex _mutex;
    std::string _token = "headless-push-token";
    std::vector<std::string> _topics;
    bool _registerOnInit = true;
};

}  // namespace platform::sdk
