#pragma once
#include <string>

#include "economy/products/CurrencyType.h"
#include "economy/products/ProductFacets.h"
#include "economy/rewards/RewardData.h"
#include "platform/assets/AssetReference.h"
#include "platform/engine/Object.h"

namespace platform {
class AssetReader;
class Sprite;
}  // namespace platform

// The plain records that products are made of. Each is authored inside its product's asset and read
// with Read; fields are read-only at run time unless a setter is given.
namespace Fennmoor::Nookhaven::Data {

// Reads an addressable reference authored as its key (a GUID or a resource path), optionally with a
// sprite name: "Atlases/Icons[coin]". Absent or not text leaves `out` and returns false.
bool ReadAssetReference(const platform::AssetReader& reader, std::string_view key, platform::AssetReference& out);

// Localization keys of a product's name and description.
class NameData : public IValidable {
public:
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    // A name, or else a description, that is not blank.
    bool IsValid() const override;
    void Read(const platform::AssetReader& reader);

private:
    std::string _name;
    std::string _description;
};

// How a product looks: the template that shows it in the inn, its icon, and a small icon.
class DrawableData : public IValidable {
public:
    const platform::AssetReferenceGameObject& InGameVisuals() const { return _inGameVisuals; }
    const platform::AssetReferenceSprite& Icon() const { return _icon; }
    platform::AssetReferenceSprite& Icon() { return _icon; }
    platform::Sprite* SmallIcon() const { return _smallIcon.Get(); }
    // At least one of the two addressable references is set.
    bool IsValid() const override;
    void Read(const platform::AssetReader& reader);

private:
    platform::AssetReferenceGameObject _inGameVisuals;
    platform::AssetReferenceSprite _icon;
    platform::Ref<platform::Sprite> _smallIcon;
};

// A price and what it is paid in.
class PurchaseData : public IValidable {
public:
    PurchaseData() = default;
    PurchaseData(double price, Nookhaven::CurrencyType currencyType) : _price(price), _currencyType(currencyType) {}
    double Price() const { return _price; }
    void SetPrice(double value) { _price = value; }
    Nookhaven::CurrencyType CurrencyType() const { return _currencyType; }
    void SetCurrencyType(Nookhaven::CurrencyType value) { _currencyType = value; }
    // The price is finite and 0 or more. Reading a price that is not is logged as a content error.
    bool IsValid() const override;
    void Read(const platform::AssetReader& reader);

private:
    double _price = 0;
    Nookhaven::CurrencyType _currencyType = Nookhaven::CurrencyType::SoftCurrency;
};

// Two alternative prices of one item.
class PurchaseDataDual {
public:
    PurchaseData& Price1() { return _price1; }
    PurchaseData& Price2() { return _price2; }
    void Read(const platform::AssetReader& reader);

private:
    PurchaseData _price1;
    PurchaseData _price2;
};

// What owning a product does for the economy: reputation when unlocked, tips per minute and tips
// capacity of a skin, extra income per guest, a share of a zone's visits conversion, and a displayed
// fishing skill.
class ReputationData {
public:
    double ReputationIncrease() const { return _reputationIncrease; }
    void SetReputationIncrease(double value) { _reputationIncrease = value; }
    double TipsIncrease() const { return _tipsIncrease; }
    void SetTipsIncrease(double value) { _tipsIncrease = value; }
    double StorageAmount() const { return _storageAmount; }
    void SetStorageAmount(double value) { _storageAmount = value; }
    double ExtraIncome() const { return _extraIncome; }
    void SetExtraIncome(double value) { _extraIncome = value; }
    float VisitsConversion() const { return _visitsConversion; }
    void SetVisitsConversion(float value) { _visitsConversion = value; }
    float FishingSkills() const { return _fishingSkills; }
    void SetFishingSkills(float value) { _fishingSkills = value; }
    void Read(const platform::AssetReader& reader);

private:
    double _reputationIncrease = 0;
    double _tipsIncrease = 0;
    double _storageAmount = 0;
    double _extraIncome = 0;
    float _visitsConversion = 0;
    float _fishingSkills = 0;
};

// What the owner grants.
class RewardableData {
public:
    Nookhaven::RewardData& RewardData() { return _rewardData; }
    void Read(const platform::AssetReader& reader);

private:
    Nookhaven::RewardData _rewardData;
};

}  // namespace Fennmoor::Nookhaven::Data
