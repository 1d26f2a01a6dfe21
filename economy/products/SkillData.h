#pragma once
#include <string>
#include <utility>
#include <vector>

#include "economy/products/ProductRecords.h"

namespace Fennmoor::Nookhaven::Data {

// The values of one level of a manager's skill: how long a run lasts, the pause between runs, an
// amount and a percentage (a fraction: 0.25 is 25 percent).
class SkillData {
public:
    virtual ~SkillData() = default;
    const std::string& SkillDescription() const { return _skillDescription; }
    void SetSkillDescription(std::string value) { _skillDescription = std::move(value); }
    float Duration() const { return _duration; }
    void SetDuration(float value) { _duration = value; }
    float CoolDown() const { return _coolDown; }
    void SetCoolDown(float value) { _coolDown = value; }
    double Amount() const { return _amount; }
    void SetAmount(double value) { _amount = value; }
    float Percentage() const { return _percentage; }
    void SetPercentage(float value) { _percentage = value; }

    // The values above 0 as (label key, value text), in the order the skill screens list them:
    // duration and cooldown with the localized seconds abbreviation, the amount, and the percentage
    // as a whole number (half to even) with "%".
    virtual std::vector<std::pair<std::string, std::string>> GetPropertiesAsText() const;
    void Read(const platform::AssetReader& reader);

private:
    std::string _skillDescription;
    float _duration = 0;
    float _coolDown = 0;
    double _amount = 0;
    float _percentage = 0;
};

// One upgrade level of a product: the price of reaching it and the skill values at it.
class UpgradeProgressionData : public IPurchaseable {
public:
    // Set when the level becomes reachable; the upgrade views show and clear it. Not saved.
    bool IsNew = false;

    Data::PurchaseData& PurchaseData() override { return _purchaseData; }
    void SetPurchaseData(const Data::PurchaseData& value) override { _purchaseData = value; }
    Data::SkillData& SkillData() { return _skillData; }
    const Data::SkillData& SkillData() const { return _skillData; }
    void Read(const platform::AssetReader& reader);

private:
    Data::PurchaseData _purchaseData;
    Data::SkillData _skillData;
};

}  // namespace Fennmoor::Nookhaven::Data
