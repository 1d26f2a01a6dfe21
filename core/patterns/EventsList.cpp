/*
 * Registers the EventsList component, makes InvokeEvent callable by name and loads the events in
 * two passes over the scene record.
 */
#include "core/patterns/EventsList.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

namespace VuvodFramework::Events {

NH_REGISTER_COMPONENT(EventsList);
NH_STATIC_INIT([] { platform::ComponentRegistry::RegisterMethod("EventsList", "InvokeEvent", &EventsList::InvokeEvent); });

void EventsList::InvokeEvent(int index) {
    // The cast keeps the comparison signed; with two events, -1 and 2 are both rejected.
    if (index >= 0 && index < static_cast<int>(events.size())) events[index].Invoke();
}

void EventsList::Deserialize(platform::SceneReader& reader) {
    // Sized first: the bindings resolve later against the events where they were read.
    size_t count = 0;
    reader.ForEachRecord("events", [&](platform::SceneReader&) { ++count; });
    events.clear();
    events.resize(count);
    size_t i = 0;
    // This pass visits the same records as the count, so i stays below count.
    reader.ForEachRecord("events", [&](platform::SceneReader& record) { record.ReadEvent("calls", events[i++]); });
}

}  // namespace VuvodFramework::Events
