/*
 * Turns one task's content into what the guide and its views ask for: claim state, price, reward,
 * description and picture. Read fills the fields, and the other methods work out their answers
 * from them on request, mostly by switching on the task type to pick the one product that matters.
 * The claim is not stored in the task but in its inventory item. Wrong content, such as a bad skin
 * index or an unknown item name, yields null and is logged once per task.
 */
#include "progression/guide/TaskData.h"

#include "core/inventory/InventoryDatabase.h"
#include "core/inventory/InventoryItemData.h"
#include "economy/characters/CharacterData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/furniture/FurnitureData.h"
#include "economy/furniture/FurnitureSkinData.h"
#include "economy/recipes/RecipeData.h"
#include "economy/zones/ZoneData.h"
#include "platform/engine/AssetReader.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "shell/localization/Localization.h"
#include "shell/view/Extensions.h"

namespace Fennmoor::Nookhaven::Guide {

NH_REGISTER_ASSET(TaskData);

namespace {
// The tips counter whose rate prices the dynamic rewards of the statistic tasks.
constexpr const char* kReceptionCounter = "ReceptionCounter";
}  // namespace

// The index is checked against the skins at the time of the call. With 3 skins, 0 to 2 are valid,
// while -1 and 3 give null. The flag is mutable so that this const getter, which price, unlock and
// picture lookups all go through, logs a bad index only once.
FurnitureSkinData* TaskData::RequiredSkin() const {
    FurnitureData* furniture = _requiredFurniture.Get();
    if (!furniture) return nullptr;
    const auto& skins = furniture->Skins();
    if (_requiredSkin >= 0 && static_cast<size_t>(_requiredSkin) < skins.size()) return skins[_requiredSkin];
    if (!std::exchange(_skinReported, true))
        platform::Log::Error("[TaskData] The task \"" + Name() + "\" names skin " + std::to_string(_requiredSkin) + " of \"" + furniture->Name() +
                             "\", which has " + std::to_string(skins.size()) + "; it is never owned.");
    return nullptr;
}

Brackenfold::VuvodFramework::Inventory::InventoryItemData* TaskData::InventoryItem() const {
    // Only a found item is kept. After a miss the database is asked again on the next call, so an
    // item that appears later is still picked up; the flag silences just the repeated log.
    if (!_item) _item = Brackenfold::VuvodFramework::Inventory::InventoryDatabase::GetItemByName(_inventoryItem);
    if (!_item && !std::exchange(_itemReported, true))
        platform::Log::Error("[TaskData] The task \"" + Name() + "\" names no inventory item \"" + _inventoryItem + "\"; it stays unclaimed.");
    return _item.Get();
}

bool TaskData::IsClaimed() const {
    auto* item = InventoryItem();
    return item && item->IsUnlocked();
}

// The amount is set, not added to, so claiming twice still leaves 1.
void TaskData::Claim() {
    if (auto* item = InventoryItem())
        item->SetAmount(1);
    else
        platform::Log::Error("[TaskData] The task \"" + Name() + "\" has no inventory item; its claim is not kept.");
}

// The pointer leads into the product's own record, so the caller must not delete it. RecruitStaff
// shares the manager's record here, and null for it is a normal answer that the guide's currency
// choice handles.
Data::PurchaseData* TaskData::RequiredPurchase() const {
    switch (_taskType) {
        case TaskType::BuyFurniture:
            if (auto* skin = RequiredSkin()) return &skin->PurchaseData();
            return nullptr;
        case TaskType::HireManager:
        case TaskType::RecruitStaff:
            return _requiredManager ? &_requiredManager->PurchaseData() : nullptr;
        case TaskType::BuyRecipe:
            return _requiredRecipe ? &_requiredRecipe->PurchaseData() : nullptr;
        case TaskType::BuyZone:
            return _requiredZone ? &_requiredZone->PurchaseData() : nullptr;
        default:
            return nullptr;
    }
}

double TaskData::RewardAmount() const {
    if (!_isDynamicReward) return _rewardAmount;
    const int type = static_cast<int>(_taskType);
    // The range relies on the numeric order of TaskType, so renumbering its members would change
    // how rewards are priced. Inside it the amount is a factor on the price: 0.5 with a price of
    // 200 pays 100, and a missing product pays 0. Dynamic tasks with other numbers go on to the
    // tips rate.
    if (type >= 4 && type <= 7) {
        auto* purchase = RequiredPurchase();
        return purchase ? purchase->Price() * _rewardAmount : 0;
    }
    // The to-do tasks read the reception's rate unrounded.
    return _rewardAmount * EconomyManager::TipsPerMinuteOf(kReceptionCounter);
}

std::string TaskData::GetTaskDescription() const {
    std::string argument;
    // Generic because the product types differ. A missing product gives an empty argument, so the
    // text is still formatted, with a gap where the name belongs.
    auto nameOf = [](auto* product) { return product ? Lexmere::Localization::Get(product->NameData().Name()) : std::string(); };
    switch (_taskType) {
        case TaskType::CollectGoldDrops: argument = ::Extensions::DisplayNumber(_requiredAmount); break;
        case TaskType::InviteGuests:
        case TaskType::TakeOrders:
        case TaskType::WatchAds: argument = platform::ToString(_requiredAmount); break;
        case TaskType::BuyFurniture: argument = nameOf(_requiredFurniture.Get()); break;
        case TaskType::HireManager:
        case TaskType::RecruitStaff: argument = nameOf(_requiredManager.Get()); break;
        case TaskType::BuyRecipe: argument = nameOf(_requiredRecipe.Get()); break;
        case TaskType::BuyZone: argument = nameOf(_requiredZone.Get()); break;
    }
    return Lexmere::Localization::GetFormat(_taskDescription, {platform::FormatArg(argument)});
}

Data::DrawableData* TaskData::DrawableData() {
    // This check comes first, so a hidden picture stays hidden even when the task overrides it.
    if (!_showDrawable) return nullptr;
    if (_overrideDrawable) return &_taskDrawable;
    switch (_taskType) {
        case TaskType::BuyFurniture:
            if (auto* skin = RequiredSkin()) return skin->DrawableData();
            return nullptr;
        case TaskType::HireManager:
        case TaskType::RecruitStaff: return _requiredManager ? _requiredManager->DrawableData() : nullptr;
        case TaskType::BuyRecipe: return _requiredRecipe ? _requiredRecipe->DrawableData() : nullptr;
        case TaskType::BuyZone: return _requiredZone ? _requiredZone->DrawableData() : nullptr;
        default: return nullptr;
    }
}

void TaskData::SetDrawableData(const Data::DrawableData&) {
    platform::Log::Error("[TaskData] A task's picture cannot be set; it comes from its content.");
}

void TaskData::Read(const platform::AssetReader& r) {
    r.Read("_inventoryItem", _inventoryItem);
    platform::ReadSprite(r, "ProgressBarSprite", _progressBarSprite);
    r.Read("ShowDrawable", _showDrawable);
    r.Read("OverrideDrawable", _overrideDrawable);
    // Read whether or not the override is on; DrawableData decides if it is used.
    r.ReadRecord("_taskDrawable", [this](const platform::AssetReader& d) { _taskDrawable.Read(d); });
    r.Read("_taskTitle", _taskTitle);
    r.Read("_taskDescription", _taskDescription);
    r.Read("_rewardType", _rewardType);
    r.Read("_isDynamicReward", _isDynamicReward);
    r.Read("_rewardAmount", _rewardAmount);
    r.Read("_taskType", _taskType);
    r.Read("_requiredAmount", _requiredAmount);
    r.ReadAsset("_requiredManager", _requiredManager);
    r.ReadAsset("_requiredZone", _requiredZone);
    r.ReadAsset("_requiredRecipe", _requiredRecipe);
    r.ReadAsset("_requiredFurniture", _requiredFurniture);
    // Stored unchecked, since the range depends on the furniture's skins; RequiredSkin checks it
    // on use.
    r.Read("_requiredSkin", _requiredSkin);
}

}  // namespace Fennmoor::Nookhaven::Guide
