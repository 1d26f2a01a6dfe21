#pragma once
#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace platform {

struct TimeState;

struct RoutineState {
    Routine::Handle handle;
    const Object* owner = nullptr;  // the behaviour it belongs to (null for engine-level routines)
    std::shared_ptr<detail::ObjectLife> ownerLife;
    std::weak_ptr<RoutineState> parent;  // a routine waiting for this one
    bool running = false;
    bool done = false;
    bool stopped = false;
    // The scaled time before which its wait cannot end (a wait for seconds), else -infinity: the frame's
    // pass looks no further into a routine that sleeps.
    double wakeAt = -std::numeric_limits<double>::infinity();
};

// Runs the routines of the frame loop at their phases.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    // Starts a routine, running its first step at once.
    Coroutine Start(Routine routine, const Object* owner);
    void Stop(const Coroutine& c);
    void StopAll(const Object* owner);
    void Clear();

    // Frame phases.
    void AfterUpdate();
    void AfterFixedStep();
    void EndOfFrame();
    size_t Count() const { return _routines.size(); }

private:
    friend struct Routine::promise_type::Awaiter;
    void Resume(const std::shared_ptr<RoutineState>& s);
    bool Ready(RoutineState& s, detail::Wait::Kind phase, const TimeState& t);
    void Finish(const std::shared_ptr<RoutineState>& s);
    void Compact();
    // Resumes those of the first `count` routines ready for the phase, in start order.
    template <detail::Wait::Kind Phase>
    void Pass();
    std::vector<std::shared_ptr<RoutineState>> _routines;
    bool _compactPending = false;
    int _passes = 0;  // passes running (a routine's step never starts another, but Clear may run in one)
    // Routines suspended on a fixed step or on the frame's end since that phase last ran: the phase walks
    // the routines only when one waits for it.
    uint32_t _fixedWaits = 0, _endOfFrameWaits = 0;
};

}  // namespace platform
