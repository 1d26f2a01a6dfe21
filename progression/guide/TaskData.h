#pragma once
#include <string>
#include <vector>

#include "economy/products/CurrencyType.h"
#include "economy/products/ProductFacets.h"
#include "economy/products/ProductRecords.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Object.h"
#include "screens/progression/ITodoGuide.h"

namespace Brackenfold::VuvodFramework::Inventory {
class InventoryItemData;
}

namespace Fennmoor::Nookhaven::Guide {

using View::TaskType;

// One task of the to-do guide: what to do (a count of a session statistic, or a product to buy), its
// reward, and the inventory item that records its claim (claimed while the item is unlocked).
//
// Content: {"type": "TaskData", "_inventoryItem": the item's name in the inventory database, "ProgressBarSprite": sprite path,
// "ShowDrawable": true, "OverrideDrawable": false, "_taskDrawable": {drawable record}, "_taskTitle",
// "_taskDescription" (localization keys), "_rewardType", "_isDynamicReward", "_rewardAmount", "_taskType",
// "_requiredAmount", "_requiredManager", "_requiredZone", "_requiredRecipe", "_requiredFurniture" (asset
// paths), "_requiredSkin": index into the furniture's runtime skins}.
class TaskData : public platform::Asset, public View::ITodoTask, public IDrawable {
public:
    // The item named `_inventoryItem` in the inventory database; null (logged once) when there is none.
    Brackenfold::VuvodFramework::Inventory::InventoryItemData* InventoryItem() const;
    const std::string& TaskTitle() const override { return _taskTitle; }
    const std::string& TaskDescription() const { return _taskDescription; }
    CurrencyType RewardType() const { return _rewardType; }
    TaskType TaskRequired() const override { return _taskType; }
    double RequiredAmount() const { return _requiredAmount; }
    CharacterData* RequiredManager() const override { return _requiredManager.Get(); }
    ZoneData* RequiredZone() const override { return _requiredZone.Get(); }
    RecipeData* RequiredRecipe() const override { return _requiredRecipe.Get(); }
    FurnitureData* RequiredFurniture() const override { return _requiredFurniture.Get(); }
    // The furniture's runtime skin at the task's index; null (logged once) outside its skins.
    FurnitureSkinData* RequiredSkin() const override;
    platform::Sprite* ProgressBarSprite() const override { return _progressBarSprite.Get(); }
    bool ShowDrawable() const override { return _showDrawable; }
    std::string TaskName() const override { return Name(); }

    bool RequiresFixedAmount() const { return static_cast<int>(_taskType) < 4; }
    bool RequiresManager() const { return _taskType == TaskType::HireManager || _taskType == TaskType::RecruitStaff; }
    bool RequiresZone() const { return _taskType == TaskType::BuyZone; }
    bool RequiresRecipe() const { return _taskType == TaskType::BuyRecipe; }
    bool RequiresFurniture() const { return _taskType == TaskType::BuyFurniture; }

    bool IsClaimed() const;
    // Records the claim (the item's amount becomes 1).
    void Claim();
    // The price record of the required skin, manager (also for RecruitStaff), recipe or zone; null for
    // the statistic kinds or a missing item.
    Data::PurchaseData* RequiredPurchase() const;
    // Not dynamic: the amount; dynamic: the required item's price times it (buying kinds) or minutes of
    // the reception's tips income (the others).
    double RewardAmount() const override;
    // The localized description with its one argument.
    std::string GetTaskDescription() const override;

    // ---- the picture ----
    IDrawable* Drawable() override { return this; }
    platform::Event<const Data::DrawableData*>& DrawableChanged() override { return _drawableChanged; }
    // None without ShowDrawable; the task's own with OverrideDrawable; else the required item's.
    Data::DrawableData* DrawableData() override;
    Data::DrawableData* GetDrawable() { return DrawableData(); }
    // Not supported: a task's picture comes from its content (logged).
    void SetDrawableData(const Data::DrawableData& value) override;

    void Read(const platform::AssetReader& reader) override;

private:
    std::string _inventoryItem;
    mutable platform::Ref<Brackenfold::VuvodFramework::Inventory::InventoryItemData> _item;
    mutable bool _itemReported = false;
    platform::Ref<platform::Sprite> _progressBarSprite;
    bool _showDrawable = true;
    bool _overrideDrawable = false;
    Data::DrawableData _taskDrawable;
    std::string _taskTitle;
    std::string _taskDescription;
    CurrencyType _rewardType = CurrencyType::SoftCurrency;
    bool _isDynamicReward = false;
    double _rewardAmount = 0;
    TaskType _taskType = TaskType::InviteGuests;
    double _requiredAmount = 0;
    platform::Ref<CharacterData> _requiredManager;
    platform::Ref<ZoneData> _requiredZone;
    platform::Ref<RecipeData> _requiredRecipe;
    platform::Ref<FurnitureData> _requiredFurniture;
    int _requiredSkin = 0;
    mutable bool _skinReported = false;
    platform::Event<const Data::DrawableData*> _drawableChanged;
};

}  // namespace Fennmoor::Nookhaven::Guide
