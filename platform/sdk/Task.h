#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/Answer.h"

namespace platform::sdk {

// How an asynchronous request of a remote service ended.
enum class TaskStatus { Completed, Faulted, Canceled };

// The outcome of one asynchronous request, with its value when it completed and the texts of its inner
// errors when it failed.
template <typename T = bool>
struct TaskResult {
    TaskStatus status = TaskStatus::Completed;
    T value{};
    std::vector<std::string> errors;

    bool IsCompleted() const { return status == TaskStatus::Completed; }
    bool IsFaulted() const { return status == TaskStatus::Faulted; }
    bool IsCanceled() const { return status == TaskStatus::Canceled; }
};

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
