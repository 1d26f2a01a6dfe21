#pragma once
#include <vector>

#include "economy/products/CurrencyType.h"
#include "platform/engine/Object.h"

namespace platform {
class AssetReader;
class Sprite;
}  // namespace platform

namespace Fennmoor::Nookhaven {

// One currency payout of a reward. A dynamic payout's amount is a number of minutes of tips income,
// capped by Limit when that is above 0 (soft currency only).
struct RewardPayout {
    Nookhaven::CurrencyType CurrencyType = Nookhaven::CurrencyType::SoftCurrency;
    double Amount = 0;
    double Limit = 0;
    bool IsDynamic = false;
    platform::Ref<platform::Sprite> IconOverride;

    RewardPayout() = default;
    RewardPayout(Nookhaven::CurrencyType currencyType, double amount, bool isDynamic = false)
        : CurrencyType(currencyType), Amount(amount), IsDynamic(isDynamic) {}
    void Read(const platform::AssetReader& reader);
};

// What a reward pays: currency payouts in list order. The unlockables a reward carries (guests, a
// manager, a skin bundle, a fish) join it with the rewards' payout.
class RewardData {
public:
    const std::vector<RewardPayout>& Payouts() const { return _payouts; }
    std::vector<RewardPayout>& Payouts() { return _payouts; }
    void Read(const platform::AssetReader& reader);

private:
    std::vector<RewardPayout> _payouts;
};

}  // namespace Fennmoor::Nookhaven
