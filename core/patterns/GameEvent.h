#pragma once
#include <vector>

#include "core/patterns/ChannelListeners.h"
#include "platform/engine/Asset.h"

namespace VuvodFramework::Events {

class GameEventListener;

// An event channel that is a data asset ({"type": "GameEvent"}): listener components in scenes point
// at it and respond when it is sent. The list is memory only and starts empty with each run.
class GameEvent : public platform::Asset {
public:
    // Defined where the listener type is complete, so this header stands alone.
    void RegisterListener(GameEventListener* listener);
    void UnregisterListener(GameEventListener* listener);
    // Calls every registered listener's OnEventSend, from the last registered to the first.
    virtual void Send();
    // Debugging aid: a separator line, then one line per listener.
    virtual void ShowListeners() const;

    const std::vector<platform::Ref<GameEventListener>>& Listeners() const { return _listeners.Entries(); }

private:
    ChannelListeners<GameEventListener> _listeners;
};

}  // namespace VuvodFramework::Events
