#pragma once
#include <vector>

#include "economy/stores/OnTrade.h"

namespace Brackenfold::VuvodFramework {

// The purchase hook of the coin pouch service: the pouch pays its coins into the soft-currency wallet
// (the service's price is taken by the store before the hook runs). Registered as "CoinPouchTrade" in
// the game's module.
class CoinPouchTrade : public OnTrade {
public:
    static constexpr double Coins = 250;

private:
    friend class OnTrade;
    static void OnBuyProduct(ProductObject&, NStoreObject*, const std::vector<double>&, const std::vector<NCurrency>&) {}
    static void OnBuyService(ServiceObject& service, NStoreObject* store, const std::vector<double>& costs, const std::vector<NCurrency>& currencies);
};

}  // namespace Brackenfold::VuvodFramework
