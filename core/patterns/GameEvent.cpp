/*
 * Forwards registration, sending and listing on an event channel to the ChannelListeners it owns.
 */
#include "core/patterns/GameEvent.h"

#include "core/patterns/GameEventListener.h"
#include "platform/system/Log.h"

namespace VuvodFramework::Events {

NH_REGISTER_ASSET(GameEvent);

void GameEvent::RegisterListener(GameEventListener* listener) { _listeners.Register(listener); }
void GameEvent::UnregisterListener(GameEventListener* listener) { _listeners.Unregister(listener); }

void GameEvent::Send() {
    // Responses may enable, disable or destroy listeners while this walk is under way.
    _listeners.ForEachLastFirst([](GameEventListener& listener) { listener.OnEventSend(); });
}

void GameEvent::ShowListeners() const {
    platform::Log::Info("<color=magenta>###########################################</color>");
    // The asset's name labels each line, as in [DoorOpened][Lamp].
    _listeners.LogLines(Name());
}

}  // namespace VuvodFramework::Events
