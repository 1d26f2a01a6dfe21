#pragma once

namespace Fennmoor::Nookhaven {

class MiniGameData;

// What a minigame needs of the zone that holds it, beside its unlock state: to be listed among the
// zone's minigames. ZoneData implements it; tests give a small zone of their own.
class IMiniGameZone {
public:
    virtual ~IMiniGameZone() = default;
    virtual void AddMinigame(MiniGameData* minigame) = 0;
};

}  // namespace Fennmoor::Nookhaven
