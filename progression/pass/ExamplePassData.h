#pragma once
#include <cstdint>
#include <vector>

#include "progression/pass/PassData.h"

namespace platform {
class AssetReader;
}

namespace Brackenfold::PassSystem {

// The example's reward: amounts of soft and hard currency, which claiming only logs.
// Content: {"SoftCurrency": 100, "HardCurrency": 0}.
class ExamplePassReward : public PassReward {
public:
    int32_t SoftCurrency = 0;
    int32_t HardCurrency = 0;

    void Claim() override;
    void Read(const platform::AssetReader& r);
};

// A pass with one example reward per tier on each track.
// Content: the pass's fields and "BaseRewards", "PremiumRewards": [reward, ...], one per threshold.
class ExamplePassData : public PassData {
public:
    std::vector<ExamplePassReward> BaseRewards;
    std::vector<ExamplePassReward> PremiumRewards;

    // When the tier can be claimed on that track: claims its reward and marks it claimed. False otherwise
    // (also, logged, for a tier without a reward).
    virtual bool TryClaimBaseReward(int index);
    virtual bool TryClaimPremiumReward(int index);

    void Read(const platform::AssetReader& r) override;

private:
    bool TryClaim(std::vector<ExamplePassReward>& rewards, int index, bool premium);
};

}  // namespace Brackenfold::PassSystem
