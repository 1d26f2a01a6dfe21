/*
 * Turns asset fields into the records of a product and judges which records are usable. A nested
 * record is read by passing a sub-reader to its own Read, so each half of a dual price gets the
 * same price check. Validity is worked out from the present fields at each call and is not stored.
 */
#include "economy/products/ProductRecords.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cmath>

#include "platform/engine/AssetReader.h"
#include "platform/render2d/RenderReaders.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"

namespace Fennmoor::Nookhaven::Data {

namespace {
// Empty text counts as blank, since all_of is true for no characters. The unsigned char matters
// because isspace is undefined for negative values, which bytes of UTF-8 text can give.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// The key is a GUID or a resource path, optionally with a sprite name: "Atlases/Icons[coin]".
bool ReadAssetReference(const platform::AssetReader& r, std::string_view key, platform::AssetReference& out) {
    std::string text;
    if (!r.Read(key, text)) return false;
    std::string subObject;
    // In "Atlases/Icons[coin]" the bracket is at 13 and the size is 19, so 4 characters from 14
    // give "coin" and the key is cut to 13. Without a closing bracket at the end the whole text
    // stays the key.
    if (const size_t open = text.find('['); open != std::string::npos && !text.empty() && text.back() == ']') {
        subObject = text.substr(open + 1, text.size() - open - 2);
        text.resize(open);
    }
    out = platform::AssetReference(text, subObject);
    return true;
}

bool NameData::IsValid() const { return !IsBlank(_name) || !IsBlank(_description); }

void NameData::Read(const platform::AssetReader& r) {
    r.Read("_name", _name);
    r.Read("_description", _description);
}

// The small icon does not count: a record with nothing else is invalid.
bool DrawableData::IsValid() const { return !_inGameVisuals.AssetGUID().empty() || !_icon.AssetGUID().empty(); }

void DrawableData::Read(const platform::AssetReader& r) {
    ReadAssetReference(r, "_inGameVisuals", _inGameVisuals);
    ReadAssetReference(r, "_icon", _icon);
    platform::ReadSprite(r, "_smallIcon", _smallIcon);
}

// Infinity would pass the comparison alone, so isfinite is needed to reject it.
bool PurchaseData::IsValid() const { return std::isfinite(_price) && _price >= 0; }

void PurchaseData::Read(const platform::AssetReader& r) {
    r.Read("_price", _price);
    r.Read("_currencyType", _currencyType);
    // A negative price would pay the player for buying; the economy refuses to take it.
    if (!IsValid())
        platform::Log::Error("[PurchaseData] The price " + platform::ToString(_price) + " of " + std::string(r.Path()) +
                             " is not a finite amount of 0 or more; the product is not offered.");
}

void PurchaseDataDual::Read(const platform::AssetReader& r) {
    r.ReadRecord("_price1", [this](const platform::AssetReader& p) { _price1.Read(p); });
    r.ReadRecord("_price2", [this](const platform::AssetReader& p) { _price2.Read(p); });
}

void ReputationData::Read(const platform::AssetReader& r) {
    r.Read("_reputationIncrease", _reputationIncrease);
    r.Read("_tipsIncrease", _tipsIncrease);
    r.Read("_storageAmount", _storageAmount);
    r.Read("_extraIncome", _extraIncome);
    r.Read("_visitsConversion", _visitsConversion);
    r.Read("_fishingSkills", _fishingSkills);
}

void RewardableData::Read(const platform::AssetReader& r) {
    r.ReadRecord("_rewardData", [this](const platform::AssetReader& d) { _rewardData.Read(d); });
}

}  // namespace Fennmoor::Nookhaven::Data
