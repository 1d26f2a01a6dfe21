#pragma once
#include <vector>

#include "core/patterns/ChannelListeners.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneEvent.h"

namespace VuvodFramework::Events {

template <typename T>
class CustomGameEventListener;

// An event channel asset that carries a value of type T. Concrete channels derive from it and
// register themselves with NH_REGISTER_ASSET.
template <typename T>
class CustomGameEvent : public platform::Asset {
public:
    void RegisterListener(CustomGameEventListener<T>* listener) { _listeners.Register(listener); }
    void UnregisterListener(CustomGameEventListener<T>* listener) { _listeners.Unregister(listener); }
    // Calls every registered listener's OnSendEvent with `input`, from the last registered to the first.
    virtual void Send(const T& input) {
        _listeners.ForEachLastFirst([&](CustomGameEventListener<T>& listener) { listener.OnSendEvent(input); });
    }
    // Debugging aid: one line per listener.
    virtual void ShowListeners() const { _listeners.LogLines(Name()); }

    const std::vector<platform::Ref<CustomGameEventListener<T>>>& Listeners() const { return _listeners.Entries(); }

private:
    ChannelListeners<CustomGameEventListener<T>> _listeners;
};

// Listens to a CustomGameEvent<T> while enabled and raises its response with the sent value. The
// subclass supplies the channel and the response; subclasses overriding OnEnable or OnDisable call
// these first.
template <typename T>
class CustomGameEventListener : public platform::Behaviour {
public:
    virtual CustomGameEvent<T>* CustomEvent() const = 0;
    virtual platform::SceneEvent<T>& CustomResponse() = 0;
    virtual void OnSendEvent(const T& input) { CustomResponse().Invoke(input); }

    void OnEnable() override {
        if (CustomGameEvent<T>* channel = CustomEvent()) channel->RegisterListener(this);
    }
    void OnDisable() override {
        if (CustomGameEvent<T>* channel = CustomEvent()) channel->UnregisterListener(this);
    }
};

}  // namespace VuvodFramework::Events
