/*
 * Relays a zone's unlock state to events wired in the scene. Start subscribes to the state's
 * change event and then calls the same handler once itself, so the first report and the later ones
 * take one path.
 */
#include "hotel/zones/ZoneUnlockedListener.h"

#include "economy/zones/ZoneData.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_COMPONENT(ZoneUnlockedListener);

void ZoneUnlockedListener::Deserialize(platform::SceneReader& reader) {
    reader.ReadAsset("_targetZone", _targetZone);
    reader.ReadEvent("ZoneUnlocked", ZoneUnlocked);
    reader.ReadEvent("ZoneLocked", ZoneLocked);
}

void ZoneUnlockedListener::Start() {
    if (!_targetZone) {
        platform::Log::Error("[ZoneUnlockedListener] " + Name() + " has no target zone.");
        return;
    }
    Listen(_targetZone->UnlockData().UnlockStateChanged, [this](Data::UnlockData&) { OnUnlockStateChanged(); });
    OnUnlockStateChanged();
}

void ZoneUnlockedListener::OnUnlockStateChanged() {
    // The state is read anew here; the change event's argument is dropped.
    if (_targetZone && _targetZone->UnlockData().IsUnlocked()) ZoneUnlocked.Invoke();
    else ZoneLocked.Invoke();
}

}  // namespace Fennmoor::Nookhaven
