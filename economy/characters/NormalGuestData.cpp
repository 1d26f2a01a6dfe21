/*
 * Loads a guest's two effects from its asset and answers which apply at its present upgrade level.
 * GetEffectValue and HasEffect both search the list GetCurrentEffects builds, so an upgrade counts
 * from the next query on and no cached list needs refreshing. GetDescription works on one effect
 * alone and turns its kind and amount into localized text.
 */
#include "economy/characters/NormalGuestData.h"

#include "platform/engine/AssetReader.h"
#include "platform/system/Format.h"
#include "platform/system/NumberFormat.h"
#include "shell/localization/Localization.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_ASSET(NormalGuestData);

std::string NormalGuestData::GuestEffect::GetDescription() const {
    using Lexmere::Localization;
    // The number in the shortest text that reads back as the same 32-bit float ("25", "12.5").
    auto with = [](const char* key, float number) {
        return Localization::GetFormat(key, {platform::FormatArg(platform::ToString(number, "R"))});
    };
    switch (Effect) {
        // These kinds store a fraction and show a percentage: an Amount of 0.25 is passed on as
        // 25. Tips and room service below pass the stored number unscaled.
        case Effect::IncreasedMovingSpeed: return with("InfoTxtEffectIncreasedMovingSpeed", Amount * 100.f);
        case Effect::IncreasedEatingSpeed: return with("InfoTxtEffectIncreasedEatingSpeed", Amount * 100.f);
        case Effect::IncreasedSleepingSpeed: return with("InfoTxtEffectIncreasedSleepingSpeed", Amount * 100.f);
        case Effect::ExtraIncome: return with("InfoTxtEffectExtraIncome", Amount * 100.f);
        case Effect::TipsMultiplier: return with("InfoTxtEffectTipsMultiplier", Amount);
        case Effect::ConsecutiveRoomService: return with("InfoTxtEffectConsecutiveRoomService", Amount);
        case Effect::FoodToGo: return Localization::Get("InfoTxtEffectFoodToGo");
        default: return Localization::Get("InfoTxtEffectNone");
    }
}

void NormalGuestData::GuestEffect::Read(const platform::AssetReader& r) {
    r.Read("Effect", Effect);
    r.Read("Amount", Amount);
}

std::vector<NormalGuestData::GuestEffect> NormalGuestData::GetCurrentEffects() {
    std::vector<GuestEffect> effects{_generalGuestEffect};
    if (!UpgradeData().HasNextLevel()) effects.push_back(_regularGuestEffect);
    return effects;
}

float NormalGuestData::GetEffectValue(Effect effect) {
    // The general effect is listed first, so when both effects share a kind its amount wins and
    // the two are not added: 0.2 and 0.3 give 0.2.
    for (const GuestEffect& e : GetCurrentEffects())
        if (e.Effect == effect) return e.Amount;
    // An effect whose Amount is 0 gives this result too; HasEffect tells the two cases apart.
    return 0;
}

bool NormalGuestData::HasEffect(Effect effect) {
    for (const GuestEffect& e : GetCurrentEffects())
        if (e.Effect == effect) return true;
    return false;
}

void NormalGuestData::Read(const platform::AssetReader& r) {
    CharacterData::Read(r);
    r.ReadRecord("_generalGuestEffect", [this](const platform::AssetReader& e) { _generalGuestEffect.Read(e); });
    r.ReadRecord("_regularGuestEffect", [this](const platform::AssetReader& e) { _regularGuestEffect.Read(e); });
    r.Read("_isPremium", _isPremium);
}

}  // namespace Fennmoor::Nookhaven
