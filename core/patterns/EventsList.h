#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneEvent.h"

namespace VuvodFramework::Events {

// Fires one of several scene-wired events by index. Scene data:
// {"type": "EventsList", "events": [{"calls": [calls]}, ...]}.
class EventsList : public platform::Behaviour {
public:
    std::vector<platform::SceneEvent<>> events;

    // Raises events[index]; any index outside the list does nothing.
    void InvokeEvent(int index);
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace VuvodFramework::Events
