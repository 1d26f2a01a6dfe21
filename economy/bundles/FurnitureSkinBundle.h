#pragma once
#include <utility>
#include <vector>

#include "core/patterns/EventBus.h"
#include "economy/products/ProductFacets.h"
#include "economy/products/ProductRecords.h"
#include "economy/products/UnlockData.h"
#include "economy/shop/IapProduct.h"
#include "platform/engine/Asset.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"
#include "platform/system/Listeners.h"

namespace Fennmoor::Nookhaven {

class ZoneData;

// A bundle's items in one zone: skins and skin groups.
struct ZoneBundle {
    platform::Ref<ZoneData> Zone;
    std::vector<platform::InterfaceRef<ICatalogable>> Skins;
    void Read(const platform::AssetReader& reader);
};

// A themed set of furniture skins and skin groups over several zones, which a shop product or a reward
// grants. It keeps no state of its own: whether it is owned follows its items. Once the shop product that
// grants it has initialized it, it watches its items: it reports how many are owned, tells when all are,
// and unlocks a zone once every item of that zone is owned.
//
// The items are loaded on first use and then fixed. An item that is neither unlockable nor a reputation
// increaser, an entry without a zone and a zone listed a second time are content errors: logged and left
// out.
//
// Content: {"type": "FurnitureSkinBundle", "_nameData": {...}, "_drawableData": {...}, "_unlockData":
// {...}, "_bundle": shop product path, "_previousCount": 0, "_allSkins": [{"Zone": zone path, "Skins":
// [skin or group paths]}]}.
class FurnitureSkinBundle : public platform::Asset,
                            public INameable,
                            public ICatalogable,
                            public IDrawable,
                            public IReputationIncreaser,
                            public IUnlockable,
                            public IBundleable,
                            public Patterns::EventBus::IEventPublisher {
public:
    using ZoneItems = std::pair<ZoneData*, std::vector<ICatalogable*>>;

    // Raised with the number of owned items after an item's unlock state changed.
    platform::Event<int> UnlockedCountChanged;
    // Raised after an item's unlock change that leaves every item owned.
    platform::Event<> BundleCompleted;

    // Called once by the shop product that grants the bundle, after it set itself as the bundle's Bundle:
    // hands that product to the items, has the groups follow their skins and watches every item. A second
    // call watches nothing twice. The owner is not used.
    void Initialize(platform::Object* owner);

    // Every item of every zone, in authored order.
    std::vector<ICatalogable*> SubCatalog() override;
    int GetBundleCount();
    int GetUnlockedCount();
    // Every item is owned; a bundle without items counts as purchased.
    bool IsPurchased();
    // Owned once every item is; the lowest status and the highest reputation needed of them.
    Data::UnlockData& GetUnlockData();
    Data::UnlockData& UnlockData() override { return GetUnlockData(); }
    void SetUnlockData(const Data::UnlockData&) override {}
    // The sums of the items' effects (a group gives its own sums).
    Data::ReputationData& ReputationData() override;
    void SetReputationData(const Data::ReputationData&) override {}
    // Grants every item: each skin becomes the current skin of its slot, each group is granted, and the
    // reputation of what was not yet owned is paid as one reward from the centre of the screen.
    void SetUnlocked() override;

    // The items of each zone, in authored order of the zones.
    const std::vector<ZoneItems>& SkinsIndexedByZone();
    const std::vector<ZoneBundle>& SkinsByZone() const { return _allSkins; }
    IapProduct* Bundle() override { return _bundle.Get(); }
    void SetBundle(IapProduct* product) override { _bundle = product; }
    Data::NameData& NameData() override { return _nameData; }
    void SetNameData(const Data::NameData& value) override { _nameData = value; }
    platform::Object* Owner() override { return _owner.Get(); }
    void SetOwner(platform::Object* owner) override { _owner = owner; }
    platform::Event<const Data::DrawableData*>& DrawableChanged() override { return _drawableChanged; }
    Data::DrawableData* DrawableData() override { return &_drawableData; }
    void SetDrawableData(const Data::DrawableData& value) override { _drawableData = value; }

    // Development helpers: the reputation of the bundle and what is left to pay; items listed twice.
    void TestReward();
    void TestRepeated();

    void Read(const platform::AssetReader& reader) override;

private:
    void LoadItems();
    void OnItemUnlockChanged();

    platform::Event<const Data::DrawableData*> _drawableChanged;
    Data::DrawableData _drawableData;
    std::vector<ICatalogable*> _subCatalog;
    platform::Ref<platform::Object> _owner;
    Data::NameData _nameData;
    Data::UnlockData _unlockData;
    platform::Ref<IapProduct> _bundle;
    std::vector<ZoneBundle> _allSkins;
    std::vector<ZoneItems> _skinsIndexedByZone;
    int _previousCount = 0;
    Data::ReputationData _reputationData;
    platform::Listeners _listeners;
    bool _itemsLoaded = false;
    bool _initialized = false;
};

}  // namespace Fennmoor::Nookhaven
