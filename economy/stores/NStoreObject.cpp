#include "economy/stores/NStoreObject.h"

#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"

namespace Brackenfold::VuvodFramework {

NH_REGISTER_ASSET(NStoreObject);

void NStoreObject::Read(const platform::AssetReader& r) {
    r.Read("idStore", idStore);
    r.Read("storeName", storeName);
    r.ReadRecords("storeModifier", storeModifier);
    r.Read("minNumberOfCheapItems", minNumberOfCheapItems);
    r.Read("numberOfShowedItems", numberOfShowedItems);
    r.Read("restockTimeInSeconds", restockTimeInSeconds);
    r.Read("itemIds", itemIds);
    r.Read("servicesIds", servicesIds);
    r.ReadRecord("modifiers", [this](const platform::AssetReader& m) { modifiers.Read(m); });
    r.ReadRecord("servicesModifiers", [this](const platform::AssetReader& m) { servicesModifiers.Read(m); });
    r.Read("lastProductIndex", lastProductIndex);
    r.Read("lastServiceIndex", lastServiceIndex);
    items.clear();
}

}  // namespace Brackenfold::VuvodFramework
