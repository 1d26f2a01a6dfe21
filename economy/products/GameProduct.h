#pragma once
#include <vector>

#include "economy/products/ProductFacets.h"
#include "economy/products/ProductRecords.h"
#include "platform/engine/Asset.h"

namespace Fennmoor::Nookhaven {

// The base data asset of every product the player can buy, unlock, upgrade or use: its name, looks,
// price and economic effect, and the shop product that sells it. A product is a leaf of a catalog tree.
//
// Content: {"type": "...", "_nameData": {"_name", "_description"}, "_drawableData": {"_inGameVisuals",
// "_icon", "_smallIcon"}, "_purchaseData": {"_price", "_currencyType"}, "_reputationData":
// {"_reputationIncrease", "_tipsIncrease", "_storageAmount", "_extraIncome", "_visitsConversion",
// "_fishingSkills"}, "_bundle": shop product path}.
class GameProduct : public platform::Asset,
                    public INameable,
                    public IPurchaseable,
                    public IDrawable,
                    public IReputationIncreaser,
                    public ICatalogable,
                    public IBundleable {
public:
    Data::NameData& NameData() override { return _nameData; }
    void SetNameData(const Data::NameData& value) override { _nameData = value; }
    Data::PurchaseData& PurchaseData() override { return _purchaseData; }
    void SetPurchaseData(const Data::PurchaseData& value) override { _purchaseData = value; }
    platform::Event<const Data::DrawableData*>& DrawableChanged() override { return _drawableChanged; }
    Data::DrawableData* DrawableData() override { return &_drawableData; }
    // Stores the record, then raises DrawableChanged with it (also for the same record again).
    void SetDrawableData(const Data::DrawableData& value) override;
    Data::ReputationData& ReputationData() override { return _reputationData; }
    void SetReputationData(const Data::ReputationData& value) override { _reputationData = value; }
    std::vector<ICatalogable*> SubCatalog() override { return {}; }
    platform::Object* Owner() override { return _owner.Get(); }
    void SetOwner(platform::Object* owner) override { _owner = owner; }
    IapProduct* Bundle() override { return _bundle.Get(); }
    void SetBundle(IapProduct* bundle) override;

    void Read(const platform::AssetReader& reader) override;

private:
    platform::Event<const Data::DrawableData*> _drawableChanged;
    platform::Ref<platform::Object> _owner;
    Data::NameData _nameData;
    Data::DrawableData _drawableData;
    Data::PurchaseData _purchaseData;
    Data::ReputationData _reputationData;
    platform::Ref<IapProduct> _bundle;
};

}  // namespace Fennmoor::Nookhaven
