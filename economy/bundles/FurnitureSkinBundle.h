#pragma once
#include <vector>

#include "core/patterns/EventBus.h"
#include "economy/products/ProductFacets.h"
#include "economy/products/ProductRecords.h"
#include "economy/products/UnlockData.h"
#include "platform/engine/Asset.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Object.h"

namespace Fennmoor::Nookhaven {

class ZoneData;

// A bundle's items in one zone.
struct ZoneBundle {
    platform::Ref<ZoneData> Zone;
    std::vector<platform::InterfaceRef<ICatalogable>> Skins;
    void Read(const platform::AssetReader& reader);
};

// A themed set of furniture skins over several zones, which a shop product or a reward grants. It keeps
// no state of its own: whether it is owned follows its items. Its least form: the items, whether all are
// owned, and granting them. Skin groups among the items, the bundle's progress and completion events and
// the zones it unlocks join it with the skin groups.
//
// Content: {"type": "FurnitureSkinBundle", "_nameData": {...}, "_allSkins": [{"Zone": zone path,
// "Skins": [skin paths]}]}.
class FurnitureSkinBundle : public platform::Asset,
                            public INameable,
                            public ICatalogable,
                            public IUnlockable,
                            public Patterns::EventBus::IEventPublisher {
public:
    // Every item of every zone, in authored order; items that are not unlockable do not count as owned.
    std::vector<ICatalogable*> SubCatalog() override;
    int GetBundleCount();
    int GetUnlockedCount();
    // Every item is owned; a bundle without items counts as purchased.
    bool IsPurchased();
    // Grants every item: each skin becomes the current skin of its slot, and the reputation of the skins
    // that were not yet owned is paid as one reward from the centre of the screen.
    void SetUnlocked() override;

    Data::NameData& NameData() override { return _nameData; }
    void SetNameData(const Data::NameData& value) override { _nameData = value; }
    Data::UnlockData& UnlockData() override { return _unlockData; }
    void SetUnlockData(const Data::UnlockData&) override {}
    platform::Object* Owner() override { return _owner.Get(); }
    void SetOwner(platform::Object* owner) override { _owner = owner; }
    const std::vector<ZoneBundle>& SkinsByZone() const { return _allSkins; }

    void Read(const platform::AssetReader& reader) override;

private:
    void LoadItems();
    static IUnlockable* AsUnlockable(ICatalogable* item);

    std::vector<ICatalogable*> _subCatalog;
    platform::Ref<platform::Object> _owner;
    Data::NameData _nameData;
    Data::UnlockData _unlockData;
    std::vector<ZoneBundle> _allSkins;
};

}  // namespace Fennmoor::Nookhaven
