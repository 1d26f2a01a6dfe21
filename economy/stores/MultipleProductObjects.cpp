/*
 * Gathers a selection of products or services into one editing record and writes edits back to all
 * of them. Init copies the first entry's values, then compares each entry against them and raises
 * a marker for each compared field that differs. The Apply methods go the other way: they store
 * one value in the record and in each selected object, then lower that field's marker. The record
 * works on the caller's objects through raw pointers, so these must outlive it.
 */
#include "economy/stores/MultipleProductObjects.h"

#include "core/inventory/InventoryData.h"
#include "core/inventory/InventoryItemData.h"

namespace Brackenfold::VuvodFramework {

namespace {

// Sets the marker and clears the shared value at the first entry that differs; a set marker stays.
template <typename T>
void Mark(bool& marker, T& shared, const T& value) {
    // Once the marker is set, later entries are not compared, so the cleared value cannot be
    // mistaken for a shared one. For flags true, false, true the second entry sets the marker and
    // leaves false, and the third changes nothing.
    if (marker || value == shared) return;
    marker = true;
    shared = T{};
}

// The result is -1 both for a product without an item and for an item without a parent inventory.
int32_t InventoryOf(ProductObject& p) {
    const Inventory::InventoryItemData* item = p.GetInventoryItem();
    const Inventory::InventoryData* inventory = item ? item->ParentInventory() : nullptr;
    return inventory ? inventory->ID() : -1;
}

}  // namespace

// Markers and hasError are only raised here, so the record should be fresh when this runs. An
// empty list makes at(0) throw std::out_of_range.
void MultipleProductObjects::Init(const std::vector<ProductObject*>& list) {
    products = list;
    ProductObject& first = *list.at(0);
    inventory = first.GetInventoryItem() ? InventoryOf(first) : -1;
    sellAmmounts = &first.sellAmmounts;
    isRenewable = first.isRenewable;
    available = first.available;
    costAmmounts = &first.costAmmounts;
    defaultCostCurrency = first.defaultCurrency;
    defaultSellCurrency = first.defaultSellCurrency;
    nameKey = first.nameKey;
    descriptionKey = first.descriptionKey;
    for (ProductObject* p : products) {
        const bool hasItem = p->GetInventoryItem() != nullptr;
        if (!hasItem) hasError = true;
        // With a first product in inventory 4, a product without an item counts as different,
        // while a selection made up only of products without items stays at -1 unmarked. The
        // shared inventory keeps the first product's value even when the marker is raised.
        if ((hasItem && InventoryOf(*p) != inventory) || (!hasItem && inventory != -1)) multiple_inventory = true;
        Mark(multiple_sellAmmount, sellAmmounts, &p->sellAmmounts);
        Mark(multiple_isRenewable, isRenewable, p->isRenewable);
        Mark(multiple_available, available, p->available);
        Mark(multiple_defaultCostCurrency, defaultCostCurrency, p->defaultCurrency);
        Mark(multiple_defaultSellCurrency, defaultSellCurrency, p->defaultSellCurrency);
        Mark(multiple_nameKey, nameKey, p->nameKey);
        Mark(multiple_descriptionKey, descriptionKey, p->descriptionKey);
    }
}

// The products change at once. The marker can be lowered because they all hold the same value
// after the loop.
void MultipleProductObjects::ApplyIsRenewableChanges(bool value) {
    isRenewable = value;
    for (ProductObject* p : products) p->isRenewable = value;
    multiple_isRenewable = false;
}

void MultipleProductObjects::ApplyAvailableChanges(bool value) {
    available = value;
    for (ProductObject* p : products) p->available = value;
    multiple_available = false;
}

// The record's defaultCostCurrency corresponds to defaultCurrency in the product.
void MultipleProductObjects::ApplyDefaultCostCurrencyChanges(bool value) {
    defaultCostCurrency = value;
    for (ProductObject* p : products) p->defaultCurrency = value;
    multiple_defaultCostCurrency = false;
}

void MultipleProductObjects::ApplyDefaultSellCurrencyChanges(bool value) {
    defaultSellCurrency = value;
    for (ProductObject* p : products) p->defaultSellCurrency = value;
    multiple_defaultSellCurrency = false;
}

void MultipleProductObjects::ApplyNameKeyChanges(const std::string& value) {
    nameKey = value;
    for (ProductObject* p : products) p->nameKey = value;
    multiple_nameKey = false;
}

void MultipleProductObjects::ApplyDescriptionKeyChanges(const std::string& value) {
    descriptionKey = value;
    for (ProductObject* p : products) p->descriptionKey = value;
    multiple_descriptionKey = false;
}

void MultipleServiceObjects::Init(const std::vector<ServiceObject*>& list) {
    services = list;
    ServiceObject& first = *list.at(0);
    available = first.available;
    // This points into the first service, so writing through it changes that service alone; no
    // marker is computed for the costs.
    costAmmounts = &first.costAmmounts;
    defaultCostCurrency = first.defaultCurrency;
    nameKey = first.nameKey;
    descriptionKey = first.descriptionKey;
    for (ServiceObject* s : services) {
        Mark(multiple_available, available, s->available);
        Mark(multiple_defaultCostCurrency, defaultCostCurrency, s->defaultCurrency);
        Mark(multiple_nameKey, nameKey, s->nameKey);
        Mark(multiple_descriptionKey, descriptionKey, s->descriptionKey);
    }
}

void MultipleServiceObjects::ApplyAvailableChanges(bool value) {
    available = value;
    for (ServiceObject* s : services) s->available = value;
    multiple_available = false;
}

void MultipleServiceObjects::ApplyDefaultCostCurrencyChanges(bool value) {
    defaultCostCurrency = value;
    for (ServiceObject* s : services) s->defaultCurrency = value;
    multiple_defaultCostCurrency = false;
}

void MultipleServiceObjects::ApplyNameKeyChanges(const std::string& value) {
    nameKey = value;
    for (ServiceObject* s : services) s->nameKey = value;
    multiple_nameKey = false;
}

void MultipleServiceObjects::ApplyDescriptionKeyChanges(const std::string& value) {
    descriptionKey = value;
    for (ServiceObject* s : services) s->descriptionKey = value;
    multiple_descriptionKey = false;
}

}  // namespace Brackenfold::VuvodFramework
