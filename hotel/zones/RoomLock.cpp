/*
 * Turns a tap on a room's lock into a request on the event bus: the scene calls OnLockClicked by
 * its registered name, and the method publishes the furniture of the source that Deserialize
 * linked, leaving it to the listeners to open a screen.
 */
#include "hotel/zones/RoomLock.h"

#include "core/patterns/EventBus.h"
#include "hotel/events/ViewEvents.h"
#include "hotel/places/FurnitureSource.h"
#include "platform/engine/SceneReader.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "platform/ui/EventSystem.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(RoomLock);

namespace {
void RegisterRoomLockMethods() { platform::ComponentRegistry::RegisterMethod("RoomLock", "OnLockClicked", &RoomLock::OnLockClicked); }
NH_STATIC_INIT(RegisterRoomLockMethods);
}  // namespace

void RoomLock::OnLockClicked() {
    if (!_source) {
        platform::Log::Error("[RoomLock] " + Name() + " names no furniture source.");
        return;
    }
    Patterns::EventBus::EventBus::Instance().PublishEvent(this, Events::View::OpenFurnitureRequested(_source->FurnitureData(), nullptr));
}

bool RoomLock::IsTouchOverSceneObject() const {
    auto* events = platform::EventSystem::current();
    if (!events) return false;
    // Each finger is tested under its own id, and one over the UI is enough; without touches the
    // answer is false.
    for (const platform::Touch& touch : platform::Input::touches())
        if (events->IsPointerOverUI(touch.fingerId)) return true;
    return false;
}

void RoomLock::Deserialize(platform::SceneReader& reader) { reader.ReadRef("_source", _source); }

}  // namespace Fennmoor::Nookhaven
