/*
 * Supplies the two built-in schedulers, one queueing work for the main thread and one running it
 * inside Schedule. Each is a function-local static, because waiting tasks keep only a raw pointer
 * to their scheduler.
 */
#include "platform/system/Task.h"

#include "platform/system/MainThread.h"

namespace platform {
namespace {
class MainThreadScheduler : public TaskScheduler {
public:
    // The namespace is spelled out because a bare MainThread would find the inherited static
    // function here.
    void Schedule(std::function<void()> work) override { platform::MainThread::Post(std::move(work)); }
};
class ImmediateScheduler : public TaskScheduler {
public:
    void Schedule(std::function<void()> work) override { work(); }
};
}  // namespace

TaskScheduler& TaskScheduler::MainThread() {
    static MainThreadScheduler scheduler;
    return scheduler;
}

TaskScheduler& TaskScheduler::Immediate() {
    static ImmediateScheduler scheduler;
    return scheduler;
}

}  // namespace platform
