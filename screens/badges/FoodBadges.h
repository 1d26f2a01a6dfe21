#pragma once
#include <vector>

#include "screens/badges/BadgeNotifier.h"

namespace Fennmoor::Nookhaven {
class RecipeData;
namespace Data {
class UnlockData;
class UpgradeData;
}  // namespace Data
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::View {

// The food button's dot: in an unlocked zone a recipe can be bought or upgraded with the money at hand.
// It follows every zone's recipes from its first frame until it is destroyed.
//
// Scene data: {"type": "FoodNotificationListener"}.
class FoodNotificationListener : public BadgeNotifier {
public:
    void Start() override;
    void Evaluate();

private:
    void OnAvailabilityChanged(Data::UnlockData& unlock);
    void OnUpgradeChanged(Data::UpgradeData& upgrade);
    bool _initialized = false;
    // The zones with a food catalog and their recipes, in order, taken at the set-up.
    struct ZoneRecipes {
        platform::Ref<ZoneData> zone;
        std::vector<platform::Ref<RecipeData>> recipes;
    };
    std::vector<ZoneRecipes> _zones;
};

// The dot of one zone's tab in the food catalog: the zone is unlocked and one of its recipes can be bought
// or upgraded.
//
// Scene data: {"type": "FoodTabNotifier", "_showWhenSelected": false}.
class FoodTabNotifier : public TabBadgeNotifier {
public:
    void Initialize(CatalogTabHeader* tab, int tabIndex) override;
    void Evaluate();

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override { CatalogTabNotifier::Deserialize(reader); }

private:
    void Subscribe();
    void OnUpgradeChanged(Data::UpgradeData& upgrade);

    bool _subscribed = false;
    std::vector<platform::Ref<RecipeData>> _foodList;
    platform::Ref<ZoneData> _zone;
};

namespace BadgeRules {
// A recipe turned available in an unlocked zone, at a price the wallet holds (its ownership unasked).
bool RecipeTurnedAffordable(Data::UnlockData& unlock);
}  // namespace BadgeRules

}  // namespace Fennmoor::Nookhaven::View
