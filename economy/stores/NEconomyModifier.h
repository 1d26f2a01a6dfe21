#pragma once
#include <string>
#include <vector>

#include "economy/stores/NTimeModifier.h"
#include "economy/stores/NVarModifier.h"

namespace Brackenfold::VuvodFramework {

// A price and availability change of the store model that holds while its time condition and its
// variable condition both hold. Prices change by an amount or by a factor and are cut to whole numbers
// (TruncatePrice). The sale settings are carried for content; nothing applies them.
// Content: {"name": "", "available": true, "costAdditive": false, "costPriceMultiplier": 1,
// "costAdditiveAmount": 0, "sellAdditive": false, "sellpriceMultiplier": 1, "sellAdditiveAmount": 0,
// "timeLapse": {time condition}, "variable": {variable condition}}.
class NEconomyModifier {
public:
    std::string name;
    bool available = true;
    bool costAdditive = false;
    float costPriceMultiplier = 1;
    float costAdditiveAmount = 0;
    bool sellAdditive = false;
    float sellpriceMultiplier = 1;
    float sellAdditiveAmount = 0;
    NTimeModifier timeLapse;
    NVarModifier variable;

    const std::string& Name() const { return name; }
    void SetName(std::string v) { name = std::move(v); }
    bool Available() const { return available; }
    void SetAvailable(bool v) { available = v; }
    bool CostAdditive() const { return costAdditive; }
    void SetCostAdditive(bool v) { costAdditive = v; }
    float CostAdditiveAmount() const { return costAdditiveAmount; }
    void SetCostAdditiveAmount(float v) { costAdditiveAmount = v; }
    float CostPriceMultiplier() const { return costPriceMultiplier; }
    void SetCostPriceMultiplier(float v) { costPriceMultiplier = v; }
    bool SellAdditive() const { return sellAdditive; }
    void SetSellAdditive(bool v) { sellAdditive = v; }
    float SellAdditiveAmount() const { return sellAdditiveAmount; }
    void SetSellAdditiveAmount(float v) { sellAdditiveAmount = v; }
    float SellpriceMultiplier() const { return sellpriceMultiplier; }
    void SetSellpriceMultiplier(float v) { sellpriceMultiplier = v; }

    // The time condition at that date-time and then the variable condition (not evaluated when the time
    // condition fails).
    bool Evaluate(platform::DateTime date);
    // `price` gets GetPrices(costs); the result is Evaluate(date).
    bool Evaluate(platform::DateTime date, const std::vector<double>& costs, std::vector<double>& price);
    // A new list: each price plus the amount, or times the factor, cut to a whole number (NaN stays NaN).
    std::vector<double> GetPrices(const std::vector<double>& costs) const;

    void Read(const platform::AssetReader& r);
};

}  // namespace Brackenfold::VuvodFramework
