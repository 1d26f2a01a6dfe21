#pragma once
#include <cstdint>
#include <functional>

#include "economy/products/CurrencyType.h"

namespace Fennmoor::Nookhaven {

class IPurchaseable;
class CharacterData;
class RecipeData;
namespace View {
class CounterAmountView;
}

// The advertising bridge's placements and categories, defined with the bridge.
namespace AdsControllerBridge {
enum class AdType : int32_t;
enum class AdCategory : int32_t;
}  // namespace AdsControllerBridge

// The economy's messages on the event bus (plain structs, keyed by their type). Fields are set once by
// the publisher.

// A payment was refused for want of funds; the mini shop offers the missing amount.
struct PurchaseFailed {
    Nookhaven::CurrencyType CurrencyType = Nookhaven::CurrencyType::None;
    double Amount = 0;  // the unpaid price
};

// The tips of a counter were tapped.
struct TipsClicked {
    View::CounterAmountView* Counter = nullptr;
};

// The purchase buttons found the funds sufficient: the listeners open the matching confirmation, whose
// own purchase button then spends.
struct ConfirmFurniturePurchase {
    IPurchaseable* Skin = nullptr;
};
struct ConfirmWorkerPurchase {
    CharacterData* Worker = nullptr;
};
struct ConfirmWorkerUpgrage {
    CharacterData* Worker = nullptr;
};
struct ConfirmFoodServicePurchase {
    RecipeData* Recipe = nullptr;
};
struct ConfirmFoodServiceUpgrade {
    RecipeData* Recipe = nullptr;
};
struct ConfirmGuestPurchaseRequested {
    CharacterData* Guest = nullptr;
};

// A reward paid ad tickets.
struct AdTicketRewardTriggered {};

// An ad button was tapped while the player holds an ad ticket: a ticket may stand in for the ad.
struct AdTicketRequested {
    std::function<void()> ConfirmationClosedCallback;
    std::function<void()> PreAdStartedCallback;
    std::function<void(bool)> AdCompletedCallback;
    AdsControllerBridge::AdType AdType{};
    AdsControllerBridge::AdCategory AdCategory{};
};

}  // namespace Fennmoor::Nookhaven
