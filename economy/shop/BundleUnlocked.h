#pragma once

namespace Fennmoor::Nookhaven {
class FurnitureSkinBundle;
}

namespace Fennmoor::Nookhaven::Events::Gameplay {

// A claimed shop product granted its skin bundle. Published by the product. It belongs with the hotel's
// gameplay messages; it is declared here, beside its publisher, because the hotel sits above the economy.
struct BundleUnlocked {
    FurnitureSkinBundle* Bundle = nullptr;
    BundleUnlocked() = default;
    explicit BundleUnlocked(FurnitureSkinBundle* bundle) : Bundle(bundle) {}
};

}  // namespace Fennmoor::Nookhaven::Events::Gameplay
