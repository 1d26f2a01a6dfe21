#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/system/MainThread.h"

namespace platform {

namespace detail {
struct EventSlotState {
    std::atomic<bool> alive{true};  // a handle may disconnect while a service thread raises
};
// Debug builds stop at an event raised off the main thread (listeners touch game state unguarded).
void EventRaisedOffMainThread();
}  // namespace detail

// The token returned by Event::Subscribe. It stays valid (and harmless) after the event is gone.
class EventHandle {
public:
    EventHandle() = default;
    explicit EventHandle(std::shared_ptr<detail::EventSlotState> state) : _state(std::move(state)) {}
    bool Connected() const { return _state && _state->alive; }
    // Stops the listener from being called again; the event drops it on its next change or raise.
    void Disconnect() {
        if (_state) _state->alive = false;
        _state.reset();
    }
    bool operator==(const EventHandle& o) const { return _state == o._state; }

private:
    template <typename...>
    friend class Event;
    std::shared_ptr<detail::EventSlotState> _state;
};

// Owns one listener and removes it when it goes out of scope (or on Reset). It holds either the handle
// of an Event or, for a source of another kind, the call that removes the listener from that source.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(EventHandle h) : _handle(std::move(h)) {}
    // `remove` runs once, at the first Reset or at destruction.
    explicit ScopedSubscription(std::function<void()> remove) : _remove(std::move(remove)) {}
    ScopedSubscription(ScopedSubscription&& o) noexcept
        : _handle(std::exchange(o._handle, {})), _remove(std::exchange(o._remove, {})) {}
    ScopedSubscription& operator=(ScopedSubscription&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = std::exchange(o._handle, {});
            _remove = std::exchange(o._remove, {});
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { Reset(); }
    void Reset() {
        _handle.Disconnect();
        if (auto remove = std::exchange(_remove, {})) remove();
    }
    // Whether it still holds a listener.
    bool Active() const { return _handle.Connected() || static_cast<bool>(_remove); }

private:
    EventHandle _handle;
    std::function<void()> _remove;
};

// A multicast event, raised on the main thread only: its listeners are game code that no lock guards.
// Work that ends on another thread (SDK callbacks, HTTP requests, timers) reaches an event through
// MainThread::Post. Debug builds check it on every raise. Raising takes a snapshot of the listeners: listeners added during a raise are called
// from the next raise on, and listeners removed during a raise are not called any more. Copying an
// object that holds an event gives the copy no listeners.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    EventHandle Subscribe(Listener listener) {
        auto slot = std::make_shared<Slot>();
        slot->state = std::make_shared<detail::EventSlotState>();
        slot->fn = std::move(listener);
        Compact();
        _slots.push_back(slot);
        return EventHandle(slot->state);
    }

    // Subscribes and calls the new listener at once with the current state.
    template <typename... Current>
    EventHandle SubscribeAndCall(Listener listener, Current&&... current) {
        Listener copy = listener;
        EventHandle h = Subscribe(std::move(listener));
        copy(std::forward<Current>(current)...);
        return h;
    }

    bool Unsubscribe(EventHandle& handle) {
        bool found = false;
        for (auto& s : _slots)
            if (s->state == handle._state && s->state->alive) { s->state->alive = false; found = true; }
        handle._state.reset();
        Compact();
        return found;
    }

    void Raise(Args... args) const {
#ifndef NDEBUG
        if (!MainThread::IsMainThread()) detail::EventRaisedOffMainThread();
#endif
        if (_slots.empty()) return;
        auto snapshot = _slots;
        for (const auto& s : snapshot)
            if (s->state->alive) s->fn(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    void Clear() {
        // The listeners go last: one of them may hold the owner of this event.
        auto slots = std::move(_slots);
        _slots.clear();
        for (auto& s : slots) s->state->alive = false;
    }
    size_t ListenerCount() const {
        size_t n = 0;
        for (const auto& s : _slots) n += s->state->alive ? 1 : 0;
        return n;
    }
    bool Empty() const { return ListenerCount() == 0; }

private:
    template <typename...>
    friend class ThreadSafeEvent;
    struct Slot {
        std::shared_ptr<detail::EventSlotState> state;
        Listener fn;
    };
    void Compact() {
        std::erase_if(_slots, [](const std::shared_ptr<Slot>& s) { return !s->state->alive; });
    }
    std::vector<std::shared_ptr<Slot>> _slots;
};

// A notification that a service raises on its own thread (push messages, sign-in state, impression
// reports). Subscribing, leaving and raising are safe from any thread; listeners run on the raising thread
// and only hand values on, through MainThread::Post, to the game.
template <typename... Args>
class ThreadSafeEvent {
public:
    using Listener = std::function<void(Args...)>;

    EventHandle Subscribe(Listener listener) {
        std::lock_guard lock(_mutex);
        return _event.Subscribe(std::move(listener));
    }
    bool Unsubscribe(EventHandle& handle) {
        std::lock_guard lock(_mutex);
        return _event.Unsubscribe(handle);
    }
    void Raise(Args... args) const {
        std::vector<std::pair<std::shared_ptr<detail::EventSlotState>, Listener>> snapshot;
        {
            std::lock_guard lock(_mutex);
            for (const auto& s : _event._slots) snapshot.emplace_back(s->state, s->fn);
        }
        for (const auto& [state, fn] : snapshot)
            if (state->alive) fn(args...);
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _event.Clear();
    }
    size_t ListenerCount() const {
        std::lock_guard lock(_mutex);
        return _event.ListenerCount();
    }

private:
    mutable std::mutex _mutex;
    Event<Args...> _event;  // its list only; never raised through Event::Raise
};

}  // namespace platform
