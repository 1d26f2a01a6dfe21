#pragma once
// Only while the economy's zone data is not in this tree (see ZoneDataInclude.h): the members of
// ZoneData and ZonesGroup that the hotel reads, with their content fields. A zone here has no catalogs:
// its visit conversion is its own.
#include <vector>

#include "economy/products/GameProduct.h"
#include "economy/products/UnlockData.h"
#include "platform/engine/Asset.h"

namespace Fennmoor::Nookhaven {

class ZoneData : public GameProduct, public IUnlockable {
public:
    Data::UnlockData& UnlockData() override { return _unlockData; }
    void SetUnlockData(const Data::UnlockData& value) override { _unlockData = value; }
    // Unlocks the zone once.
    void SetUnlocked() override;

    void Initialize();
    // A zone just discovered becomes available.
    void OnSelected();
    // 0 while locked, else the zone's own conversion within [0, 1].
    float VisitsConversion();
    bool UnlockedFromBundle() const { return _unlockedFromBundle; }
    int TotalGuestsLimit() const { return _totalGuestsLimit; }

    void Read(const platform::AssetReader& reader) override;

private:
    Data::UnlockData _unlockData;
    bool _unlockedFromBundle = true;
    int _totalGuestsLimit = 30;
};

class ZonesGroup : public platform::Asset {
public:
    const std::vector<ZoneData*>& Zones() const { return _zones; }
    void Read(const platform::AssetReader& reader) override;

private:
    std::vector<ZoneData*> _zones;
};

}  // namespace Fennmoor::Nookhaven
