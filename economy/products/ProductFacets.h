#pragma once
#include <string>
#include <vector>

#include "platform/system/Event.h"

namespace platform {
class Object;
}

namespace Fennmoor::Nookhaven {

class IapProduct;

namespace Data {
class NameData;
class DrawableData;
class PurchaseData;
class ReputationData;
class RewardableData;
class UnlockData;
class UpgradeData;
class UseData;
}  // namespace Data

// The small facets through which the rest of the game handles a product without knowing its class.
// Getters hand out the product's own record, so a caller changes it in place, as the records are shared
// objects of the product; setters replace the record.

class INameable {
public:
    virtual ~INameable() = default;
    virtual Data::NameData& NameData() = 0;
    virtual void SetNameData(const Data::NameData& value) = 0;
};

class IPurchaseable {
public:
    virtual ~IPurchaseable() = default;
    virtual Data::PurchaseData& PurchaseData() = 0;
    virtual void SetPurchaseData(const Data::PurchaseData& value) = 0;
};

class IDrawable {
public:
    virtual ~IDrawable() = default;
    // Listeners receive the new drawable record (null when there is none to show).
    virtual platform::Event<const Data::DrawableData*>& DrawableChanged() = 0;
    // Null when there is nothing to show.
    virtual Data::DrawableData* DrawableData() = 0;
    virtual void SetDrawableData(const Data::DrawableData& value) = 0;
};

class IReputationIncreaser {
public:
    virtual ~IReputationIncreaser() = default;
    virtual Data::ReputationData& ReputationData() = 0;
    virtual void SetReputationData(const Data::ReputationData& value) = 0;
};

class IRewardable {
public:
    virtual ~IRewardable() = default;
    virtual Data::RewardableData& RewardableData() = 0;
    virtual void SetRewardableData(const Data::RewardableData& value) = 0;
};

class IUnlockable {
public:
    virtual ~IUnlockable() = default;
    virtual Data::UnlockData& UnlockData() = 0;
    virtual void SetUnlockData(const Data::UnlockData& value) = 0;
    virtual void SetUnlocked() = 0;
};

class IUpgradeable {
public:
    virtual ~IUpgradeable() = default;
    virtual Data::UpgradeData& UpgradeData() = 0;
    virtual void SetUpgradeData(const Data::UpgradeData& value) = 0;
};

class IUsable {
public:
    virtual ~IUsable() = default;
    virtual Data::UseData& UseData() = 0;
    virtual void SetUseData(const Data::UseData& value) = 0;
    virtual void SetUsing(bool isUsing, bool shouldNotify) = 0;
};

// A product that keeps a record of its own in the save.
class ISaveable {
public:
    virtual ~ISaveable() = default;
    // The save collection of the product's record.
    virtual const std::string& Collection() const = 0;
    // The unlockable whose unlock record's GUID addresses the saved record.
    virtual IUnlockable* Unlockable() = 0;
};

class IValidable {
public:
    virtual ~IValidable() = default;
    virtual bool IsValid() const = 0;
};

// A condition that a special visitor's appearance waits for.
class ISpecialSpawnCondition {
public:
    virtual ~ISpecialSpawnCondition() = default;
    virtual bool ShouldSpawn() = 0;
};

}  // namespace Fennmoor::Nookhaven

// An item of a catalog tree: a leaf (a product) has no sub-catalog; a catalog or group lists its items.
class ICatalogable {
public:
    virtual ~ICatalogable() = default;
    // The listed items; empty for a leaf.
    virtual std::vector<ICatalogable*> SubCatalog() = 0;
    // The catalog or group that lists the item.
    virtual platform::Object* Owner() = 0;
    virtual void SetOwner(platform::Object* owner) = 0;
};

// An item that a shop product sells.
class IBundleable {
public:
    virtual ~IBundleable() = default;
    virtual Fennmoor::Nookhaven::IapProduct* Bundle() = 0;
    virtual void SetBundle(Fennmoor::Nookhaven::IapProduct* bundle) = 0;
};
