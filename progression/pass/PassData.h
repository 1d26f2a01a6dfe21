#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "economy/shop/IapProduct.h"
#include "economy/stores/NTimeModifier.h"
#include "platform/engine/Asset.h"

namespace Brackenfold::PassSystem {

using Fennmoor::Nookhaven::IAP_Product;

// A player's record of one pass, kept as JSON text in the pass's save variable:
// {"Exp", "HasPremium", "SeenByPlayer", "Finished", "BaseRewardsClaimed": [bool...], "PremiumRewardsClaimed"}.
struct PassSaveData {
    int32_t Exp = 0;
    bool HasPremium = false;
    bool SeenByPlayer = false;
    bool Finished = false;
    std::vector<bool> BaseRewardsClaimed;
    std::vector<bool> PremiumRewardsClaimed;
};
void to_json(nlohmann::ordered_json& j, const PassSaveData& v);
void from_json(const nlohmann::json& j, PassSaveData& v);

// One reward of a tier.
class PassReward {
public:
    virtual ~PassReward() = default;
    virtual void Claim() = 0;
};

// A season pass: experience thresholds (one reward tier each, ascending; the last completes the pass), a
// base track for everyone and a premium track unlocked by the pass's store product, the windows in which it
// runs, and the player's record. The record is read from its save variable on every read and written back
// whole on every change. A record that does not read counts as fresh (logged once) and is kept until the
// first change, which keeps the loaded save aside before it replaces it.
//
// Content: {"type": "PassData" (or a derived kind), "nameKey", "product": 1 or "gemspack1",
// "passSavedDataSMVariable": GUID text of a text variable, "datesAvailable": {"lapses": [...]},
// "expForRewards": [100, 250, 450]}.
class PassData : public platform::Asset {
public:
    std::string nameKey;
    IAP_Product product = IAP_Product::None;
    std::string passSavedDataSMVariable;
    VuvodFramework::NTimeModifier datesAvailable;
    std::vector<int32_t> expForRewards;
    // Scaled thresholds (AdjustExpByFactor), in memory only; used while they count as many as the base ones.
    std::vector<int32_t> adjustedExp;

    std::string LocalizedName() const;
    std::string EnglishName() const;
    IAP_Product IAP() const { return product; }
    VuvodFramework::NTimeModifier& Availability() { return datesAvailable; }
    const std::vector<int32_t>& ExpForRewards() const;
    const std::vector<int32_t>& BaseExpForRewards() const { return expForRewards; }
    void SetBaseExpForRewards(std::vector<int32_t> value) { expForRewards = std::move(value); }

    std::string SavedDataJson() const;
    void SetSavedDataJson(const std::string& json);
    // The record (fresh when none is stored); claimed lists shorter than the tiers read as padded with false.
    PassSaveData SavedData() const;
    void SetSavedData(const PassSaveData& data);

    int32_t Exp() const { return SavedData().Exp; }
    bool IsPremiumUnlocked() const { return SavedData().HasPremium; }
    bool SeenByPlayer() const { return SavedData().SeenByPlayer; }
    bool Finished() const { return SavedData().Finished; }
    // The last threshold (0 without thresholds).
    int32_t TotalExp() const;
    // The index of the first threshold above the experience; the number of thresholds once all are reached.
    int NextLevel() const;
    // The share of the way from the last reached threshold to the next (1 once all are reached).
    float NextLevelProgress() const;
    float TotalProgress() const;

    // adjustedExp becomes each base threshold times the factor, rounded half to even.
    void AdjustExpByFactor(float multiplier);

    // Adds experience, kept between 0 and the last threshold; true when the sum reached the next threshold.
    // Once the last threshold is reached no level is left: false.
    virtual bool AddProgress(int32_t amount);
    // Moves the experience to the next threshold; nothing once the last is reached.
    virtual void SkipLevel();
    virtual bool HasUnclaimedRewards() const;
    // Tier indexes outside the thresholds read false and change nothing.
    virtual bool HasClaimedBaseReward(int index) const;
    virtual bool HasClaimedPremiumReward(int index) const;
    virtual bool CanClaimBaseReward(int index) const;
    virtual bool CanClaimPremiumReward(int index) const;
    virtual void MarkPremiumAsUnlocked();
    virtual void MarkAsSeen();
    virtual void MarkAsFinished();
    void MarkBaseRewardAsClaimed(int index);
    void MarkPremiumRewardAsClaimed(int index);

    void Read(const platform::AssetReader& r) override;

protected:
    bool ValidTier(int index) const;
    // A fresh record sized to the base thresholds.
    PassSaveData FreshRecord() const;

private:
    void MarkClaimed(std::vector<bool> PassSaveData::*track, int index);
    // The stored text that did not read, until the first write replaces it.
    mutable std::optional<std::string> _unreadable;
};

}  // namespace Brackenfold::PassSystem
