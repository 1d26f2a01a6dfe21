#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// How an asynchronous operation ended.
enum class TaskStatus { Completed, Faulted, Canceled };

// The outcome of one asynchronous operation, with its value when it completed and the texts of its inner
// errors when it failed.
template <typename T = bool>
struct TaskResult {
    TaskStatus status = TaskStatus::Completed;
    T value{};
    std::vector<std::string> errors;

    bool IsCompleted() const { return status == TaskStatus::Completed; }
    bool IsFaulted() const { return status == TaskStatus::Faulted; }
    bool IsCanceled() const { return status == TaskStatus::Canceled; }

    static TaskResult Success(T v) { return {TaskStatus::Completed, std::move(v), {}}; }
    static TaskResult Fault(std::vector<std::string> e) { return {TaskStatus::Faulted, T{}, std::move(e)}; }
    static TaskResult Cancellation() { return {TaskStatus::Canceled, T{}, {}}; }
};

// Where the continuations of tasks run.
class TaskScheduler {
public:
    virtual ~TaskScheduler() = default;
    virtual void Schedule(std::function<void()> work) = 0;
    // The main thread's scheduler: work is posted to the main-thread dispatcher, so it runs in a later
    // MainThread::Drain, after everything posted before it, in order.
    static TaskScheduler& MainThread();
    // Runs the work at once on the thread that completes the task (or that continues a finished one).
    static TaskScheduler& Immediate();
};

template <typename T>
class TaskCompletionSource;

namespace detail {
template <typename T>
struct TaskState {
    std::mutex mutex;
    std::optional<TaskResult<T>> result;
    std::vector<std::pair<TaskScheduler*, std::function<void()>>> continuations;

    bool TrySet(TaskResult<T> r) {
        std::vector<std::pair<TaskScheduler*, std::function<void()>>> run;
        {
            std::lock_guard lock(mutex);
            if (result) return false;
            result = std::move(r);
            run.swap(continuations);
        }
        for (auto& [scheduler, work] : run) scheduler->Schedule(std::move(work));
        return true;
    }
};
}  // namespace detail

// An asynchronous operation's handle: copies share one state. It ends once (completed with a value,
// faulted with its errors, or canceled), from any thread; continuations run on the scheduler they name,
// each exactly once, also when added after the end.
template <typename T = bool>
class Task {
public:
    using ValueType = T;
    Task() = default;  // no operation: IsValid is false

    static Task FromResult(TaskResult<T> result) {
        Task t(std::make_shared<detail::TaskState<T>>());
        t._state->TrySet(std::move(result));
        return t;
    }

    bool IsValid() const { return _state != nullptr; }
    // Ended in any way.
    bool IsDone() const {
        if (!_state) return false;
        std::lock_guard lock(_state->mutex);
        return _state->result.has_value();
    }
    bool IsCompleted() const { return IsDone() && Outcome().IsCompleted(); }
    bool IsFaulted() const { return IsDone() && Outcome().IsFaulted(); }
    bool IsCanceled() const { return IsDone() && Outcome().IsCanceled(); }
    // The outcome of an ended task (a programming error before).
    const TaskResult<T>& Outcome() const {
        if (!IsDone()) throw std::logic_error("Task::Outcome of a task that has not ended");
        return *_state->result;  // never changes once set
    }
    const T& Result() const { return Outcome().value; }
    const std::vector<std::string>& Errors() const { return Outcome().errors; }

    // Runs `fn(task)` on `scheduler` once this task has ended, whatever the outcome, and gives a task of
    // its return value (void: a bool task that completes with true). A continuation that throws faults
    // its task with the exception's text.
    template <typename F>
    auto ContinueWith(F fn, TaskScheduler& scheduler) const {
        using R = std::invoke_result_t<F&, const Task<T>&>;
        using V = std::conditional_t<std::is_void_v<R>, bool, R>;
        if (!_state) throw std::logic_error("Task::ContinueWith on a task without an operation");
        auto next = std::make_shared<detail::TaskState<V>>();
        std::function<void()> work = [self = *this, next, fn = std::move(fn)]() mutable {
            try {
                if constexpr (std::is_void_v<R>) {
                    fn(self);
                    next->TrySet(TaskResult<V>::Success(true));
                } else {
                    next->TrySet(TaskResult<V>::Success(fn(self)));
                }
            } catch (const std::exception& e) {
                next->TrySet(TaskResult<V>::Fault({e.what()}));
            }
        };
        {
            std::unique_lock lock(_state->mutex);
            if (!_state->result) {
                _state->continuations.emplace_back(&scheduler, std::move(work));
                return Task<V>(next);
            }
        }
        scheduler.Schedule(std::move(work));
        return Task<V>(next);
    }

private:
    template <typename>
    friend class Task;
    friend class TaskCompletionSource<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::TaskState<T>> _state;
};

// The producer's side of a task: it ends the task once; later attempts answer false.
template <typename T = bool>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<detail::TaskState<T>>()) {}
    Task<T> GetTask() const { return Task<T>(_state); }
    bool TrySetResult(T value) { return _state->TrySet(TaskResult<T>::Success(std::move(value))); }
    bool TrySetFaulted(std::vector<std::string> errors) { return _state->TrySet(TaskResult<T>::Fault(std::move(errors))); }
    bool TrySetCanceled() { return _state->TrySet(TaskResult<T>::Cancellation()); }
    bool TrySet(TaskResult<T> result) { return _state->TrySet(std::move(result)); }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

}  // namespace platform
