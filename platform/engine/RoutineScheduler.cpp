/*
 * Runs coroutines across frames: each co_await becomes a Wait record in the coroutine's promise,
 * and the scheduler resumes the routine once that wait is met. Start runs the first step at once;
 * afterwards AfterUpdate, AfterFixedStep and EndOfFrame each make a pass that tests routines with
 * Ready and continues them with Resume. Finish destroys an ended coroutine and may resume the
 * routine waiting for it, so one step can set off others. Ended routines stay in the list until
 * Compact removes them, when no pass is walking it.
 */
#include "platform/engine/RoutineScheduler.h"

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Engine.h"
#include "platform/system/Log.h"

namespace platform {

using Kind = detail::Wait::Kind;

// True from start to end, also while the routine is suspended; the state's own running flag is set
// only during a step.
bool Coroutine::Running() const { return _state && !_state->done && !_state->stopped; }

// ---- awaiting ----

namespace {
Routine::promise_type::Awaiter Make(detail::Wait w) { return Routine::promise_type::Awaiter{std::move(w)}; }
detail::Wait Of(Kind k) {
    detail::Wait w;
    w.kind = k;
    return w;
}
}  // namespace

// Moves the wait into the promise, where the scheduler can read it after the coroutine has
// suspended. Returning false carries on without suspending.
bool Routine::promise_type::Awaiter::await_suspend(Handle h) {
    auto& p = h.promise();
    Engine& engine = Engine::Get();
    wait.frame = engine.TimeData().frameCount;
    if (wait.kind == Kind::Child && wait.child && wait.child->done) return false;
    // Other waits get -infinity, which clears the mark of an earlier sleep. For example, a wait of
    // 2 seconds begun at time 10 sets 12, and passes before that skip the routine on one
    // comparison.
    if (p.state) p.state->wakeAt = wait.kind == Kind::Seconds ? wait.until : -std::numeric_limits<double>::infinity();
    // These phases do no work while their count is zero, so a wait left uncounted could sleep on
    // unnoticed.
    if (wait.kind == Kind::FixedUpdate) ++engine.Routines()._fixedWaits;
    else if (wait.kind == Kind::EndOfFrame) ++engine.Routines()._endOfFrameWaits;
    p.wait = std::move(wait);
    return true;
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrame) { return Make(Of(Kind::NextFrame)); }
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSeconds s) {
    auto w = Of(Kind::Seconds);
    // The deadline is fixed when the wait begins. A wait of 0 seconds still lasts until a later
    // frame, because Ready asks for one.
    w.until = Engine::Get().TimeData().time + s.seconds;
    return Make(std::move(w));
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime s) {
    auto w = Of(Kind::Realtime);
    w.until = Engine::Get().TimeData().realtime + s.seconds;
    return Make(std::move(w));
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) { return Make(Of(Kind::EndOfFrame)); }
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForFixedUpdate) { return Make(Of(Kind::FixedUpdate)); }
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitUntil u) {
    auto w = Of(Kind::Until);
    w.predicate = std::move(u.predicate);
    return Make(std::move(w));
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitWhile u) {
    auto w = Of(Kind::While);
    w.predicate = std::move(u.predicate);
    return Make(std::move(w));
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine child) {
    // The child runs at once as a routine of the same owner; this one waits for it to end.
    auto w = Of(Kind::Child);
    // The state is set by Start before the first step, so the child gets the same owner and ends
    // with it.
    const Object* owner = state ? state->owner : nullptr;
    Coroutine c = Engine::Get().Routines().Start(std::move(child), owner);
    w.child = c.State();
    Awaiter a{std::move(w)};
    // Start has already run the child's first step. If the child ended there, or the routine was
    // empty, the parent goes on without suspending.
    if (!a.wait.child || a.wait.child->done) a.ready = true;
    return a;
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
    auto w = Of(Kind::Async);
    Awaiter a{std::move(w)};
    // Tested before op is moved from in the next statement. A null operation counts as finished.
    if (!op || op->isDone()) a.ready = true;
    a.wait.operation = std::move(op);
    return a;
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(const Coroutine& started) {
    auto w = Of(Kind::Child);
    w.child = started.State();
    Awaiter a{std::move(w)};
    if (!a.wait.child || a.wait.child->done || a.wait.child->stopped) a.ready = true;
    return a;
}

// ---- scheduling ----

RoutineScheduler::~RoutineScheduler() { Clear(); }

// An empty routine gives an empty Coroutine. The state joins the list before its first step, so
// children started in that step come after it.
Coroutine RoutineScheduler::Start(Routine routine, const Object* owner) {
    if (!routine.Valid()) return {};
    auto s = std::make_shared<RoutineState>();
    s->handle = routine.Release();
    s->handle.promise().state = s.get();
    s->owner = owner;
    if (owner) {
        s->ownerLife = owner->Life();
        // Counted here and taken off when the routine ends, which lets StopAll return early for an
        // owner without routines.
        ++s->ownerLife->routines;
    }
    _routines.push_back(s);
    Resume(s);
    return Coroutine(s);
}

// The running flag keeps a step from being entered again from inside itself, as resuming a
// coroutine that is not suspended is undefined.
void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    if (s->done || s->stopped || s->running) return;
    s->running = true;
    // Clears the old wait before the step sets a new one, also releasing the predicate, child or
    // operation it held.
    s->handle.promise().wait = {};
    s->handle.resume();
    s->running = false;
    auto& p = s->handle.promise();
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& e) {
            Log::Error(std::string("[Routine] A routine failed: ") + e.what());
        } catch (...) {
            Log::Error("[Routine] A routine failed.");
        }
        p.error = nullptr;
        Finish(s);
        return;
    }
    // A completed coroutine stays suspended at its final point, so its frame must be destroyed
    // explicitly. A routine stopped during its own step also ends here.
    if (s->handle.done() || s->stopped) {
        Finish(s);
        return;
    }
    // A child remembers one waiting parent, the latest. If two routines wait for the same child,
    // the earlier one is picked up by the Child case of Ready in a later pass.
    if (p.wait.kind == Kind::Child && p.wait.child) p.wait.child->parent = s;
}

