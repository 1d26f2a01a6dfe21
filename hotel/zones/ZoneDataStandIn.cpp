/*
 * Provides the zone data only while the economy's header cannot be found; otherwise the whole file
 * compiles to nothing, so ZoneData is not defined and registered a second time.
 */
#if !__has_include("economy/zones/ZoneData.h")
#include "hotel/zones/ZoneDataStandIn.h"

#include <algorithm>

#include "economy/products/ProductRecords.h"
#include "platform/engine/AssetReader.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_ASSET(ZoneData);
NH_REGISTER_ASSET(ZonesGroup);

void ZoneData::SetUnlocked() {
    if (!_unlockData.IsUnlocked()) _unlockData.SetUnlocked();
}

void ZoneData::Initialize() { _unlockData.SetOwner(this); }

void ZoneData::OnSelected() {
    // Other statuses stay as they are, so selecting a locked zone does not open it.
    if (_unlockData.Status() == Data::AvailableStatus::JustDiscovered) _unlockData.SetStatus(Data::AvailableStatus::Available);
}

float ZoneData::VisitsConversion() {
    if (!_unlockData.IsUnlocked()) return 0;
    // Content outside the range is cut off: 1.3 counts as 1 and -0.2 as 0.
    return std::clamp(ReputationData().VisitsConversion(), 0.0f, 1.0f);
}

void ZoneData::Read(const platform::AssetReader& r) {
    GameProduct::Read(r);
    r.ReadRecord("_unlockData", [this](const platform::AssetReader& u) { _unlockData.Read(u); });
    r.Read("_unlockedFromBundle", _unlockedFromBundle);
    r.Read("_totalGuestsLimit", _totalGuestsLimit);
}

void ZonesGroup::Read(const platform::AssetReader& r) { r.ReadAssets("_zones", _zones); }

}  // namespace Fennmoor::Nookhaven
#endif
