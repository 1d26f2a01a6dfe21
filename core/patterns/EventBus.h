#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/patterns/EventListener.h"
#include "platform/system/Event.h"

namespace Fennmoor::Patterns::EventBus {

class EventBus;

// The bus's messages of one type, as a source a behaviour listens to for its lifetime:
// Listen(EventBus::Instance().Messages<ZoneUnlocked>(), this, &Hud::OnZoneUnlocked). The subscription
// it gives unsubscribes that listener when it ends.
template <EventMessage T>
class MessageSource {
public:
    explicit MessageSource(EventBus& bus) : _bus(&bus) {}
    platform::ScopedSubscription Subscribe(EventListener<T> listener);
    template <typename Target, typename Method>
    platform::ScopedSubscription Subscribe(Target&& target, Method method) {
        return Subscribe(EventListener<T>(std::forward<Target>(target), method));
    }

private:
    EventBus* _bus;
};

// The process-wide, type-keyed publish and subscribe bus. Listeners register for one message type and
// are called synchronously, in registration order, for every message published as exactly that type
// (a derived message published as its own type does not reach the listeners of its base).
//
// A publish walks a snapshot of the listeners taken when it starts: listeners subscribed meanwhile are
// called from the next publish on, listeners unsubscribed meanwhile are still called if they come later.
// A listener whose object has been destroyed is never called; it is dropped from its list. A listener
// that throws ends the publish and the exception reaches the publisher. Main thread only.
class EventBus {
public:
    // The single bus, created on first use; scene loads do not touch it.
    static EventBus& Instance();

    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // Appends the listener for T; the same listener twice is called twice per publish.
    template <EventMessage T>
    void SubscribeListener(EventListener<T> listener) {
        auto& entries = ListFor<T>();
        DropDead(entries);
        entries.push_back(std::move(listener));
    }
    // bus.SubscribeListener<ZoneUnlocked>(this, &Hud::OnZoneUnlocked)
    template <EventMessage T, typename Target, typename Method>
    void SubscribeListener(Target&& target, Method method) {
        SubscribeListener<T>(EventListener<T>(std::forward<Target>(target), method));
    }

    // Removes the first entry equal to the listener; nothing when T has no list or the listener is absent.
    template <EventMessage T>
    void UnsubscribeListener(const EventListener<T>& listener) {
        auto* entries = FindList<T>();
        if (!entries) return;
        for (auto it = entries->begin(); it != entries->end(); ++it)
            if (*it == listener) {
                entries->erase(it);
                break;
            }
        DropDead(*entries);
    }
    template <EventMessage T, typename Target, typename Method>
    void UnsubscribeListener(Target&& target, Method method) {
        UnsubscribeListener<T>(EventListener<T>(std::forward<Target>(target), method));
    }

    // The messages of T as a listening source (see MessageSource).
    template <EventMessage T>
    MessageSource<T> Messages() {
        return MessageSource<T>(*this);
    }

    // Calls every live listener of T with the publisher and the message; silent when nobody listens.
    template <EventMessage T>
    void PublishEvent(IEventPublisher* publisher, const T& eventMessage) {
        auto* entries = FindList<T>();
        if (!entries) return;
        DropDead(*entries);
        if (entries->empty()) return;
        const std::vector<EventListener<T>> snapshot = *entries;
        for (const auto& listener : snapshot) {
            if (listener.IsNull() || !listener.IsAlive()) continue;
            listener(publisher, eventMessage);
        }
    }

    // Whether T has a listener list (created by the first subscription, never removed).
    template <EventMessage T>
    bool HasListenerList() const {
        return _observersList.count(std::type_index(typeid(T))) > 0;
    }
    // The entries registered for T whose objects still exist (null entries included).
    template <EventMessage T>
    size_t ListenerCount() const {
        auto it = _observersList.find(std::type_index(typeid(T)));
        if (it == _observersList.end()) return 0;
        size_t n = 0;
        for (const auto& l : static_cast<const TypedList<T>&>(*it->second).entries) n += l.IsAlive() ? 1 : 0;
        return n;
    }

private:
    struct ListBase {
        virtual ~ListBase() = default;
    };
    template <typename T>
    struct TypedList final : ListBase {
        std::vector<EventListener<T>> entries;
    };

    template <typename T>
    std::vector<EventListener<T>>* FindList() {
        auto it = _observersList.find(std::type_index(typeid(T)));
        return it == _observersList.end() ? nullptr : &static_cast<TypedList<T>&>(*it->second).entries;
    }
    template <typename T>
    std::vector<EventListener<T>>& ListFor() {
        auto& slot = _observersList[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<TypedList<T>>();
        return static_cast<TypedList<T>&>(*slot).entries;
    }
    template <typename T>
    static void DropDead(std::vector<EventListener<T>>& entries) {
        std::erase_if(entries, [](const EventListener<T>& l) { return !l.IsAlive(); });
    }

    // Message type -> its listeners in registration order. The lists live in their own nodes, so a
    // list stays put while a publish of another type adds lists.
    std::unordered_map<std::type_index, std::unique_ptr<ListBase>> _observersList;
};

template <EventMessage T>
platform::ScopedSubscription MessageSource<T>::Subscribe(EventListener<T> listener) {
    _bus->SubscribeListener<T>(listener);
    return platform::ScopedSubscription([bus = _bus, listener] { bus->UnsubscribeListener<T>(listener); });
}

}  // namespace Fennmoor::Patterns::EventBus
