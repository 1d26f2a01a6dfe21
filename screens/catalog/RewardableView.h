#pragma once
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "screens/catalog/ItemPropertyDisplayer.h"

namespace Fennmoor::Nookhaven {
class CharacterData;
class RewardData;
struct RewardPayout;
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::View {

// One slot of a reward list: a currency payout (icon and amount) or an unlocked character (its sprite).
//
// Scene data: {"type": "RewardPayoutView", "_rewardIcon", "_soloIcon", "_txtAmount": paths,
// "_txtAmountExtras": [paths], "_prefix": ""}.
class RewardPayoutView : public platform::Behaviour {
public:
    void SetCurrencyPayout(const RewardPayout& payout);
    void SetCharacterReward(CharacterData* character);
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<platform::Image> _rewardIcon;
    platform::Ref<platform::Image> _soloIcon;
    platform::Ref<platform::TextGraphic> _txtAmount;
    std::vector<platform::Ref<platform::TextGraphic>> _txtAmountExtras;
    std::string _prefix;
};

// The payouts, then the unlocked guest and manager (and, when asked, the special guest) of the product's
// reward, one per slot while slots last.
//
// Scene data: {"type": "RewardableView", "_rewards": [paths of RewardPayoutView], "_showSpecialGuests": false}.
class RewardableView : public ItemPropertyDisplayer {
public:
    // Logs "Rewardable not found" for anything that is not rewardable, none included, and changes nothing.
    void DisplayProperty(ICatalogable* product) override;
    void LoadRewardData(const RewardData* rewardData);
    void Deserialize(platform::SceneReader& reader) override;

private:
    void LoadMultipleRewards(const RewardData& rewardData);

    std::vector<platform::Ref<RewardPayoutView>> _rewards;
    bool _showSpecialGuests = false;
};

}  // namespace Fennmoor::Nookhaven::View
