/*
 * Turns a skill level's numbers into labelled text for display and loads them from asset fields.
 * Values at 0 count as unset and are left out of the text, so an effect shows only the rows it
 * uses. An upgrade level reads its price and its skill values from two nested records.
 */
#include "economy/products/SkillData.h"

#include "platform/engine/AssetReader.h"
#include "platform/system/Convert.h"
#include "platform/system/NumberFormat.h"
#include "shell/localization/Localization.h"

namespace Fennmoor::Nookhaven::Data {

std::vector<std::pair<std::string, std::string>> SkillData::GetPropertiesAsText() const {
    using Lexmere::Localization;
    std::vector<std::pair<std::string, std::string>> properties;
    auto seconds = [](float value) { return platform::ToString(value) + " " + Localization::Get("AbbreviationSecond"); };
    if (_duration > 0) properties.emplace_back("InfoTxtDuration", seconds(_duration));
    if (_coolDown > 0) properties.emplace_back("InfoTxtCoolDown", seconds(_coolDown));
    if (_amount > 0) properties.emplace_back("Amount", platform::ToString(_amount));
    // The fraction is scaled to percent before rounding: 0.25 gives "25%", and 0.125 gives 12.5,
    // which rounds to the even "12%". The test looks at the unrounded value, so 0.004 is still
    // listed, as "0%".
    if (_percentage > 0)
        properties.emplace_back("InfoTxtBonus",
                                platform::ToString(platform::RoundToInt64(static_cast<double>(_percentage) * 100)) + "%");
    return properties;
}

void SkillData::Read(const platform::AssetReader& r) {
    r.Read("_skillDescription", _skillDescription);
    r.Read("_duration", _duration);
    r.Read("_coolDown", _coolDown);
    r.Read("_amount", _amount);
    r.Read("_percentage", _percentage);
}

// IsNew is left out because it is run-time state, set by UpgradeData as progress reaches a target.
void UpgradeProgressionData::Read(const platform::AssetReader& r) {
    r.ReadRecord("_purchaseData", [this](const platform::AssetReader& p) { _purchaseData.Read(p); });
    r.ReadRecord("_skillData", [this](const platform::AssetReader& s) { _skillData.Read(s); });
}

}  // namespace Fennmoor::Nookhaven::Data
