#pragma once
#include <cstdint>

#include "core/inventory/InventoryItemData.h"
#include "platform/engine/Object.h"

namespace Brackenfold::VuvodFramework::Inventory {

// A requirement on an item's amount, kept in data; the framework attaches no evaluation to it.
struct RequiredInventoryItem {
    enum class Mode : int32_t { Default = 0, Equals = 1, GreaterThan = 2, SmallerThan = 3 };

    platform::Ref<InventoryItemData> itemData;
    Mode mode = Mode::Default;
    int32_t quantity = 1;

    RequiredInventoryItem() = default;
    explicit RequiredInventoryItem(InventoryItemData* item) : itemData(item) {}

    InventoryItemData* ItemData() const { return itemData.Get(); }
    Mode ModeType() const { return mode; }
    int32_t Quantity() const { return quantity; }
};

}  // namespace Brackenfold::VuvodFramework::Inventory
