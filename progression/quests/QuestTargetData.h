#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Object.h"
#include "platform/system/Listeners.h"

#include "economy/products/ProductFacets.h"
#include "platform/engine/InterfaceRef.h"

namespace Fennmoor::Nookhaven {
class IProductCatalogGroup;
class ZonesGroup;
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::Quests {

class QuestDescriptionData;

// Where a quest with a dynamic target takes its progress (and, when not incremental, its target) from.
class QuestTargetData : public platform::Asset {
public:
    // Stores the owner; the kinds also start following what they count (again from scratch on a second call).
    virtual void Initialize(QuestDescriptionData* quest);
    virtual double GetTarget() = 0;
    virtual double GetProgress() = 0;
    virtual double GetProgressNormilized() = 0;
    QuestDescriptionData* QuestOwner() const { return _questOwner.Get(); }

protected:
    // Raises the owner's QuestUpdated.
    void RaiseOwnerUpdated();
    platform::Ref<QuestDescriptionData> _questOwner;
    platform::Listeners _listeners;
};

// Counts the listed quests that are claimed; each claim updates the owner.
// Content: {"type": "CompleteAllQuestsTargetData", "_questsToComplete": [quest paths]}.
class CompleteAllQuestsTargetData : public QuestTargetData {
public:
    void Initialize(QuestDescriptionData* quest) override;
    double GetTarget() override { return static_cast<double>(_questsToComplete.size()); }
    double GetProgress() override;
    double GetProgressNormilized() override;
    void Read(const platform::AssetReader& reader) override;

private:
    std::vector<QuestDescriptionData*> _questsToComplete;
};

// Counts the unlocked products of a catalog group.
// Content: {"type": "UnlockableQuestTargetData", "_unlockableCatalog": catalog group path}.
class UnlockableQuestTargetData : public QuestTargetData {
public:
    void Initialize(QuestDescriptionData* quest) override;
    double GetTarget() override { return 0; }
    double GetProgress() override;
    double GetProgressNormilized() override { return 0; }
    void Read(const platform::AssetReader& reader) override;

private:
    platform::InterfaceRef<IProductCatalogGroup> _unlockableCatalog;
};

// Counts the unlocked runtime skins of a group type over the unlocked zones' furniture catalogs.
// Content: {"type": "UnlockFurnitureQuestTargetData", "_zonesGroup": zones group path, "_groupType": "Furniture"}.
class UnlockFurnitureQuestTargetData : public QuestTargetData {
public:
    void Initialize(QuestDescriptionData* quest) override;
    double GetTarget() override { return 0; }
    double GetProgress() override;
    double GetProgressNormilized() override { return 0; }
    void Read(const platform::AssetReader& reader) override;

private:
    ZonesGroup* _zonesGroup = nullptr;
    std::string _groupType = "Furniture";
};

// Sums the upgrade levels of a catalog group's products.
// Content: {"type": "UpgradeableQuestTargetData", "_upgradeableCatalog": catalog group path}.
class UpgradeableQuestTargetData : public QuestTargetData {
public:
    void Initialize(QuestDescriptionData* quest) override;
    double GetTarget() override { return 0; }
    double GetProgress() override;
    double GetProgressNormilized() override { return 0; }
    void Read(const platform::AssetReader& reader) override;

private:
    platform::InterfaceRef<IProductCatalogGroup> _upgradeableCatalog;
};

// A quest's limit worked out from content, once, at initialization.
class QuestTargetLimit : public platform::Asset {
public:
    virtual void Initialize() = 0;
    virtual int32_t GetTargetLimit() { return _count; }

protected:
    int32_t _count = 0;
};

// Content: {"type": "CatalogCountLimit", "_catalog": catalog group path}: the products of the group.
class CatalogCountLimit : public QuestTargetLimit {
public:
    void Initialize() override;
    void Read(const platform::AssetReader& reader) override;

private:
    platform::InterfaceRef<IProductCatalogGroup> _catalog;
};

// Content: {"type": "FurnitureLimit", "_zonesGroup", "_groupType": "Furniture"}: the runtime skins of that
// group type over every zone's furniture catalog.
class FurnitureLimit : public QuestTargetLimit {
public:
    void Initialize() override;
    void Read(const platform::AssetReader& reader) override;

private:
    ZonesGroup* _zonesGroup = nullptr;
    std::string _groupType = "Furniture";
};

// Content: {"type": "UpgradesCountLimit", "_upgradeableCatalog"}: the upgrades the group's products have
// (levels less one each).
class UpgradesCountLimit : public QuestTargetLimit {
public:
    void Initialize() override;
    void Read(const platform::AssetReader& reader) override;

private:
    platform::InterfaceRef<IProductCatalogGroup> _upgradeableCatalog;
};

// The products of every catalog of a group (none for no group).
std::vector<ICatalogable*> GroupProducts(IProductCatalogGroup* group);

}  // namespace Fennmoor::Nookhaven::Quests
