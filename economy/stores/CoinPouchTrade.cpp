/*
 * Pays a fixed 250 coins into the soft-currency wallet each time the service hook runs, whatever
 * service, costs or currencies it is given.
 */
#include "economy/stores/CoinPouchTrade.h"

#include "economy/currencies/EconomyManager.h"

namespace Brackenfold::VuvodFramework {

NH_REGISTER_TRADE_HOOK(CoinPouchTrade, OnTrade::GameAssembly);

void CoinPouchTrade::OnBuyService(ServiceObject&, NStoreObject*, const std::vector<double>&, const std::vector<NCurrency>&) {
    using Fennmoor::Nookhaven::EconomyManager;
    EconomyManager::Instance()->AddCurrency(Coins, Fennmoor::Nookhaven::CurrencyType::SoftCurrency);
}

}  // namespace Brackenfold::VuvodFramework
