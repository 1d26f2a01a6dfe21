#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "economy/characters/CharacterData.h"

namespace Fennmoor::Nookhaven {

// A regular guest of the inn: its general effect always applies, and once its upgrade level is the last
// one (a regular guest) its regular effect applies too. Premium guests are never picked by the random
// unlock of normal guests.
//
// Content: the CharacterData fields and {"_generalGuestEffect": {"Effect", "Amount"},
// "_regularGuestEffect": {...}, "_isPremium"}.
class NormalGuestData : public CharacterData {
public:
    // What a guest effect does; Amount is read as each kind says.
    enum class Effect : int32_t {
        None = 0,
        IncreasedMovingSpeed = 1,    // fraction added to the walking speed
        IncreasedEatingSpeed = 2,    // fraction taken off the eating time
        IncreasedSleepingSpeed = 3,  // fraction taken off the sleeping time
        TipsMultiplier = 4,          // factor on the tips paid while eating
        ConsecutiveRoomService = 5,  // room-service orders in a row
        FoodToGo = 6,                // only described
        ExtraIncome = 7,             // factor on the payment at zone completion
    };

    struct GuestEffect {
        NormalGuestData::Effect Effect = NormalGuestData::Effect::None;
        float Amount = 0;
        // The localized description with its number: the amount × 100 for the speed effects and extra
        // income, the amount itself for tips and room service, none for food to go.
        std::string GetDescription() const;
        void Read(const platform::AssetReader& reader);
    };

    const GuestEffect& GeneralGuestEffect() const { return _generalGuestEffect; }
    const GuestEffect& RegularGuestEffect() const { return _regularGuestEffect; }
    bool IsPremium() const { return _isPremium; }

    // A new list: the general effect, and the regular one once the guest has no next level.
    std::vector<GuestEffect> GetCurrentEffects();
    // The amount of the first current effect of that kind; 0 without one.
    float GetEffectValue(Effect effect);
    bool HasEffect(Effect effect);

    void Read(const platform::AssetReader& reader) override;

private:
    GuestEffect _generalGuestEffect;
    GuestEffect _regularGuestEffect;
    bool _isPremium = false;
};

}  // namespace Fennmoor::Nookhaven
