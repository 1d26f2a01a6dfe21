/*
 * Ties a component's enabled state to its registration on a GameEvent and passes each send on to
 * the scene-wired Response.
 */
#include "core/patterns/GameEventListener.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

namespace VuvodFramework::Events {

NH_REGISTER_COMPONENT(GameEventListener);
NH_STATIC_INIT([] { platform::ComponentRegistry::RegisterMethod("GameEventListener", "OnEventSend", &GameEventListener::OnEventSend); });

void GameEventListener::OnEnable() {
    if (Event) Event->RegisterListener(this);
}

void GameEventListener::OnDisable() {
    // Removes one registration only: a listener that was also registered by hand keeps the other
    // and still responds.
    if (Event) Event->UnregisterListener(this);
}

void GameEventListener::OnEventSend() { Response.Invoke(); }

void GameEventListener::Deserialize(platform::SceneReader& reader) {
    reader.ReadAsset("Event", Event);
    reader.ReadEvent("Response", Response);
}

}  // namespace VuvodFramework::Events
