/*
 * Computes changed prices for a cost list and tells whether the modifier holds at a given time.
 * The two are independent: GetPrices looks at no condition, and Evaluate looks at no price. The
 * available flag plays no part in either, so callers read it separately.
 */
#include "economy/stores/NEconomyModifier.h"

#include "economy/stores/StorePrice.h"
#include "platform/engine/AssetReader.h"

namespace Brackenfold::VuvodFramework {

bool NEconomyModifier::Evaluate(platform::DateTime date) { return timeLapse.Evaluate(date) && variable.Evaluate(); }

bool NEconomyModifier::Evaluate(platform::DateTime date, const std::vector<double>& costs, std::vector<double>& price) {
    // The prices are filled in even when the result is false, so the caller must check the result
    // before using them.
    price = GetPrices(costs);
    return Evaluate(date);
}

std::vector<double> NEconomyModifier::GetPrices(const std::vector<double>& costs) const {
    std::vector<double> prices;
    prices.reserve(costs.size());
    for (double c : costs)
        prices.push_back(TruncatedPrice(costAdditive ? c + static_cast<double>(costAdditiveAmount) : c * static_cast<double>(costPriceMultiplier)));
    return prices;
}

void NEconomyModifier::Read(const platform::AssetReader& r) {
    r.Read("name", name);
    r.Read("available", available);
    r.Read("costAdditive", costAdditive);
    r.Read("costPriceMultiplier", costPriceMultiplier);
    r.Read("costAdditiveAmount", costAdditiveAmount);
    r.Read("sellAdditive", sellAdditive);
    r.Read("sellpriceMultiplier", sellpriceMultiplier);
    r.Read("sellAdditiveAmount", sellAdditiveAmount);
    r.ReadRecord("timeLapse", [this](const platform::AssetReader& sub) { timeLapse.Read(sub); });
    r.ReadRecord("variable", [this](const platform::AssetReader& sub) { variable.Read(sub); });
}

}  // namespace Brackenfold::VuvodFramework
