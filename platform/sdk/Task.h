#pragma once
#include <string>

#include "platform/sdk/Answer.h"
#include "platform/system/Task.h"

namespace platform::sdk {

// The outcomes of remote requests are the platform's task outcomes (platform/system/Task.h).
using platform::TaskResult;
using platform::TaskStatus;

// A scripted answer as a task outcome: a failure with code 0 and message "canceled" is a cancellation
// (Answer::Failure(0, "canceled")); any other failure is a fault whose inner error is the message.
template <typename T>
TaskResult<T> ToTaskResult(const Answer& answer, T value = T{}) {
    TaskResult<T> r;
    if (answer.success) {
        r.value = std::move(value);
    } else if (answer.code == 0 && answer.message == "canceled") {
        r.status = TaskStatus::Canceled;
    } else {
        r.status = TaskStatus::Faulted;
        r.errors.push_back(answer.message);
    }
    return r;
}

// The usual scripted cancellation.
inline Answer Canceled(double delay = 0) { return Answer::Failure(0, "canceled", delay); }

}  // namespace platform::sdk
