#pragma once

namespace Fennmoor::Nookhaven {
class ZoneData;
}

namespace Fennmoor::Nookhaven::Events::Gameplay {

// A zone was unlocked. Published by the zone. It belongs with the hotel's gameplay messages; it is
// declared here, beside its publisher, because the hotel sits above the economy.
struct ZoneUnlocked {
    ZoneData* Zone = nullptr;
    ZoneUnlocked() = default;
    explicit ZoneUnlocked(ZoneData* zone) : Zone(zone) {}
};

}  // namespace Fennmoor::Nookhaven::Events::Gameplay