// Destroys the frame, which runs the destructors of the coroutine's locals, then marks the state
// done and leaves its removal to Compact.
void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& s) {
    if (s->handle) {
        s->handle.destroy();
        s->handle = {};
    }
    s->done = true;
    if (s->ownerLife && s->ownerLife->routines > 0) --s->ownerLife->routines;
    _compactPending = true;
    if (auto parent = s->parent.lock()) {
        s->parent.reset();
        // The parent may have ended or moved on to another wait, so it is resumed only if it is
        // still suspended on this very child. It then continues in the same frame, and a chain of
        // parents can unwind in one call.
        if (!parent->done && !parent->stopped && !parent->running && parent->handle &&
            parent->handle.promise().wait.kind == Kind::Child && parent->handle.promise().wait.child == s)
            Resume(parent);
    }
}

void RoutineScheduler::Stop(const Coroutine& c) {
    auto& s = c.State();
    if (!s || s->done) return;
    s->stopped = true;
    // A frame cannot be destroyed while it executes, so a routine stopping itself is only marked,
    // and Resume finishes it once the step returns.
    if (!s->running) Finish(s);
}

void RoutineScheduler::StopAll(const Object* owner) {
    // Only the owner's routines are kept aside (stopping one may change the list): every object that is
    // switched off asks this of each of its behaviours.
    if (owner && owner->Life()->routines == 0) return;
    std::vector<std::shared_ptr<RoutineState>> mine;
    for (auto& s : _routines)
        if (s->owner == owner) mine.push_back(s);
    // Stopped in start order: a parent that awaited its child directly comes first, so the child's
    // end finds it done and does not resume it.
    for (auto& s : mine)
        if (!s->done) Stop(Coroutine(s));
}

void RoutineScheduler::Clear() {
    // The list is emptied first, so destructors run by destroying the frames do not meet
    // half-cleared entries. Finish is not used, as it would resume waiting parents.
    auto snapshot = std::move(_routines);
    _routines.clear();
    _fixedWaits = _endOfFrameWaits = 0;
    for (auto& s : snapshot) {
        s->stopped = true;
        // A routine in the middle of its step keeps its frame; Resume destroys it when the step
        // returns.
        if (s->handle && !s->running) {
            s->handle.destroy();
            s->handle = {};
        }
        if (!s->done && s->ownerLife && s->ownerLife->routines > 0) --s->ownerLife->routines;
        s->done = true;
    }
}

