/*
 * Pays out a coin: a tap reaches CollectDrop through DropsManager, which collects nearby coins
 * with it, while a theft goes through the same manager with batch and payout turned off.
 */
#include "hotel/drops/DroppedCurrency.h"

#include "economy/currencies/EconomyManager.h"
#include "economy/rewards/ProgressionServices.h"
#include "hotel/drops/DropsManager.h"
#include "platform/engine/SceneReader.h"

namespace Wadewell {

using Fennmoor::Nookhaven::EconomyManager;
using Fennmoor::Nookhaven::ProgressionServices;

NH_REGISTER_COMPONENT(DroppedCurrency);

void DroppedCurrency::CollectDrop() {
    // Without a particle to fly the economy adds the amount at once, so a tapped coin is never lost.
    EconomyManager::Instance()->AddCurrencyFromParticles(_amount, transform()->position(), _currencyType, true);
    // Runs once per coin, not per tap: a batch of three coins of 10 reports 10 three times here
    // and 1 three times for the drop counts.
    ProgressionServices::ReportStatistic("CollectGold", _amount);
    ProgressionServices::ReportPersistentStatistic("AchievementCollectGold", _amount);
    ProgressionServices::ReportStatistic("CollectGoldDrops", 1);
    ProgressionServices::ReportPersistentStatistic("DailyPickGold", 1);
}

void DroppedCurrency::StealDrop() {
    DropsManager::Instance()->CollectDrop(this, false, false);
    Collected.Invoke(this);
}

void DroppedCurrency::Deserialize(platform::SceneReader& reader) {
    Drop::Deserialize(reader);
    reader.Read("_amount", _amount);
    reader.Read("_currencyType", _currencyType);
}

}  // namespace Wadewell
