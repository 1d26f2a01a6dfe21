#include "economy/rewards/RewardData.h"

#include "platform/engine/AssetReader.h"
#include "platform/render2d/RenderReaders.h"

namespace Fennmoor::Nookhaven {

void RewardPayout::Read(const platform::AssetReader& r) {
    r.Read("CurrencyType", CurrencyType);
    r.Read("Amount", Amount);
    r.Read("Limit", Limit);
    r.Read("IsDynamic", IsDynamic);
    platform::ReadSprite(r, "IconOverride", IconOverride);
}

void RewardData::Read(const platform::AssetReader& r) { r.ReadRecords("_payouts", _payouts); }

}  // namespace Fennmoor::Nookhaven
