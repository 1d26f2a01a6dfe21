/*
 * Keeps one item's state as a JSON text in a persistent variable. ReadData parses the text into a
 * separate object and replaces the loaded values only once that has succeeded. In the other
 * direction, a StoredValues setter changes its field, then reaches WriteData through the owning
 * item, and the whole object is written again. The owner pointer therefore has to be set before a
 * change can reach storage.
 */
#include "core/inventory/InventoryItemStoredData.h"

#include "core/inventory/InventoryItemData.h"
#include "core/save/SaveManager.h"
#include "platform/system/Convert.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace Brackenfold::VuvodFramework::Inventory {

// ---- StoredValues ----

void InventoryItemStoredData::StoredValues::SetAmount(int32_t value) {
    amount = value;
    Write();
}

void InventoryItemStoredData::StoredValues::SetFirstUnlockDate(std::string value) {
    firstUnlockDate = std::move(value);
    Write();
}

void InventoryItemStoredData::StoredValues::SetIsRecentlyUnlock(bool value) {
    isRecentlyUnlock = value;
    Write();
}

void InventoryItemStoredData::StoredValues::Write() {
    // The values do not know their variable, so the write goes through the item's record. That
    // record writes the values it holds itself, so changing a detached copy would not save the
    // copy. Without an owner the change stays in memory.
    if (itemData) itemData->StoredData().WriteData();
}

// An item with amount 5 and no date gives
// {"amount":5,"firstUnlockDate":"","isRecentlyUnlock":false}.
std::string InventoryItemStoredData::StoredValues::ToJson() const {
    platform::OrderedJson j;
    j["amount"] = amount;
    j["firstUnlockDate"] = firstUnlockDate;
    j["isRecentlyUnlock"] = isRecentlyUnlock;
    // A date set from outside may hold broken UTF-8; it is replaced rather than failing the write.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A member of the wrong type, null included, rejects the whole text rather than falling back to a
// default. Unknown members are ignored, and the next write drops them.
std::optional<InventoryItemStoredData::StoredValues> InventoryItemStoredData::StoredValues::FromJson(std::string_view text,
                                                                                                   std::string& error) {
    auto j = platform::TryParseJson(text, &error);
    if (!j) return std::nullopt;
    if (!j->is_object()) {
        error = "it is not a JSON object";
        return std::nullopt;
    }
    StoredValues v;
    if (auto it = j->find("amount"); it != j->end()) {
        // Taken as a double so that fractional numbers are accepted too; a double holds every
        // 32-bit integer exactly, so amounts written by ToJson lose nothing.
        if (it->is_number()) v.amount = platform::SaturatingCast<int32_t>(it->get<double>());
        else {
            error = "\"amount\" is not a number";
            return std::nullopt;
        }
    }
    if (auto it = j->find("firstUnlockDate"); it != j->end()) {
        if (!it->is_string()) {
            error = "\"firstUnlockDate\" is not a text";
            return std::nullopt;
        }
        v.firstUnlockDate = it->get<std::string>();
    }
    if (auto it = j->find("isRecentlyUnlock"); it != j->end()) {
        if (!it->is_boolean()) {
            error = "\"isRecentlyUnlock\" is not true or false";
            return std::nullopt;
        }
        v.isRecentlyUnlock = it->get<bool>();
    }
    return v;
}

// ---- InventoryItemStoredData ----

std::string InventoryItemStoredData::StoredJsonSmVariableName() const {
    // Must keep the same form as the item's GetStoredDataSMVariableName. Without an item the
    // number is 0.
    return "InventoryItemStoredData_" + std::to_string(itemData ? itemData->ID() : 0);
}

void InventoryItemStoredData::ReadData() {
    if (storedJsonSmVariableID.empty()) {
        platform::Log::Error("Inventory Item stored data json cloudn't be empty.");
        return;
    }
    const std::string text = SaveManager::GetPersistentVariable<std::string>(std::string_view(storedJsonSmVariableID), std::string());
    StoredValues read;
    // An empty text means nothing is stored yet: the defaults are used and the record still counts
    // as loaded.
    if (!text.empty()) {
        std::string error;
        auto parsed = StoredValues::FromJson(text, error);
        if (!parsed) {
            // Kept as stored, so nothing is lost: the item reads as not loaded and writes nothing.
            platform::Log::Error("[InventoryItemStoredData] The stored data of " + StoredJsonSmVariableName() + " does not read (" +
                                 error + "); it is left as it is.");
            return;
        }
        read = std::move(*parsed);
    }
    // FromJson returns values without an owner; if this were left out, later setters would not
    // write.
    read.Initialize(itemData);
    values = std::move(read);
    hadReadedInRuntime = true;
}

void InventoryItemStoredData::WriteData() {
    // After a failed first read there are no values, so the unreadable text is not overwritten
    // with defaults.
    if (!values) return;
    SaveManager::SetPersistentVariable(std::string_view(storedJsonSmVariableID), values->ToJson());
}

}  // namespace Brackenfold::VuvodFramework::Inventory
