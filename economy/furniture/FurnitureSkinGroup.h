#pragma once
#include <vector>

#include "economy/products/ProductFacets.h"
#include "economy/products/ProductRecords.h"
#include "economy/products/UnlockData.h"
#include "economy/products/UseData.h"
#include "economy/shop/IapProduct.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"
#include "platform/system/Listeners.h"

namespace Fennmoor::Nookhaven {

class FurnitureData;
class FurnitureSkinData;

// Adds an item's effects to a sum: reputation, tips, storage, extra income and visits conversion (the
// fishing skill is shown per item and not summed).
void AddReputationEffects(Data::ReputationData& sum, const Data::ReputationData& item);

// One skin of each of several furniture slots, sold, owned and used as one catalog item. Each skin stays a
// skin of its own slot, which keeps the saved state: the group's price, effect, use and unlock state are
// worked out from its skins on every read. Its skins are the slots' runtime skins, so the zones must have
// been initialized before the group is used.
//
// Content: {"type": "FurnitureSkinGroup", "_nameData": {...}, "_drawableData": {...}, "_useData": {...},
// "_unlockData": {...}, "_bundle": shop product path, "_furnitures": [slot paths], "_skins": [indices]}.
class FurnitureSkinGroup : public platform::Asset,
                           public INameable,
                           public IPurchaseable,
                           public IDrawable,
                           public IReputationIncreaser,
                           public ICatalogable,
                           public IUnlockable,
                           public IUsable,
                           public IBundleable {
public:
    // For each slot in order, the runtime skin at _skins[min(i, count - 1)]. Built once, when every slot
    // is initialized; a missing slot, a slot not yet initialized or an index past its skins is logged and
    // gives no skin.
    std::vector<FurnitureSkinData*> GetSkins();

    // The highest price of the skins, in the currency of the last one (0 soft currency without skins).
    Data::PurchaseData& PurchaseData() override;
    // The price follows the skins: not settable.
    void SetPurchaseData(const Data::PurchaseData&) override {}
    // The sums of the skins' effects.
    Data::ReputationData& ReputationData() override;
    void SetReputationData(const Data::ReputationData&) override {}
    // Owned once every skin is owned; needs the highest reputation and has the lowest status of them.
    Data::UnlockData& UnlockData() override;
    void SetUnlockData(const Data::UnlockData&) override {}
    // Every skin becomes the current one of its slot (owning it), then the group is owned.
    void SetUnlocked() override;
    Data::UseData& UseData() override { return GetUseData(false); }
    void SetUseData(const Data::UseData&) override {}
    // In use when every skin is; stored into the group's own record, telling its listeners when asked.
    Data::UseData& GetUseData(bool notify);
    // Shows every skin on its slot and marks the group in use; the arguments are not used.
    void SetUsing(bool isUsing, bool shouldNotify) override;
    // The reputation of the skins not owned yet: what granting the group adds.
    double GetRemainingReputation();
    // Follows the skins: their use and unlock changes recompute the group's. Once per run.
    void Initialize();

    // The shop product as authored; setting it gives it to every skin and leaves the group's own.
    IapProduct* Bundle() override { return _bundle.Get(); }
    void SetBundle(IapProduct* product) override;

    // A leaf of the catalogs: no sub-catalog.
    std::vector<ICatalogable*> SubCatalog() override { return {}; }
    platform::Object* Owner() override { return _owner.Get(); }
    void SetOwner(platform::Object* owner) override { _owner = owner; }
    Data::NameData& NameData() override { return _nameData; }
    void SetNameData(const Data::NameData& value) override { _nameData = value; }
    platform::Event<const Data::DrawableData*>& DrawableChanged() override { return _drawableChanged; }
    Data::DrawableData* DrawableData() override { return &_drawableData; }
    void SetDrawableData(const Data::DrawableData& value) override { _drawableData = value; }
    const std::vector<FurnitureData*>& Furnitures() const { return _furnitures; }
    const std::vector<int>& SkinIndices() const { return _skins; }

    void Read(const platform::AssetReader& reader) override;

private:
    platform::Ref<platform::Object> _owner;
    Data::NameData _nameData;
    Data::DrawableData _drawableData;
    Data::UseData _useData;
    Data::UnlockData _unlockData;
    platform::Ref<IapProduct> _bundle;
    std::vector<FurnitureData*> _furnitures;
    std::vector<int> _skins;
    platform::Event<const Data::DrawableData*> _drawableChanged;
    std::vector<FurnitureSkinData*> _runtimeSkins;
    Data::PurchaseData _purchaseData;
    Data::ReputationData _reputationData;
    platform::Listeners _listeners;
    bool _skinsResolved = false;
    bool _initialized = false;
};

}  // namespace Fennmoor::Nookhaven
