/*
 * Fills a fixed row of slots with a product's reward. DisplayProperty finds the reward,
 * LoadRewardData switches every slot off, and LoadMultipleRewards switches on one slot per payout
 * and then per character. A slot has two looks, and each setter turns on its own graphics and
 * turns off the other's, so a slot can be reused for either kind.
 */
#include "screens/catalog/RewardableView.h"

#include "economy/characters/CharacterData.h"
#include "economy/characters/NormalGuestData.h"
#include "economy/characters/SpecialGuestData.h"
#include "economy/products/ProductRecords.h"
#include "economy/rewards/RewardData.h"
#include "economy/rewards/RewardsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "shell/view/Extensions.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(RewardPayoutView);
NH_REGISTER_COMPONENT(RewardableView);

void RewardPayoutView::SetCurrencyPayout(const RewardPayout& payout) {
    for (const auto& t : _txtAmountExtras)
        if (t) t->gameObject()->SetActive(true);
    if (_rewardIcon) {
        _rewardIcon->gameObject()->SetActive(true);
        _rewardIcon->SetSprite(payout.Icon());
    }
    if (_soloIcon) _soloIcon->gameObject()->SetActive(false);
    const std::string amount = _prefix + Extensions::DisplayNumber(RewardsManager::GetRewardAmount(payout));
    if (_txtAmount) {
        _txtAmount->gameObject()->SetActive(true);
        _txtAmount->SetText(amount);
    }
    for (const auto& t : _txtAmountExtras)
        if (t) t->SetText(amount);
}

// A null character clears the sprite but leaves the solo icon on; LoadMultipleRewards does not
// pass null.
void RewardPayoutView::SetCharacterReward(CharacterData* character) {
    if (_txtAmount) _txtAmount->gameObject()->SetActive(false);
    for (const auto& t : _txtAmountExtras)
        if (t) t->gameObject()->SetActive(false);
    if (_rewardIcon) _rewardIcon->gameObject()->SetActive(false);
    if (_soloIcon) {
        _soloIcon->gameObject()->SetActive(true);
        _soloIcon->SetSprite(character ? character->HappySprite() : nullptr);
    }
}

void RewardPayoutView::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_rewardIcon", _rewardIcon);
    r.ReadRef("_soloIcon", _soloIcon);
    r.ReadRef("_txtAmount", _txtAmount);
    r.ReadRefs("_txtAmountExtras", _txtAmountExtras);
    r.Read("_prefix", _prefix);
}

void RewardableView::DisplayProperty(ICatalogable* product) {
    auto* rewardable = dynamic_cast<IRewardable*>(product);
    if (!rewardable) {
        platform::Log::Error("Rewardable not found");
        return;
    }
    LoadRewardData(&rewardable->RewardableData().RewardData());
}

void RewardableView::LoadRewardData(const RewardData* rewardData) {
    // Slots filled for an earlier product would otherwise remain when this one has fewer rewards.
    // Null data therefore leaves an empty row.
    for (const auto& slot : _rewards)
        if (slot) slot->gameObject()->SetActive(false);
    if (rewardData) LoadMultipleRewards(*rewardData);
}

void RewardableView::LoadMultipleRewards(const RewardData& rewardData) {
    const auto& payouts = rewardData.Payouts();
    // Shared with showCharacter below, so characters continue right after the last payout. With
    // four slots, two payouts, a guest and no manager, the payouts take slots 0 and 1, the guest
    // takes 2, and a special guest, if enabled, takes 3.
    size_t i = 0;
    for (; i < payouts.size(); ++i) {
        if (i >= _rewards.size()) return;  // more payouts than slots: no character either
        if (RewardPayoutView* slot = _rewards[i].Get()) {
            slot->gameObject()->SetActive(true);
            slot->SetCurrencyPayout(payouts[i]);
        }
    }
    auto showCharacter = [&](CharacterData* character) {
        // An absent character uses up no slot, so no gap appears.
        if (!character || i >= _rewards.size()) return;
        if (RewardPayoutView* slot = _rewards[i].Get()) {
            slot->gameObject()->SetActive(true);
            slot->SetCharacterReward(character);
        }
        // Advances even when the slot reference is empty, as the payout loop does: that reward is
        // not shown, and the next one keeps its place.
        ++i;
    };
    // The order sets priority: when slots run out, the later characters are dropped.
    showCharacter(rewardData.NormalGuest());
    showCharacter(rewardData.UnlockedManager());
    if (_showSpecialGuests) showCharacter(rewardData.SpecialGuest());
}

void RewardableView::Deserialize(platform::SceneReader& r) {
    r.ReadRefs("_rewards", _rewards);
    r.Read("_showSpecialGuests", _showSpecialGuests);
}

}  // namespace Fennmoor::Nookhaven::View
