#pragma once
#include <cstdint>

namespace Fennmoor::Nookhaven::AdsControllerBridge {

// Whether an ad is a rewarded video or an interstitial.
enum class AdCategory : int32_t { Rewarded = 0, Interstitial = 1 };

// The placements that ad buttons name; a request passes the member's name as the placement name.
enum class AdType : int32_t {
    Megaphone,
    CollectedTipsLobby,
    CollectedTipsCafe,
    CryptoInvestment,
    InfluencerProposal,
    SeedMascot,
    SoftCurrencyDandelion,
    HardCurrencyDandelion,
    SoftCurrencyShop,
    HardCurrencyShop,
    AutoRoomService,
    AutoPickUp,
    MakeItDouble,
    TheftInsurance,
    DailyRewardBonus,
    SpeedUpFishing,
    GuestReview,
    SpeedUpFever,
    ImpostorMinigame,
    WaterAerobicsMinigame,
    CookingMinigame,
    BetweenMinigames,
    ImpostorMinigameCooldown,
    CookingMinigameCooldown,
    WaterAerobicsMinigameCooldown,
    Rewarded2,
};

}  // namespace Fennmoor::Nookhaven::AdsControllerBridge
