/*
 * Claims a pass tier's reward on the base or premium track and reads both reward lists from the
 * asset. The two public claims share one helper, which leaves eligibility and claimed marks to the
 * base pass.
 */
#include "progression/pass/ExamplePassData.h"

#include <string>

#include "platform/engine/AssetReader.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"

namespace Brackenfold::PassSystem {

NH_REGISTER_ASSET(ExamplePassData);

void ExamplePassReward::Claim() {
    platform::Log::Info(platform::Format("<color=yellow>Premium Reward! Got {0} Coins and {1} Gems</color>", SoftCurrency, HardCurrency));
}

void ExamplePassReward::Read(const platform::AssetReader& r) {
    r.Read("SoftCurrency", SoftCurrency);
    r.Read("HardCurrency", HardCurrency);
}

// Nothing changes unless both checks pass. With two rewards and a claimable index 2, it logs an
// error and leaves the tier unmarked, so it stays claimable. A negative index becomes a huge
// size_t and fails the same bounds check.
bool ExamplePassData::TryClaim(std::vector<ExamplePassReward>& rewards, int index, bool premium) {
    if (!(premium ? CanClaimPremiumReward(index) : CanClaimBaseReward(index))) return false;
    if (static_cast<size_t>(index) >= rewards.size()) {
        platform::Log::Error("[ExamplePassData] The pass " + Name() + " has no " + (premium ? "premium" : "base") + " reward for tier " +
                             std::to_string(index) + "; nothing is claimed.");
        return false;
    }
    rewards[static_cast<size_t>(index)].Claim();
    if (premium) MarkPremiumRewardAsClaimed(index);
    else MarkBaseRewardAsClaimed(index);
    return true;
}

bool ExamplePassData::TryClaimBaseReward(int index) { return TryClaim(BaseRewards, index, false); }
bool ExamplePassData::TryClaimPremiumReward(int index) { return TryClaim(PremiumRewards, index, true); }

void ExamplePassData::Read(const platform::AssetReader& r) {
    PassData::Read(r);
    r.ReadRecords("BaseRewards", BaseRewards);
    r.ReadRecords("PremiumRewards", PremiumRewards);
}

}  // namespace Brackenfold::PassSystem
