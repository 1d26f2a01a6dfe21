#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace platform {

class Behaviour;
class AsyncOperation;
struct RoutineState;

// Waits a routine can co_await.
struct NextFrame {};                               // resume next frame, after Update
struct WaitForSeconds { float seconds = 0; };      // scaled game time
struct WaitForSecondsRealtime { float seconds = 0; };
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil { std::function<bool()> predicate; };
struct WaitWhile { std::function<bool()> predicate; };

namespace detail {
struct Wait {
    enum class Kind { None, NextFrame, Seconds, Realtime, EndOfFrame, FixedUpdate, Until, While, Child, Async };
    Kind kind = Kind::None;
    double until = 0;
    int64_t frame = 0;  // the frame the routine suspended on
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;
    std::shared_ptr<AsyncOperation> operation;
};
}  // namespace detail

// A resumable per-frame routine: a C++20 coroutine returning Routine. Nothing runs until it is started;
// started, it runs its first step at once, up to its first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Destroy(); _handle = std::exchange(o._handle, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    // Hands the coroutine to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }

    struct promise_type {
        detail::Wait wait;
        std::exception_ptr error;
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Awaiter {
            detail::Wait wait;
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            bool await_suspend(Handle h);
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitForFixedUpdate);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(Routine child);
        Awaiter await_transform(std::shared_ptr<AsyncOperation> operation);
        Awaiter await_transform(const class Coroutine& started);
    };

private:
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// A started routine, as returned by StartCoroutine; used to stop it or to wait for it.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : _state(std::move(s)) {}
    bool Running() const;
    bool Valid() const { return static_cast<bool>(_state); }
    const std::shared_ptr<RoutineState>& State() const { return _state; }
    bool operator==(const Coroutine& o) const { return _state == o._state; }

private:
    std::shared_ptr<RoutineState> _state;
};

}  // namespace platform
