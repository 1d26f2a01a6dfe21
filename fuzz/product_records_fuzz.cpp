// The stored product records (a recipe's, a character's, a store slot's and an inventory item's): any text
// round-trips or is refused; stored into the game's own variables it initialises the recipe and the manager
// with levels within their levels, and the upgrade getters answer.
#include <algorithm>

#include "core/inventory/InventoryItemStoredData.h"
#include "core/save/SaveManager.h"
#include "economy/characters/CharacterData.h"
#include "economy/recipes/RecipeData.h"
#include "economy/stores/NStoreItemBase.h"
#include "economy/zones/ZoneData.h"
#include "fuzz/FuzzSupport.h"
#include "platform/engine/Resources.h"

using namespace Fennmoor::Nookhaven;
using Brackenfold::VuvodFramework::NStoreItemSerializable;
using Brackenfold::VuvodFramework::SaveManager;
using Brackenfold::VuvodFramework::Inventory::InventoryItemStoredData;

namespace {
void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// The getters a screen asks of a product's upgrade; the level must be one of the curve's.
void AskUpgrade(Data::UpgradeData& upgrade) {
    const int keys = upgrade.Progression().length();
    Check(upgrade.CurrentLevel() >= 0 && upgrade.CurrentLevel() <= std::max(keys - 1, 0));
    (void)upgrade.GetCurrentLevelTarget();
    (void)upgrade.GetNextLevelTarget();
    (void)upgrade.GetCurrentLevelData();
    (void)upgrade.GetNextLevelData();
    (void)upgrade.HasUpgradeAvailable();
    upgrade.Upgrade();
    (void)upgrade.GetNextLevelData();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::string text(fuzz::Text(data, size));

    if (auto recipe = RecipeData::FromJson(text)) Check(RecipeData::FromJson(RecipeData::ToJson(*recipe)).has_value());
    if (auto character = CharacterData::CharacterSaveData::FromJson(text))
        Check(CharacterData::CharacterSaveData::FromJson(character->ToJson()).has_value());
    if (auto slot = NStoreItemSerializable::FromJson(text)) Check(NStoreItemSerializable::FromJson(slot->ToJson()).has_value());
    std::string error;
    if (auto item = InventoryItemStoredData::StoredValues::FromJson(text, error))
        Check(InventoryItemStoredData::StoredValues::FromJson(item->ToJson(), error).has_value());

    SaveManager::Initialize();
    auto* zone = platform::Resources::Load<ZoneData>("Products/Zones/Zone00");
    auto* soup = platform::Resources::Load<RecipeData>("Products/Recipes/FishSoup");
    auto* manager = platform::Resources::Load<CharacterData>("Products/Characters/Managers/Beatrix");
    Check(zone && soup && manager);
    SaveManager::SetPersistentVariable(soup->UnlockData().Guid(), text);
    SaveManager::SetPersistentVariable(manager->UnlockData().Guid(), text);
    // The last input's upgrade left its level past the top; a record that does not read keeps the level.
    soup->UpgradeData().SetCurrentLevel(0);
    manager->UpgradeData().SetCurrentLevel(0);
    soup->Initialize(zone);
    manager->Initialize();
    AskUpgrade(soup->UpgradeData());
    AskUpgrade(manager->UpgradeData());
    return 0;
}
