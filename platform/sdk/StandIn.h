#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/Answer.h"
#include "platform/sdk/CallLog.h"
#include "platform/sdk/Callbacks.h"

namespace platform::sdk {

// The common part of every remote-service stand-in: the calls it was given, the answers tests scripted
// for it, and the delivery of its callbacks. Stand-ins are process-wide, like the services they stand
// for, and every new world resets them.
class StandIn {
public:
    explicit StandIn(std::string serviceName);
    virtual ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    const std::string& ServiceName() const { return _serviceName; }
    CallLog& Calls() { return _calls; }
    const CallLog& Calls() const { return _calls; }
    AnswerScript& Answers() { return _answers; }

    // Forgets calls, scripts and state (each stand-in adds its own).
    virtual void Reset();
    // Resets every stand-in (run for every new world).
    static void ResetAll();

protected:
    void Record(std::string name, std::vector<std::string> args = {}) { _calls.Record(std::move(name), std::move(args)); }
    // Enqueues one callback as "<service>.<name>".
    void Deliver(std::string_view name, CallbackThread thread, std::function<void()> callback, double delaySeconds = 0);

private:
    std::string _serviceName;
    CallLog _calls;
    AnswerScript _answers;
};

}  // namespace platform::sdk
