/*
 * Gives one interface over two kinds of balance, with variableSelected choosing between a saved
 * variable and an inventory item. The guid text is parsed on demand, and Variable or Item looks
 * the target up again on each call, so no pointer to it is kept. Reads go straight to the save or
 * the item. Writes split three ways: wallets go through the economy manager, other variables
 * through SaveManager, and items through SetItemAmount, which limits the range.
 */
#include "economy/stores/NCurrency.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "core/inventory/InventoryDatabase.h"
#include "core/save/SaveManager.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/stores/StorePrice.h"
#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"

namespace Brackenfold::VuvodFramework {
using Fennmoor::Nookhaven::CurrencyType;
using Fennmoor::Nookhaven::EconomyManager;
using Inventory::InventoryDatabase;
using Inventory::InventoryItemData;

namespace {

constexpr const char* kNone = "<none>";

// The economy manager's wallet that this variable is, while a manager is alive.
std::optional<CurrencyType> WalletOf(const VariableBase* variable) {
    if (!variable || !EconomyManager::IsInstanceAvailable()) return std::nullopt;
    EconomyManager* economy = EconomyManager::Instance();
    const std::pair<CurrencyType, const std::string*> wallets[] = {{CurrencyType::SoftCurrency, &economy->_softCurrencyVar},
                                                                   {CurrencyType::HardCurrency, &economy->_hardCurrencyVar},
                                                                   {CurrencyType::AdTicket, &economy->_adTicketVar}};
    // The match is by identity: each wallet address is resolved to its variable object and
    // compared with the given pointer. An address that resolves to null cannot match, because a
    // null argument has already returned.
    for (const auto& [type, address] : wallets)
        if (SaveManager::GetPersistentVariableBase(*address) == variable) return type;
    return std::nullopt;
}

}  // namespace

NCurrency::NCurrency(const VariableBase* variable) {
    if (!variable) return;
    variableSelected = true;
    guid = variable->StringIdVariable();
}

// variableSelected keeps its default of false, which is what makes this an item currency. A null
// item leaves the guid text empty.
NCurrency::NCurrency(const InventoryItemData* item) {
    if (item) guid = item->UniqueID();
}

platform::Guid NCurrency::GetGuid() const {
    // The cached value wins over the text, so guid has to be final before the first call. A text
    // that fails to parse is not cached, and each further call tries and logs it again.
    if (Nguid) return *Nguid;
    if (auto parsed = platform::Guid::TryParse(guid)) return *(Nguid = parsed);
    platform::Log::Info("\"" + guid + "\" isn't a GUID");
    return platform::Guid::Empty();
}

VariableBase* NCurrency::Variable() const {
    if (!variableSelected) return nullptr;
    const platform::Guid id = GetGuid();
    // An empty GUID means no target, so the lookup is skipped.
    return id.IsEmpty() ? nullptr : SaveManager::GetPersistentVariableBase(id);
}

InventoryItemData* NCurrency::Item() const {
    if (variableSelected) return nullptr;
    const platform::Guid id = GetGuid();
    return id.IsEmpty() ? nullptr : InventoryDatabase::GetItemByUniqueID(id);
}

std::string NCurrency::GetName() const {
    if (variableSelected) {
        const VariableBase* v = Variable();
        return v ? v->NameVariable() : kNone;
    }
    const InventoryItemData* item = Item();
    return item ? item->DataName() : kNone;
}

std::string NCurrency::GetFullName() const {
    if (variableSelected) {
        const VariableBase* v = Variable();
        return v ? v->NameCollection() + ":" + v->NameVariable() : kNone;
    }
    const InventoryItemData* item = Item();
    if (!item) return kNone;
    const auto* inventory = item->ParentInventory();
    // An item without a parent inventory gives a name that starts with the slash, such as "/Gem".
    return (inventory ? inventory->DataName() : std::string()) + "/" + item->DataName();
}

double NCurrency::GetValue() const {
    if (variableSelected) return SaveManager::GetPersistentVariable<double>(GetGuid(), 0.0);
    InventoryItemData* item = Item();
    return item ? item->GetAmount() : 0;
}

void NCurrency::SetValue(double value) const {
    if (variableSelected) {
        VariableBase* v = Variable();
        if (auto wallet = WalletOf(v)) {
            EconomyManager* economy = EconomyManager::Instance();
            // The manager takes a change, not a total, so the present balance is subtracted: with
            // 100 held, setting 130 adds 30 and setting 70 adds -30.
            economy->AddCurrency(value - SaveManager::GetPersistentVariable<double>(GetGuid(), 0.0), *wallet);
            return;
        }
        // A variable that cannot be found is no wallet either, so it also ends up here and is
        // written by its GUID.
        SaveManager::SetPersistentVariable<double>(GetGuid(), value);
        return;
    }
    auto whole = TruncatePrice(value);
    if (!whole) {
        platform::Log::Error("[NCurrency] The amount for \"" + guid + "\" is not a number; nothing is written.");
        return;
    }
    SetItemAmount(*whole);
}

void NCurrency::AddValue(double value) const {
    if (variableSelected) {
        // Going through SetValue keeps the wallet routing in one place.
        SetValue(GetValue() + value);
        return;
    }
    // The argument is truncated before the addition: with 5 owned, adding 2.9 gives 7 and adding
    // -2.9 gives 3.
    auto whole = TruncatePrice(value);
    if (!whole) {
        platform::Log::Error("[NCurrency] The amount for \"" + guid + "\" is not a number; nothing is written.");
        return;
    }
    InventoryItemData* item = Item();
    // The sum is formed in 64 bits so that it can pass the 32-bit limit and be clamped afterwards:
    // 2147483647 plus 1 is stored as 2147483647 instead of wrapping to a negative amount.
    SetItemAmount(static_cast<int64_t>(item ? item->GetAmount() : 0) + *whole);
}

void NCurrency::SetItemAmount(int64_t amount) const {
    InventoryItemData* item = Item();
    if (!item) {
        platform::Log::Error("[NCurrency] The inventory item \"" + guid + "\" does not exist; its balance is not written.");
        return;
    }
    item->SetAmount(static_cast<int32_t>(std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

int32_t NCurrency::GetHashCode() const {
    const auto h = static_cast<uint32_t>(std::hash<std::string>{}(guid));
    const uint32_t b = variableSelected ? 1u : 0u;
    // Unsigned arithmetic makes the multiplication wrap in a defined way. For the same guid text,
    // the two kinds of currency get codes that differ by one. The code rests on std::hash, whose
    // results may differ between library implementations, so it is not fit for saving.
    return static_cast<int32_t>(h * static_cast<uint32_t>(-1521134295) + b - 1010938059u);
}

bool NCurrency::Equals(const NCurrency* other) const {
    // Equal pairs have equal codes, so the hash test never rejects a match, and the field
    // comparisons settle collisions. The guid is compared as text, so two spellings of one GUID
    // are unequal.
    return other && GetHashCode() == other->GetHashCode() && variableSelected == other->variableSelected && guid == other->guid;
}

namespace {
template <typename Match>
int FindLast(const std::vector<NCurrency>& list, Match match) {
    // The signed index lets the loop end below zero; for an empty list it starts at -1 and the
    // body never runs.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
        if (match(list[static_cast<size_t>(i)])) return i;
    return -1;
}
}  // namespace

int FindLastCurrency(const std::vector<NCurrency>& list, const NCurrency* currency) {
    // Addresses are compared, so an equal copy of a listed currency is not found.
    return FindLast(list, [currency](const NCurrency& c) { return &c == currency; });
}

int FindLastCurrency(const std::vector<NCurrency>& list, const InventoryItemData* item) {
    if (!item) return -1;
    return FindLast(list, [item](const NCurrency& c) { return c.isInventoryItem() && c.guid == item->UniqueID(); });
}

int FindLastCurrency(const std::vector<NCurrency>& list, const VariableBase* variable) {
    if (!variable) return -1;
    // The kind is tested first, so item entries are not parsed. The GUIDs are compared in parsed
    // form here, while the item search compares text.
    return FindLast(list, [variable](const NCurrency& c) { return c.isVariable() && c.GetGuid() == variable->IdVariable(); });
}

void NCurrency::Read(const platform::AssetReader& r) {
    r.Read("variableSelected", variableSelected);
    r.Read("guid", guid);
}

}  // namespace Brackenfold::VuvodFramework
