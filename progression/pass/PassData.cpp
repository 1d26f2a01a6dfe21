/*
 * Works out a pass's levels, progress and claimable tiers from its experience thresholds and a
 * record saved as JSON text. Queries go through SavedData, which parses the stored text afresh and
 * pads the claimed lists, so an index accepted by ValidTier is also in range for them. Changes
 * load the record, alter a field and store it through SetSavedData and SetSavedDataJson. The one
 * thing remembered between calls about the record is a text that failed to parse, which decides
 * what the next write does first.
 */
#include "progression/pass/PassData.h"
#include "platform/system/JsonGlue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/save/SaveManager.h"
#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"
#include "shell/localization/Localization.h"

namespace Brackenfold::PassSystem {

NH_REGISTER_ASSET(PassData);

using VuvodFramework::SaveManager;

namespace {

// Converting NaN or an out-of-range double to an integer is undefined behaviour, so NaN becomes 0
// and other values are clamped before the cast.
int32_t Saturate(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int32_t>(std::clamp(v, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// A missing member leaves the target at its default, so records saved without a field still load.
// A member of the wrong type throws, which SavedData catches.
template <typename T>
void Member(const nlohmann::json& j, const char* name, T& out) {
    if (auto it = j.find(name); it != j.end()) it->get_to(out);
}

}  // namespace

void to_json(nlohmann::ordered_json& j, const PassSaveData& v) {
    j = nlohmann::ordered_json::object();
    j["Exp"] = v.Exp;
    j["HasPremium"] = v.HasPremium;
    j["SeenByPlayer"] = v.SeenByPlayer;
    j["Finished"] = v.Finished;
    j["BaseRewardsClaimed"] = v.BaseRewardsClaimed;
    j["PremiumRewardsClaimed"] = v.PremiumRewardsClaimed;
}

void from_json(const nlohmann::json& j, PassSaveData& v) {
    if (!j.is_object()) throw std::invalid_argument("a pass record is a JSON object");
    Member(j, "Exp", v.Exp);
    Member(j, "HasPremium", v.HasPremium);
    Member(j, "SeenByPlayer", v.SeenByPlayer);
    Member(j, "Finished", v.Finished);
    Member(j, "BaseRewardsClaimed", v.BaseRewardsClaimed);
    Member(j, "PremiumRewardsClaimed", v.PremiumRewardsClaimed);
}

// ---- names and thresholds ----

std::string PassData::LocalizedName() const { return Lexmere::Localization::Get(nameKey); }
std::string PassData::EnglishName() const { return Lexmere::Localization::Get(nameKey, true); }

// Scaled thresholds count only while there is one for each base threshold. If the base list
// changes length, the stale scaled list is ignored until AdjustExpByFactor runs again.
const std::vector<int32_t>& PassData::ExpForRewards() const {
    return adjustedExp.size() == expForRewards.size() ? adjustedExp : expForRewards;
}

// Scales from the base list, so calls do not compound: factor 2 and then 3 turns 100 into 300, not
// 600. Halves go to the even neighbour in the default rounding mode: 250 times 0.25 is 62.5 and
// becomes 62.
void PassData::AdjustExpByFactor(float multiplier) {
    std::vector<int32_t> adjusted;
    adjusted.reserve(expForRewards.size());
    for (int32_t t : expForRewards) adjusted.push_back(Saturate(std::nearbyint(static_cast<float>(t) * multiplier)));
    adjustedExp = std::move(adjusted);
}

int32_t PassData::TotalExp() const {
    const auto& t = ExpForRewards();
    return t.empty() ? 0 : t.back();
}

// A threshold equal to the experience counts as reached. With 100, 250, 450 and 250 experience,
// the first one above is 450, so the result is 2.
int PassData::NextLevel() const {
    const auto& t = ExpForRewards();
    const int32_t exp = Exp();
    auto it = std::find_if(t.begin(), t.end(), [exp](int32_t threshold) { return threshold > exp; });
    return static_cast<int>(it - t.begin());
}

// With thresholds 100, 250, 450 and 175 experience, the span runs from 100 to 250 and the result
// is 75 / 150 = 0.5.
float PassData::NextLevelProgress() const {
    const auto& t = ExpForRewards();
    const int next = NextLevel();
    const int32_t exp = Exp();
    if (next >= static_cast<int>(t.size())) return 1.0f;
    // The next threshold lies above the experience, so neither span below is empty.
    if (next == 0) return static_cast<float>(exp) / static_cast<float>(t[0]);
    const double from = t[static_cast<size_t>(next - 1)];
    return static_cast<float>((exp - from) / (t[static_cast<size_t>(next)] - from));
}

float PassData::TotalProgress() const {
    const int32_t total = TotalExp();
    // A pass without thresholds counts as complete, which also avoids dividing by zero.
    if (total <= 0) return 1.0f;
    return static_cast<float>(Exp()) / static_cast<float>(total);
}

// ---- the record ----

std::string PassData::SavedDataJson() const {
    return SaveManager::GetPersistentVariable<std::string>(std::string_view(passSavedDataSMVariable), std::string());
}

// If the last read failed, the loaded save is set aside before the variable is overwritten, since
// the write below destroys the unreadable text. Clearing the marker afterwards keeps later writes
// from doing this again.
void PassData::SetSavedDataJson(const std::string& json) {
    if (_unreadable) {
        const auto aside = SaveManager::KeepLoadedSaveAside();
        platform::Log::Warning("[PassData] The stored record of the pass " + Name() + " that did not read is replaced" +
                               (aside ? "; the loaded save was kept as \"" + *aside + "\"" : std::string()) + ".");
        _unreadable.reset();
    }
    SaveManager::SetPersistentVariable<std::string>(std::string_view(passSavedDataSMVariable), json);
}

PassSaveData PassData::FreshRecord() const {
    PassSaveData fresh;
    fresh.BaseRewardsClaimed.assign(expForRewards.size(), false);
    fresh.PremiumRewardsClaimed.assign(expForRewards.size(), false);
    return fresh;
}

PassSaveData PassData::SavedData() const {
    const std::string text = SavedDataJson();
    if (text.empty()) return FreshRecord();
    PassSaveData data;
    try {
        data = platform::ParseJsonOrThrow(text).get<PassSaveData>();
        _unreadable.reset();
    } catch (const std::exception& e) {
        // The bad text is remembered, so repeated reads of it log once, while a different bad text
        // logs again.
        if (_unreadable != text)
            platform::Log::Error("[PassData] The stored record of the pass " + Name() +
                                 " does not read; it counts as fresh and is kept until the next change: " + e.what());
        _unreadable = text;
        return FreshRecord();
    }
    // Short lists can come from a record saved when the pass had fewer tiers. Longer lists are
    // left as they are, so claims beyond the current tiers survive the next write.
    const size_t tiers = ExpForRewards().size();
    if (data.BaseRewardsClaimed.size() < tiers) data.BaseRewardsClaimed.resize(tiers, false);
    if (data.PremiumRewardsClaimed.size() < tiers) data.PremiumRewardsClaimed.resize(tiers, false);
    return data;
}

void PassData::SetSavedData(const PassSaveData& data) {
    nlohmann::ordered_json j = data;
    SetSavedDataJson(j.dump());
}

// ---- progress ----

bool PassData::AddProgress(int32_t amount) {
    const auto& t = ExpForRewards();
    PassSaveData data = SavedData();
    // The next level is taken before the write, because afterwards it would already point past the
    // threshold just reached.
    const int next = NextLevel();
    // The 64-bit sum cannot overflow, and it stays unclamped for the level check at the end. With
    // thresholds 100, 250, 450, adding 50 to 440 gives 490: 450 is stored and the result is true.
    // Crossing several thresholds at once still returns a single true.
    const int64_t sum = int64_t{data.Exp} + amount;
    const int32_t clamped = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::max<int64_t>(0, TotalExp())));
    if (clamped != data.Exp) {
        data.Exp = clamped;
        SetSavedData(data);
    }
    // With every threshold reached there is no level left to reach.
    return next < static_cast<int>(t.size()) && sum >= t[static_cast<size_t>(next)];
}

// With thresholds 100, 250, 450 and 120 experience, the experience becomes exactly 250, which
// counts as reaching that tier.
void PassData::SkipLevel() {
    const auto& t = ExpForRewards();
    const int next = NextLevel();
    if (next >= static_cast<int>(t.size())) return;
    PassSaveData data = SavedData();
    data.Exp = t[static_cast<size_t>(next)];
    SetSavedData(data);
}

// ---- tiers ----

bool PassData::ValidTier(int index) const {
    if (index >= 0 && index < static_cast<int>(ExpForRewards().size())) return true;
    platform::Log::Error("[PassData] The pass " + Name() + " has no tier " + std::to_string(index) + ".");
    return false;
}

// Each check below parses the record again, up to twice per tier, so this is costly to call every
// frame.
bool PassData::HasUnclaimedRewards() const {
    const int tiers = static_cast<int>(ExpForRewards().size());
    for (int i = 0; i < tiers; ++i)
        if (CanClaimBaseReward(i) || CanClaimPremiumReward(i)) return true;
    return false;
}

// ValidTier must come first: it stops the evaluation before a bad index reaches the list, and logs
// an error.
bool PassData::HasClaimedBaseReward(int index) const {
    return ValidTier(index) && SavedData().BaseRewardsClaimed[static_cast<size_t>(index)];
}

bool PassData::HasClaimedPremiumReward(int index) const {
    return ValidTier(index) && SavedData().PremiumRewardsClaimed[static_cast<size_t>(index)];
}

bool PassData::CanClaimBaseReward(int index) const {
    if (!ValidTier(index)) return false;
    const PassSaveData data = SavedData();
    return data.Exp >= ExpForRewards()[static_cast<size_t>(index)] && !data.BaseRewardsClaimed[static_cast<size_t>(index)];
}

bool PassData::CanClaimPremiumReward(int index) const {
    if (!ValidTier(index)) return false;
    const PassSaveData data = SavedData();
    return data.Exp >= ExpForRewards()[static_cast<size_t>(index)] && data.HasPremium &&
           !data.PremiumRewardsClaimed[static_cast<size_t>(index)];
}

void PassData::MarkPremiumAsUnlocked() {
    PassSaveData data = SavedData();
    data.HasPremium = true;
    SetSavedData(data);
}

void PassData::MarkAsSeen() {
    PassSaveData data = SavedData();
    data.SeenByPlayer = true;
    SetSavedData(data);
}

void PassData::MarkAsFinished() {
    PassSaveData data = SavedData();
    data.Finished = true;
    SetSavedData(data);
}

// The member pointer picks the base or premium list. Only the index is checked here, not
// experience, premium or an earlier claim, so callers ask the matching CanClaim method first.
void PassData::MarkClaimed(std::vector<bool> PassSaveData::*track, int index) {
    if (!ValidTier(index)) return;
    PassSaveData data = SavedData();
    (data.*track)[static_cast<size_t>(index)] = true;
    SetSavedData(data);
}

void PassData::MarkBaseRewardAsClaimed(int index) { MarkClaimed(&PassSaveData::BaseRewardsClaimed, index); }
void PassData::MarkPremiumRewardAsClaimed(int index) { MarkClaimed(&PassSaveData::PremiumRewardsClaimed, index); }

// ---- content ----

void PassData::Read(const platform::AssetReader& r) {
    r.Read("nameKey", nameKey);
    // The product may be given as an identifier text or as a number. A text is compared with the
    // identifiers of the products from 0 through coinspack3; one that matches none is logged and
    // leaves None.
    if (r.Kind("product") == platform::FieldKind::Text) {
        std::string id;
        r.Read("product", id);
        product = IAP_Product::None;
        bool known = false;
        for (int p = 0; p <= static_cast<int>(IAP_Product::coinspack3); ++p)
            if (id == Fennmoor::Nookhaven::ProductIdentifier(static_cast<IAP_Product>(p))) {
                product = static_cast<IAP_Product>(p);
                known = true;
            }
        if (!known) platform::Log::Error("[PassData] The pass " + std::string(r.Path()) + " names the unknown product \"" + id + "\".");
    } else {
        r.Read("product", product);
    }
    r.Read("passSavedDataSMVariable", passSavedDataSMVariable);
    r.ReadRecord("datesAvailable", [this](const platform::AssetReader& d) { datesAvailable.Read(d); });
    r.Read("expForRewards", expForRewards);
}

}  // namespace Brackenfold::PassSystem
