#pragma once
#include "economy/products/CurrencyType.h"
#include "hotel/drops/Drop.h"

namespace Wadewell {

// A guest's payment on the ground: a tap adds it to the wallet with a flying particle and the amount
// shown, and reports the gold statistics.
//
// Template data: {"type": "DroppedCurrency", "_amount": 10, "_currencyType": 0}.
class DroppedCurrency : public Drop {
public:
    double Amount() const { return _amount; }
    Fennmoor::Nookhaven::CurrencyType CurrencyType() const { return _currencyType; }
    void SetPayment(double amount, Fennmoor::Nookhaven::CurrencyType currencyType) {
        _amount = amount;
        _currencyType = currencyType;
    }

    // Adds Amount of CurrencyType through the economy's particles (shown where the drop lies), then
    // reports "CollectGold" and "AchievementCollectGold" by the amount, "CollectGoldDrops" and
    // "DailyPickGold" by 1.
    void CollectDrop() override;
    // Takes the drop away alone, paying nothing, then raises Collected.
    void StealDrop();

    void Deserialize(platform::SceneReader& reader) override;

private:
    double _amount = 0;
    Fennmoor::Nookhaven::CurrencyType _currencyType = Fennmoor::Nookhaven::CurrencyType::SoftCurrency;
};

}  // namespace Wadewell
