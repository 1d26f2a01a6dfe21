#include "core/time/TimeScheduler.h"

#include <algorithm>
#include <vector>

namespace Brackenfold::TimeManager {
namespace {

// Owners of the armed schedulers, so a scheduler lives exactly as long as its timer may fire.
struct ArmedSchedulers {
    std::mutex mutex;
    std::vector<std::shared_ptr<TimeScheduler>> list;
};
ArmedSchedulers& ArmedList() {
    static ArmedSchedulers armed;
    return armed;
}

void Keep(std::shared_ptr<TimeScheduler> s) {
    std::lock_guard lock(ArmedList().mutex);
    ArmedList().list.push_back(std::move(s));
}

// Returns the owner instead of dropping it under the lock, so the caller decides when it dies.
std::shared_ptr<TimeScheduler> Release(const TimeScheduler* s) {
    std::lock_guard lock(ArmedList().mutex);
    auto& list = ArmedList().list;
    auto it = std::find_if(list.begin(), list.end(), [s](const auto& p) { return p.get() == s; });
    if (it == list.end()) return nullptr;
    std::shared_ptr<TimeScheduler> owner = std::move(*it);
    list.erase(it);
    return owner;
}

}  // namespace

// ---- TimeTask ----

std::shared_ptr<TimeTask> TimeTask::Create(double delayMilliseconds) {
    return std::shared_ptr<TimeTask>(new TimeTask(delayMilliseconds));
}

TimeTask::~TimeTask() {
    // Destroying the timer waits for a callback running on the timer thread; that callback finds no timer.
    std::unique_ptr<platform::SystemTimer> t;
    {
        std::lock_guard lock(_mutex);
        t = std::move(timer);
    }
}

platform::EventHandle TimeTask::SubscribeComplete(CompleteHandler handler) {
    std::lock_guard lock(_mutex);
    return taskComplete.Subscribe(std::move(handler));
}

void TimeTask::UnsubscribeComplete(platform::EventHandle& handle) {
    std::lock_guard lock(_mutex);
    taskComplete.Unsubscribe(handle);
}

void TimeTask::Start() {
    auto t = std::make_unique<platform::SystemTimer>(_delayMilliseconds);
    t->SetAutoReset(false);
    std::weak_ptr<TimeTask> weak = weak_from_this();
    t->SetElapsed([weak] {
        // Holding the task here keeps it alive while its completion handlers let go of it.
        if (std::shared_ptr<TimeTask> self = weak.lock()) self->OnElapsed();
    });
    std::lock_guard lock(_mutex);
    timer = std::move(t);
    timer->Start();
}

void TimeTask::Revoke() {
    std::unique_ptr<platform::SystemTimer> t;
    {
        std::lock_guard lock(_mutex);
        t = std::move(timer);
    }
    if (t) t->Stop();
}

bool TimeTask::Running() const {
    std::lock_guard lock(_mutex);
    return timer && timer->Enabled();
}

void TimeTask::OnElapsed() {
    std::unique_ptr<platform::SystemTimer> fired;  // forgotten when this returns, after the lock is released
    std::lock_guard lock(_mutex);
    if (!timer) return;  // revoked meanwhile
    fired = std::move(timer);
    fired->Stop();
    fired->SetElapsed(nullptr);
    taskComplete.Raise(*this);
}

// ---- TimeScheduler ----

std::shared_ptr<TimeScheduler> TimeScheduler::Arm(TimeAction action, ITimeHandler* caller, double delaySeconds) {
    std::shared_ptr<TimeScheduler> s(new TimeScheduler(std::move(action), caller));
    s->task = TimeTask::Create(delaySeconds * 1000.0);
    std::weak_ptr<TimeScheduler> weak = s;
    s->_completeHandle = s->task->SubscribeComplete([weak](TimeTask& t) {
        if (std::shared_ptr<TimeScheduler> self = weak.lock()) self->OnTaskComplete(t);
    });
    Keep(s);
    s->task->Start();
    return s;
}

// On the timer thread, inside the task's completion event.
void TimeScheduler::OnTaskComplete(TimeTask&) {
    if (!_revoked.load()) _caller->OnTimeUp(_action);
    _completeHandle.Disconnect();
    // The caller of this handler holds this scheduler, so letting go here never destroys it mid-call.
    std::shared_ptr<TimeScheduler> owner = Release(this);
}

void TimeScheduler::Revoke() {
    _revoked.store(true);
    if (std::shared_ptr<TimeTask> t = std::move(task)) {
        t->Revoke();
        t->UnsubscribeComplete(_completeHandle);
    }
    std::shared_ptr<TimeScheduler> owner = Release(this);
}

bool TimeScheduler::Armed() const { return !_revoked.load() && task && task->Running(); }

void TimeScheduler::RevokeAll() {
    std::vector<std::shared_ptr<TimeScheduler>> all;
    {
        std::lock_guard lock(ArmedList().mutex);
        all.swap(ArmedList().list);
    }
    for (auto& s : all) s->Revoke();
}

size_t TimeScheduler::ArmedCount() {
    std::lock_guard lock(ArmedList().mutex);
    return ArmedList().list.size();
}

}  // namespace Brackenfold::TimeManager
