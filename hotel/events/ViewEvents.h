#pragma once
#include <cstdint>
#include <string>

#include "core/patterns/EventListener.h"

namespace Fennmoor::Nookhaven {
class FurnitureData;
class FurnitureSkinData;
class CharacterData;
class RecipeData;
class IapProduct;
}  // namespace Fennmoor::Nookhaven

// Requests to open a view, on the event bus. The game screens answer them; the hotel and its catalogs,
// the guide and the screens themselves ask. A field that names an object is valid while the message is
// published: a handler that keeps it keeps a Ref.
namespace Fennmoor::Nookhaven::Events::View {
using Patterns::EventBus::IEvent;

// Opens the furniture catalog on a furniture slot and, when given, one of its skins.
struct OpenFurnitureRequested : IEvent {
    OpenFurnitureRequested(FurnitureData* furniture, FurnitureSkinData* skin) : Furniture(furniture), Skin(skin) {}
    FurnitureData* Furniture;
    FurnitureSkinData* Skin;  // null: no skin selected
};

struct OpenStatsRequested : IEvent {};

// A line of text for the centre of the screen, already localized.
struct CentralMessageRequested : IEvent {
    explicit CentralMessageRequested(std::string message) : Message(std::move(message)) {}
    std::string Message;
};

struct OpenGuideRequested : IEvent {};

struct OpenWorkersCatalogRequested : IEvent {
    explicit OpenWorkersCatalogRequested(CharacterData* selectedManager) : SelectedManager(selectedManager) {}
    CharacterData* SelectedManager;  // may be null
};

struct OpenFoodCatalogRequested : IEvent {
    explicit OpenFoodCatalogRequested(RecipeData* food) : Food(food) {}
    RecipeData* Food;  // may be null
};

// The tabs of the shop. Declared here, below the screens, so that the hotel and the catalogs can ask for
// a tab; the shop view uses these values.
enum class ShopCategory : int32_t { Bundles = 0, Boosters = 1, Goods = 2 };

struct OpenIAPShopRequested : IEvent {
    OpenIAPShopRequested(ShopCategory category, IapProduct* targetProduct) : Category(category), TargetProduct(targetProduct) {}
    ShopCategory Category;
    IapProduct* TargetProduct;
};

struct OpenDailyRewardsRequested : IEvent {};

}  // namespace Fennmoor::Nookhaven::Events::View
