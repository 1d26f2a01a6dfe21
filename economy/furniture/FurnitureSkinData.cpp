/*
 * Decides which unlock record speaks for a skin and passes the skin's ownership on to the guests
 * it names. Readers go through UnlockData, which follows the borrowed reference when one is set,
 * while the setters write only to the skin's own record. Read fills the fields first; the slot
 * then calls Initialize.
 */
#include "economy/furniture/FurnitureSkinData.h"

#include "economy/characters/NormalGuestData.h"
#include "economy/characters/SkinColorSettings.h"
#include "economy/characters/SpecialGuestData.h"
#include "economy/shop/IapProduct.h"
#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_ASSET(FurnitureSkinData);

Data::UnlockData& FurnitureSkinData::UnlockData() {
    if (!_useUnlockableReference) return _unlockData;
    if (IUnlockable* borrowed = _unlockableReference.Get()) return borrowed->UnlockData();
    // The flag limits the message to one per skin, since this getter is called again and again in
    // loops over the skins.
    if (!_reportedMissingReference) {
        _reportedMissingReference = true;
        platform::Log::Error("[FurnitureSkinData] The skin " + Name() +
                                 " borrows an unlock record but names no unlockable; its own record stands in.",
                             Name());
    }
    return _unlockData;
}

void FurnitureSkinData::SetUnlockData(const Data::UnlockData& value) {
    if (_useUnlockableReference) return;
    _unlockData = value;
}

void FurnitureSkinData::SetUnlocked() {
    // Callers cannot assume the skin is unlocked after this call: a borrowing skin stays as its
    // borrowed record says.
    if (_useUnlockableReference) return;
    _unlockData.SetUnlocked();
}

void FurnitureSkinData::Initialize() {
    _unlockData.SetOwner(this);
    // Looks at the skin's own record, not a borrowed one. Running at each start, it also unlocks
    // guests for skins bought in earlier runs.
    if (!_unlockData.IsUnlocked()) return;
    if (NormalGuestData* guest = _normalGuestUnlocked.Get()) guest->UnlockData().SetUnlocked();
    if (SpecialGuestData* guest = _specialGuestUnlocked.Get()) guest->UnlockData().SetUnlocked();
    if (SpecialGuestData* guest = _unwantedGuestUnlocked.Get()) guest->UnlockData().SetUnlocked();
}

bool FurnitureSkinData::IsAvailable() {
    IapProduct* bundle = Bundle();
    return !bundle || bundle->IsAvailable();
}

void FurnitureSkinData::Read(const platform::AssetReader& r) {
    GameProduct::Read(r);
    r.Read("_canBePurchased", _canBePurchased);
    r.Read("_useUnlockableReference", _useUnlockableReference);
    r.ReadInterface("_unlockableReference", _unlockableReference);
    r.ReadRecord("_unlockData", [this](const platform::AssetReader& u) { _unlockData.Read(u); });
    r.ReadRecords("_subSkins", _subSkins);
    r.ReadAsset("_colorSettings", _colorSettings);
    r.ReadRecord("_useData", [this](const platform::AssetReader& u) { _useData.Read(u); });
    r.ReadAsset("_normalGuestUnlocked", _normalGuestUnlocked);
    r.ReadAsset("_specialGuestUnlocked", _specialGuestUnlocked);
    r.ReadAsset("_unwantedGuestUnlocked", _unwantedGuestUnlocked);
}

}  // namespace Fennmoor::Nookhaven
