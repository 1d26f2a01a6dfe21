#pragma once
#include "platform/system/Event.h"

namespace Fennmoor::Nookhaven {

// What a zone asks of the minigames it lists: whether one is ready with its notification on, and the two
// moments it tells them about (the zone selected, the zone unlocked). MiniGameData implements it.
class IZoneMinigame {
public:
    virtual ~IZoneMinigame() = default;
    // Raised when the minigame's availability changes.
    virtual platform::Event<>& AvailabilityChangedEvent() = 0;
    virtual bool IsReady() const = 0;
    virtual bool ShouldShowNotification() const = 0;
    virtual void OnZoneSelected() = 0;
    virtual void OnEnabled() = 0;
};

}  // namespace Fennmoor::Nookhaven
