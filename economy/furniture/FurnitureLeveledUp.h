#pragma once

namespace Fennmoor::Nookhaven {
class FurnitureData;
}

namespace Fennmoor::Nookhaven::Events::Gameplay {

// Setting or buying a skin raised the level of a furniture slot (after start-up). Published by the slot.
// It belongs with the hotel's gameplay messages; it is declared here, beside its publisher, because the
// hotel sits above the economy.
struct FurnitureLeveledUp {
    FurnitureData* Furniture = nullptr;
    FurnitureLeveledUp() = default;
    explicit FurnitureLeveledUp(FurnitureData* furniture) : Furniture(furniture) {}
};

}  // namespace Fennmoor::Nookhaven::Events::Gameplay
