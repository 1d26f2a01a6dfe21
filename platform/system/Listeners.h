#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/system/Event.h"

namespace platform {

// Subscribes `handler` to any kind of event source and returns the subscription that owns it: an
// Event (Subscribe), a scene or UI event (AddListener), or a source whose Subscribe already returns a
// ScopedSubscription (the event bus's messages of one type, see core/patterns/EventBus.h).
template <typename Source, typename... Handler>
ScopedSubscription SubscribeTo(Source& source, Handler&&... handler) {
    if constexpr (requires { source.Subscribe(std::forward<Handler>(handler)...); })
        return ScopedSubscription(source.Subscribe(std::forward<Handler>(handler)...));
    else
        return ScopedSubscription(source.AddListener(std::forward<Handler>(handler)...));
}

namespace detail {
struct ListenerEntry {
    ScopedSubscription subscription;
};
}  // namespace detail

// One listener of a Listeners group, for the holder that ends it before the group does (a state that
// stops listening halfway, a product that stops following a bundle once paid). Harmless once ended.
class Listening {
public:
    Listening() = default;
    bool Active() const {
        auto entry = _entry.lock();
        return entry && entry->subscription.Active();
    }
    void Stop() {
        if (auto entry = _entry.lock()) entry->subscription.Reset();
        _entry.reset();
    }

private:
    friend class Listeners;
    explicit Listening(std::weak_ptr<detail::ListenerEntry> entry) : _entry(std::move(entry)) {}
    std::weak_ptr<detail::ListenerEntry> _entry;
};

// The listeners an object holds, removed together: at DropAll, or when the group goes away. A behaviour
// has two of them run by the engine (Behaviour::Listen, Behaviour::ListenWhileEnabled); a data asset or
// a plain object holds one as a member.
class Listeners {
public:
    Listeners() = default;
    Listeners(Listeners&&) noexcept = default;
    Listeners& operator=(Listeners&& other) noexcept {
        if (this != &other) {
            DropAll();
            _entries = std::move(other._entries);
        }
        return *this;
    }
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;
    ~Listeners() { DropAll(); }

    // listeners.Listen(unlock.UnlockStateChanged, [this](UnlockData&) { ... });
    template <typename Source, typename Handler, typename... More>
    Listening Listen(Source&& source, Handler&& handler, More&&... more) {
        return Add(SubscribeTo(source, std::forward<Handler>(handler), std::forward<More>(more)...));
    }
    // Takes a subscription made elsewhere (the handle of an accessor that calls the listener at once).
    Listening Add(ScopedSubscription subscription) {
        std::erase_if(_entries, [](const std::shared_ptr<detail::ListenerEntry>& e) { return !e->subscription.Active(); });
        auto entry = std::make_shared<detail::ListenerEntry>();
        entry->subscription = std::move(subscription);
        _entries.push_back(entry);
        return Listening(entry);
    }
    // Removes every listener of the group, in the order they were added.
    void DropAll() {
        auto entries = std::move(_entries);
        _entries.clear();
        for (auto& entry : entries) entry->subscription.Reset();
    }
    // The listeners still held.
    size_t Count() const {
        size_t n = 0;
        for (const auto& e : _entries) n += e->subscription.Active() ? 1 : 0;
        return n;
    }

private:
    std::vector<std::shared_ptr<detail::ListenerEntry>> _entries;
};

}  // namespace platform
