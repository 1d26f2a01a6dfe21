#pragma once

namespace Brackenfold::VuvodFramework::Inventory {

// Reads the stored values of every item of the catalogue. The engine runs it once per application start,
// after the first scene has loaded.
struct InventoryItemStoredDataInitializator {
    static void Initialize();
};

}  // namespace Brackenfold::VuvodFramework::Inventory
