#pragma once
#include <memory>
#include <vector>

#include "core/patterns/EventBus.h"
#include "core/patterns/SceneSingleton.h"
#include "economy/products/CurrencyType.h"
#include "economy/rewards/RewardData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render2d/Vector.h"
#include "platform/ui/RectTransform.h"

namespace Fennmoor::Nookhaven {

// Pays every reward of the game. An amount flies as at most 7 currency particles, 0.1 s apart, from a
// point on the screen to the currency's counter, and each particle credits its share when it lands. A
// whole reward pays its payouts that way and grants what it unlocks. A persistent scene singleton and a
// publisher on the event bus.
//
// No currency is lost in flight: each claim keeps what it has yet to pay, and when the app pauses, loses
// focus or quits, or the manager goes away, every claim pays its remainder at once (late arrivals then
// pay nothing). A particle the particle tool cannot show, or that goes away with its scene, is paid at
// once by the tool.
//
// Scene data: {"type": "RewardsManager", "_defaultRewardPosition": rect transform path}.
class RewardsManager : public Framework::Utilities::Patterns::SceneSingleton<RewardsManager>,
                       public Patterns::EventBus::IEventPublisher {
public:
    // Seconds between two particles of one payout.
    static constexpr float PieceInterval = 0.1f;
    // At most this many particles per payout, whatever the amount.
    static constexpr int MaxPieces = 7;

    // Pays amount × multiplier of one currency from `position` (the default position when it is the zero
    // point). A total below 1 pays nothing and shows nothing. Ad tickets publish AdTicketRewardTriggered
    // first.
    void ClaimReward(double amount, CurrencyType currencyType, platform::Vector2 position, int multiplier);
    // Pays a whole reward: when `claimConsumables`, each payout in order (multiplied); then, always, its
    // unlockables: special guest, manager, skin bundle, normal guest, fish.
    void ClaimReward(const RewardData& reward, platform::Vector2 position, bool claimConsumables, int multiplier);
    // What a payout pays now: its amount, or for a dynamic soft-currency payout that many minutes of tips
    // income, capped by its limit when that is above 0.
    static double GetRewardAmount(const RewardPayout& payout);
    // The arrival of one particle: credits it and plays the currency's arrival sound.
    virtual void AddCurrencyCallback(double amount, CurrencyType currencyType);
    // The world position of the default origin.
    platform::Vector2 DefaultPosition() const;

    // The shares of a payout: every piece but the last floor(total / n), the last the rest.
    static std::vector<double> Pieces(double total);

    // Pays at once what every claim has yet to pay, and writes the save when that changed it.
    void PayRemainders();
    // Shares still unpaid, over all claims.
    size_t PendingPieces() const;

    void Deserialize(platform::SceneReader& reader) override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

protected:
    void InitializeSingleton() override { SetAsPersistentSingleton(); }

private:
    // One claimed amount: its shares in arrival order and how many have been paid.
    struct Claim {
        CurrencyType currencyType;
        std::vector<double> shares;
        size_t paid = 0;
        double due = 0;  // without the particle tool: scaled game time of the next share
    };
    // Pays the claim's next share, when it has one left.
    void PayNext(Claim& claim);
    void Forget(const std::shared_ptr<Claim>& claim);
    platform::Ref<platform::RectTransform> _defaultRewardPosition;
    std::vector<std::shared_ptr<Claim>> _claims;
};

}  // namespace Fennmoor::Nookhaven
