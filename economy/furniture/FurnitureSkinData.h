#pragma once
#include <vector>

#include "economy/products/GameProduct.h"
#include "economy/products/UnlockData.h"
#include "economy/products/UseData.h"
#include "platform/engine/InterfaceRef.h"

namespace Fennmoor::Nookhaven {

class NormalGuestData;
class SpecialGuestData;
class SkinColorSettings;

// A skin of a furniture slot: what the player buys for it. Exactly one skin of a slot is shown at a time
// (its use record is set). A skin may borrow the unlock record of another product instead of its own;
// owning a skin keeps the guests it names unlocked.
//
// Content: the GameProduct fields and {"_canBePurchased": true, "_useUnlockableReference",
// "_unlockableReference": path of an unlockable asset, "_unlockData": {...}, "_subSkins": [drawable
// records], "_colorSettings": path, "_useData": {...}, "_normalGuestUnlocked", "_specialGuestUnlocked",
// "_unwantedGuestUnlocked": guest paths}.
class FurnitureSkinData : public GameProduct, public IUnlockable, public IUsable {
public:
    // The borrowed record when the skin borrows one, else its own. A borrowed reference that names
    // nothing is a content error: it is logged and the skin's own record stands in.
    Data::UnlockData& UnlockData() override;
    // Stores into the skin's own record; nothing when the skin borrows.
    void SetUnlockData(const Data::UnlockData& value) override;
    // Unlocks the skin's own record; nothing when it borrows (the borrowed product unlocks by its own flow).
    void SetUnlocked() override;
    Data::UseData& UseData() override { return _useData; }
    void SetUseData(const Data::UseData& value) override { _useData = value; }
    void SetUsing(bool isUsing, bool shouldNotify) override { _useData.SetUsing(isUsing, shouldNotify); }

    // Called by the slot at start: owns the skin's own record and, when it is unlocked, unlocks the
    // guests the skin names.
    void Initialize();
    // On offer: always without a shop product, otherwise while that product is.
    bool IsAvailable();

    bool CanBePurchased() const { return _canBePurchased; }
    bool UseUnlockableReference() const { return _useUnlockableReference; }
    const std::vector<Data::DrawableData>& SubSkins() const { return _subSkins; }
    SkinColorSettings* ColorSettings() const { return _colorSettings.Get(); }
    NormalGuestData* NormalGuestUnlocked() const { return _normalGuestUnlocked.Get(); }
    SpecialGuestData* SpecialGuestUnlocked() const { return _specialGuestUnlocked.Get(); }
    SpecialGuestData* UnwantedGuestUnlocked() const { return _unwantedGuestUnlocked.Get(); }
    // The skin's own record, also when it borrows.
    Data::UnlockData& OwnUnlockData() { return _unlockData; }

    void Read(const platform::AssetReader& reader) override;

private:
    bool _canBePurchased = true;
    bool _useUnlockableReference = false;
    platform::InterfaceRef<IUnlockable> _unlockableReference;
    Data::UnlockData _unlockData;
    std::vector<Data::DrawableData> _subSkins;
    platform::Ref<SkinColorSettings> _colorSettings;
    Data::UseData _useData;
    platform::Ref<NormalGuestData> _normalGuestUnlocked;
    platform::Ref<SpecialGuestData> _specialGuestUnlocked;
    platform::Ref<SpecialGuestData> _unwantedGuestUnlocked;
    bool _reportedMissingReference = false;
};

}  // namespace Fennmoor::Nookhaven