bool RoutineScheduler::Ready(RoutineState& s, Kind phase, const TimeState& t) {
    if (s.done || s.stopped || s.running || !s.handle) return false;
    // A routine does not outlive its owner. It is only marked here; the pass after Update finishes
    // it.
    if (s.owner && (!s.ownerLife || !s.ownerLife->alive)) {
        s.stopped = true;
        return false;
    }
    if (phase == Kind::None && s.wakeAt > t.time) return false;  // asleep for some seconds yet
    const auto& w = s.handle.promise().wait;
    // These two phases match on the kind alone, without asking for a later frame, so a wait can
    // end in the frame it began.
    switch (phase) {
        case Kind::FixedUpdate: return w.kind == Kind::FixedUpdate;
        case Kind::EndOfFrame: return w.kind == Kind::EndOfFrame;
        default: break;
    }
    // Keeps a wait begun in frame 7 from ending in that frame's own pass; frame 8 is the earliest.
    // It also comes first in the conditions below, so a predicate is not called in the frame of
    // suspension.
    const bool laterFrame = t.frameCount > w.frame;
    switch (w.kind) {
        case Kind::None:
        case Kind::NextFrame: return laterFrame;
        case Kind::Seconds: return laterFrame && t.time >= w.until;
        case Kind::Realtime: return laterFrame && t.realtime >= w.until;
        // An empty predicate never ends an Until wait, but ends a While wait in the next frame.
        case Kind::Until: return laterFrame && w.predicate && w.predicate();
        case Kind::While: return laterFrame && !(w.predicate && w.predicate());
        case Kind::Child: return !w.child || w.child->done || w.child->stopped;
        case Kind::Async: return laterFrame && (!w.operation || w.operation->isDone());
        default: return false;
    }
}

// In place, by index over the routines there at the start (those started meanwhile join at the end and
// wait for the next pass); the ended leave the list only after the pass. The one being resumed is held,
// as its step may start others and move the list.
template <Kind Phase>
void RoutineScheduler::Pass() {
    const TimeState& t = Engine::Get().TimeData();
    ++_passes;
    // With three routines at the start, a fourth started during the pass has index 3 and is not
    // visited. The size is tested again in the loop because Clear can empty the list midway.
    const size_t count = _routines.size();
    for (size_t i = 0; i < count && i < _routines.size(); ++i) {
        RoutineState* s = _routines[i].get();
        bool ready = false;
        // Only this phase calls predicates and asks operations whether they are done, so only here
        // can foreign code throw.
        if constexpr (Phase == Kind::None) {
            try {
                ready = Ready(*s, Phase, t);
            } catch (const std::exception& e) {
                Log::Error(std::string("[Routine] A wait condition failed: ") + e.what());
                s->stopped = true;
            } catch (...) {
                // Whatever was thrown, it ends this routine only: the others and the frame go on.
                Log::Error("[Routine] A wait condition failed.");
                s->stopped = true;
            }
            if (s->stopped && !s->done) {
                // Finish may resume a parent that starts routines and reallocates the list, so a
                // reference into it would not do.
                std::shared_ptr<RoutineState> held = _routines[i];
                Finish(held);
                continue;
            }
        } else {
            ready = Ready(*s, Phase, t);
        }
        if (ready) {
            std::shared_ptr<RoutineState> held = _routines[i];
            Resume(held);
        }
    }
    --_passes;
    Compact();
}

void RoutineScheduler::AfterUpdate() { Pass<Kind::None>(); }

void RoutineScheduler::AfterFixedStep() {
    // A stopped waiter is not taken off the count; at worst that costs one pass that finds nothing
    // to resume.
    if (_fixedWaits == 0) return;
    _fixedWaits = 0;  // those suspending on a fixed step again in the pass count for the next one
    Pass<Kind::FixedUpdate>();
}

void RoutineScheduler::EndOfFrame() {
    if (_endOfFrameWaits == 0) return;
    _endOfFrameWaits = 0;
    Pass<Kind::EndOfFrame>();
}

void RoutineScheduler::Compact() {
    // Erasing shifts the indices a running pass counts by, so removal waits until none is left.
    if (!_compactPending || _passes > 0) return;
    _compactPending = false;
    std::erase_if(_routines, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

}  // namespace platform
