#pragma once
#include "core/patterns/GameEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneEvent.h"

namespace VuvodFramework::Events {

// Listens to a GameEvent while enabled and raises Response when it is sent. Scene data:
// {"type": "GameEventListener", "Event": "<resource path>", "Response": [calls]}.
class GameEventListener : public platform::Behaviour {
public:
    platform::Ref<GameEvent> Event;     // may be empty: then the listener does nothing
    platform::SceneEvent<> Response;

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnEventSend();
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace VuvodFramework::Events
