#pragma once
#include <cstdint>
#include <vector>

#include "economy/products/CurrencyType.h"
#include "platform/engine/Object.h"

namespace platform {
class AssetReader;
class Sprite;
}  // namespace platform

namespace Fennmoor::Nookhaven {

class CharacterData;
class NormalGuestData;
class SpecialGuestData;
class FurnitureSkinData;
class FurnitureSkinBundle;

// The kinds of guest a reward can name.
enum class GuestType : int32_t { None = 0, Normal = 1, Special = 2, Unwanted = 3 };

// One currency payout of a reward. A dynamic payout's amount is a number of minutes of tips income,
// capped by Limit when that is above 0 (soft currency only).
struct RewardPayout {
    Nookhaven::CurrencyType CurrencyType = Nookhaven::CurrencyType::SoftCurrency;
    double Amount = 0;
    double Limit = 0;
    bool IsDynamic = false;
    platform::Ref<platform::Sprite> IconOverride;

    RewardPayout() = default;
    RewardPayout(Nookhaven::CurrencyType currencyType, double amount, bool isDynamic = false)
        : CurrencyType(currencyType), Amount(amount), IsDynamic(isDynamic) {}
    // The override when set, otherwise the currency's icon of the economy manager.
    platform::Sprite* Icon() const;
    void Read(const platform::AssetReader& reader);
};

// What a reward pays and unlocks: currency payouts in list order, and a normal guest, a special guest, a
// manager, a bundle of furniture skins and a fish skin, each when set. Authored inside the assets that
// grant it (level rewards, daily rewards, shop products, quests); the rewards manager pays it.
//
// Content: {"_payouts": [{"CurrencyType", "Amount", "Limit", "IsDynamic", "IconOverride"}],
// "_normalGuest", "_specialGuest", "_unlockedManager", "_unlockedFish", "_skinBundle": asset paths,
// "_unlockedGuest", "_unlockedGuest2": GuestType, "_isNewFish": bool}.
class RewardData {
public:
    const std::vector<RewardPayout>& Payouts() const { return _payouts; }
    std::vector<RewardPayout>& Payouts() { return _payouts; }
    NormalGuestData* NormalGuest() const { return _normalGuest.Get(); }
    SpecialGuestData* SpecialGuest() const { return _specialGuest.Get(); }
    GuestType UnlockedGuest() const { return _unlockedGuest; }
    GuestType UnlockedGuest2() const { return _unlockedGuest2; }
    CharacterData* UnlockedManager() const { return _unlockedManager.Get(); }
    bool IsNewFish() const { return _isNewFish; }
    void SetIsNewFish(bool value) { _isNewFish = value; }
    FurnitureSkinData* UnlockedFish() const { return _unlockedFish.Get(); }
    void SetUnlockedFish(FurnitureSkinData* value);
    FurnitureSkinBundle* SkinBundle() const { return _skinBundle.Get(); }

    void Read(const platform::AssetReader& reader);

private:
    std::vector<RewardPayout> _payouts;
    platform::Ref<NormalGuestData> _normalGuest;
    platform::Ref<SpecialGuestData> _specialGuest;
    GuestType _unlockedGuest = GuestType::None;
    GuestType _unlockedGuest2 = GuestType::None;
    platform::Ref<CharacterData> _unlockedManager;
    bool _isNewFish = false;
    platform::Ref<FurnitureSkinData> _unlockedFish;
    platform::Ref<FurnitureSkinBundle> _skinBundle;
};

}  // namespace Fennmoor::Nookhaven
