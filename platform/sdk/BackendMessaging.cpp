/*
 * Plays push messaging from scripted answers and simulated notifications. Requests are recorded
 * and draw their answer during the call, and the result is queued for a worker thread. Subscribe,
 * Unsubscribe and RequestPermission share AnswerTask, which applies a state change only when a
 * successful answer is delivered, so the topic list does not change before then. The mutex guards
 * the token, the topics and the registration switch, and is not held while callbacks or events
 * run.
 */
#include "platform/sdk/BackendMessaging.h"

#include <algorithm>

namespace platform::sdk {

BackendMessaging& BackendMessaging::Get() {
    static BackendMessaging instance;
    return instance;
}

void BackendMessaging::GetToken(std::function<void(const TaskResult<std::string>&)> onDone) {
    Record("GetToken");
    Answer a = Answers().Next("GetToken");
    std::string token;
    {
        std::lock_guard lock(_mutex);
        token = _token;
    }
    // Tested only after the answer is drawn, so a call without a callback still uses up one
    // scripted answer. The token was also read at call time, so a later SetToken does not alter
    // this result.
    if (!onDone) return;
    Deliver("GetToken", CallbackThread::Worker, [onDone = std::move(onDone), r = ToTaskResult(a, token)] { onDone(r); },
            a.delaySeconds);
}

void BackendMessaging::AnswerTask(const char* operation, std::function<void(const TaskResult<bool>&)> onDone,
                              std::function<void()> onSuccess) {
    Answer a = Answers().Next(operation);
    TaskResult<bool> r = ToTaskResult(a, true);
    // Queued even without onDone, because onSuccess still has to run.
    Deliver(operation, CallbackThread::Worker, [onDone = std::move(onDone), onSuccess = std::move(onSuccess), r] {
        // The state change comes first, so a callback that reads SubscribedTopics finds its topic
        // already added or removed.
        if (r.IsCompleted() && onSuccess) onSuccess();
        if (onDone) onDone(r);
    }, a.delaySeconds);
}

void BackendMessaging::Subscribe(const std::string& topic, std::function<void(const TaskResult<bool>&)> onDone) {
    Record("Subscribe", {topic});
    AnswerTask("Subscribe", std::move(onDone), [this, topic] {
        std::lock_guard lock(_mutex);
        // Subscribing twice keeps a single entry, in the place of the first subscription.
        if (std::find(_topics.begin(), _topics.end(), topic) == _topics.end()) _topics.push_back(topic);
    });
}

void BackendMessaging::Unsubscribe(const std::string& topic, std::function<void(const TaskResult<bool>&)> onDone) {
    Record("Unsubscribe", {topic});
    AnswerTask("Unsubscribe", std::move(onDone), [this, topic] {
        std::lock_guard lock(_mutex);
        // Does nothing when the topic is not in the list, and the request still completes.
        std::erase(_topics, topic);
    });
}

void BackendMessaging::RequestPermission(std::function<void(const TaskResult<bool>&)> onDone) {
    Record("RequestPermission");
    // Without an onSuccess step the answer changes no state here; the caller learns it only
    // through onDone.
    AnswerTask("RequestPermission", std::move(onDone));
}

void BackendMessaging::SetTokenRegistrationOnInitEnabled(bool enabled) {
    Record("SetTokenRegistrationOnInitEnabled", {enabled ? "True" : "False"});
    std::lock_guard lock(_mutex);
    _registerOnInit = enabled;
}

bool BackendMessaging::TokenRegistrationOnInitEnabled() const {
    std::lock_guard lock(_mutex);
    return _registerOnInit;
}

void BackendMessaging::SetToken(std::string token) {
    std::lock_guard lock(_mutex);
    _token = std::move(token);
}

std::vector<std::string> BackendMessaging::SubscribedTopics() const {
    std::lock_guard lock(_mutex);
    return _topics;
}

void BackendMessaging::SimulateTokenReceived(const std::string& token, double delaySeconds) {
    Deliver("TokenReceived", CallbackThread::Worker, [this, token] { TokenReceived.Raise(token); }, delaySeconds);
}

void BackendMessaging::SimulateMessage(PushMessage message, double delaySeconds) {
    Deliver("MessageReceived", CallbackThread::Worker, [this, m = std::move(message)] { MessageReceived.Raise(m); },
            delaySeconds);
}

void BackendMessaging::Reset() {
    StandIn::Reset();
    // Drops the handlers as well, so tests must subscribe to both events again after a reset.
    TokenReceived.Clear();
    MessageReceived.Clear();
    std::lock_guard lock(_mutex);
    _token = "headless-push-token";
    _topics.clear();
    _registerOnInit = true;
}

}  // namespace platform::sdk
