#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Event.h"

namespace Fennmoor::Nookhaven {

class ZoneData;

// Turns a zone's unlock state into scene events: one for the state at start, one for every change.
//
// Scene data: {"type": "ZoneUnlockedListener", "_targetZone": zone asset, "ZoneUnlocked": [...],
// "ZoneLocked": [...]}.
class ZoneUnlockedListener : public platform::Behaviour {
public:
    platform::SceneEvent<> ZoneUnlocked;
    platform::SceneEvent<> ZoneLocked;

    void Deserialize(platform::SceneReader& reader) override;
    void Start() override;

private:
    void OnUnlockStateChanged();

    platform::Ref<ZoneData> _targetZone;
};

}  // namespace Fennmoor::Nookhaven
