#pragma once
#include <vector>

#include "core/patterns/SceneSingleton.h"
#include "economy/products/CurrencyType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render2d/Vector.h"
#include "platform/ui/RectTransform.h"

namespace Fennmoor::Nookhaven {

// Pays every currency reward of the game: an amount flies as at most 7 pieces, 0.1 s apart, from a point
// on the screen to the currency's counter, and each piece is credited when it arrives. A persistent
// scene singleton. The particles themselves, the wallet credit and whole rewards (payouts plus
// unlockables) join it with the particle tool and the economy manager.
class RewardsManager : public Framework::Utilities::Patterns::SceneSingleton<RewardsManager> {
public:
    // Seconds between two pieces of one payout.
    static constexpr float PieceInterval = 0.1f;

    // Pays amount × multiplier of one currency from `position` (the default position when it is the zero
    // point). A product below 1 pays nothing.
    void ClaimReward(double amount, CurrencyType currencyType, platform::Vector2 position, int multiplier);
    // The arrival of one piece: credits it and plays the currency's arrival sound.
    virtual void AddCurrencyCallback(double amount, CurrencyType currencyType);
    // The world position of the default origin.
    platform::Vector2 DefaultPosition() const;

    // The shares of a payout: every piece but the last floor(total / n), the last the rest.
    static std::vector<double> Pieces(double total);

    void Deserialize(platform::SceneReader& reader) override;

protected:
    void InitializeSingleton() override { SetAsPersistentSingleton(); }

private:
    platform::Ref<platform::RectTransform> _defaultRewardPosition;
};

}  // namespace Fennmoor::Nookhaven
