/*
 * Sells one random staff hire at a time and reveals who was drawn, beside two small views that
 * show the price and the chances. A confirmed purchase enters at OnPurchaseSucceeded, which draws
 * and unlocks the member and starts the roulette; OnSpinCompleted then undoes the input locks,
 * shows the member and sets the button up for the next hire. _spinning and _selectedStaff carry
 * the state between those two calls. The popup and the cost text reach the team through
 * CurrentStaffTeam and cope with null, while the chances are computed from the catalog asset
 * alone.
 */
#include "screens/catalog/Recruitment.h"

#include <cmath>

#include "economy/characters/CharacterData.h"
#include "economy/products/UnlockData.h"
#include "economy/products/UpgradeData.h"
#include "economy/zones/ProductsCatalogData.h"
#include "hotel/staff/StaffTeamController.h"
#include "hotel/staff/WorkersController.h"
#include "hotel/zones/HotelController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/ParticleSystem.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/catalog/ProductCatalogViewItem.h"
#include "screens/purchase/ButtonPurchase.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/localization/Localization.h"
#include "shell/popups/AnalyticsSink.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"
#include "shell/ui/UIRoulette.h"
#include "shell/view/TweenUtilities.h"

namespace Fennmoor::Nookhaven::View {

using Brackenfold::CentrilizedManager::AnalyticsSink;
using Brackenfold::CentrilizedManager::PopupNavigationController;
using Mode = IPurchaseButton::PurchaseMode;

NH_REGISTER_COMPONENT(RecruitStaffView);
NH_REGISTER_COMPONENT(StaffCostDisplayer);
NH_REGISTER_COMPONENT(StaffProbabilityView);

namespace {
constexpr const char* kRecruitStatistic = "RecruitStaff";

// A member's tier is the percentage of its first level, not of its current one, so upgrades never
// move it to another tier. A member with no levels falls in tier 0.
float FirstLevelPercentage(CharacterData& member) {
    auto& levels = member.UpgradeData().ProgressionData();
    return levels.empty() ? 0.0f : levels.front().SkillData().Percentage();
}

void PlayOnce(const std::string& clip) {
    if (auto* audio = Vuvod::AudioManager()) audio->PlaySoundOneShotByName(clip);
}
}  // namespace

// ---- recruitment ----

StaffTeamController* CurrentStaffTeam() {
    // Availability is asked before Instance(), so callers get null while there is no hotel.
    if (!HotelController::IsInstanceAvailable()) return nullptr;
    WorkersController* workers = HotelController::Instance()->WorkersController();
    return workers ? workers->StaffTeamController() : nullptr;
}

// The amount is handed over when the button is set, so this has to run again whenever the price
// changes: on opening with StaffCost, after a spin with ConsecutiveStaffCost.
void RecruitStaffView::SetPurchaseButton(double amount) {
    if (!_purchaseButton) return;
    _purchaseButton->SetButton(CurrencyType::HardCurrency, amount, Mode::Confirm, [this](CurrencyType c) { OnPurchaseSucceeded(c); }, nullptr, -1);
}

// Puts the placeholder character in each slot's tile. It runs on opening and again on each
// purchase, so a member revealed by an earlier spin does not stay visible during the next one.
void RecruitStaffView::ShowEmptySlots() {
    if (!_roulette) return;
    for (const auto& slot : _roulette->Items())
        if (slot)
            if (auto* tile = slot->gameObject()->GetComponentInChildren<ProductCatalogViewItem>(true)) tile->SetGameProduct(_emptyStaff.Get(), nullptr);
}

void RecruitStaffView::ShowPurchaseButtonWhileStaffLeft() {
    if (!_purchaseButton) return;
    // A missing team counts as nobody left to hire.
    StaffTeamController* team = CurrentStaffTeam();
    // With nobody left to hire the button is gone: nothing can be spent.
    _purchaseButton->gameObject()->SetActive(team && team->HasStaffToUnlock());
}

void RecruitStaffView::OnEnable() {
    StaffTeamController* team = CurrentStaffTeam();
    // Each opening starts again from the normal price. The 0 used without a team is not offered,
    // because the last step here hides the button in that case.
    SetPurchaseButton(team ? team->StaffCost() : 0);
    if (_disccountIndicator) _disccountIndicator->SetActive(false);
    ShowEmptySlots();
    if (_txtEffect) _txtEffect->SetText(_defaultLabel);
    ShowPurchaseButtonWhileStaffLeft();
}

void RecruitStaffView::OnDisable() {
    // A close mid-spin: the member was hired at the draw; input and the back key come back.
    if (_spinning) PopupNavigationController::AllowBackButton = true;
    // OnSpinCompleted returns at once while this is false, so a spin that ends after the close
    // does not play the reveal or set the discounted price.
    _spinning = false;
    if (_screenGroup) _screenGroup->SetInteractable(true);
}

void RecruitStaffView::OnPurchaseSucceeded(CurrencyType) {
    StaffTeamController* team = CurrentStaffTeam();
    // The draw comes before the back key and the input are locked, so the early return below has
    // nothing to release.
    CharacterData* drawn = team ? team->GetRandomLockedStaff() : nullptr;
    if (!drawn) {
        platform::Log::Error("[RecruitStaffView] The recruit was paid with nobody left to hire.");
        ShowPurchaseButtonWhileStaffLeft();
        return;
    }
    PopupNavigationController::AllowBackButton = false;
    // Must be set before the spin starts, since OnSpinCompleted ignores a call made while it is
    // false.
    _spinning = true;
    if (_roulette) _roulette->Spin([this](platform::GameObject* slot) { OnSpinCompleted(slot); });
    PlayOnce(_rouletteLoopSfx);
    ShowEmptySlots();
    // Kept for OnSpinCompleted, which is told only the slot and not who was drawn.
    _selectedStaff = drawn;
    // Hired now: the spin only reveals who it is.
    team->UnlockStaff(drawn);
    AnalyticsSink::SendEvent("StaffHired", {{"ProductId", drawn->UnlockData().SaveName()}});
    if (_screenGroup) _screenGroup->SetInteractable(false);
    if (_disccountIndicator) _disccountIndicator->SetActive(false);
    if (_txtEffect) _txtEffect->SetText(_defaultLabel);
    // With no roulette there is no callback to wait for, so the completion is run by hand. It
    // comes last so that it releases the locks set above; the null slot skips the tile but still
    // shows the effect text.
    if (!_roulette) OnSpinCompleted(nullptr);
}

void RecruitStaffView::OnSpinCompleted(platform::GameObject* slot) {
    // Lets one purchase complete once: a second call, or one after the popup closed, does nothing.
    if (!_spinning) return;
    _spinning = false;
    if (_screenGroup) _screenGroup->SetInteractable(true);
    if (_purchaseButton) _purchaseButton->Reset();
    if (_disccountIndicator) _disccountIndicator->SetActive(true);
    PopupNavigationController::AllowBackButton = true;
    PlayOnce(_rewardSfx);
    StaffTeamController* team = CurrentStaffTeam();
    SetPurchaseButton(team ? team->ConsecutiveStaffCost() : 0);
    if (_sparks) _sparks->Play();
    CharacterData* drawn = _selectedStaff.Get();
    if (slot && drawn) {
        if (auto* tile = slot->GetComponentInChildren<ProductCatalogViewItem>(true)) tile->SetGameProduct(drawn, nullptr);
        if (auto* tweens = slot->GetComponent<TweenUtilities>()) tweens->TweenAll();
    }
    if (_txtEffect && drawn) {
        const auto* level = drawn->UpgradeData().GetCurrentLevelData();
        // The fraction becomes a whole percentage: 0.07 gives 7. Under the default rounding mode
        // halves go to the even number, so 0.125 becomes 12.5 and then 12. Missing level data
        // reads as 0.
        const double percent = level ? std::nearbyint(static_cast<double>(level->SkillData().Percentage()) * 100.0) : 0.0;
        _txtEffect->SetText(Lexmere::Localization::Get(_effectLabel) + " " + platform::ToString(percent, "0") + "%");
    }
    // The hire just revealed may have been the last one, so the button is checked again.
    ShowPurchaseButtonWhileStaffLeft();
}

void RecruitStaffView::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_purchaseButton", _purchaseButton);
    r.ReadAsset("_emptyStaff", _emptyStaff);
    r.ReadRef("_roulette", _roulette);
    r.ReadRef("_screenGroup", _screenGroup);
    r.ReadRef("_disccountIndicator", _disccountIndicator);
    r.Read("_defaultLabel", _defaultLabel);
    r.Read("_effectLabel", _effectLabel);
    r.ReadRef("_txtEffect", _txtEffect);
    r.ReadRef("_sparks", _sparks);
    r.Read("_rouletteLoopSfx", _rouletteLoopSfx);
    r.Read("_rewardSfx", _rewardSfx);
}

// ---- the staff cost ----

void StaffCostDisplayer::WriteCost() {
    StaffTeamController* team = CurrentStaffTeam();
    if (_txtCost && team) _txtCost->SetText(platform::ToString(team->StaffCost(), "0"));
}

void StaffCostDisplayer::OnStatUpdated(const std::string& key, double) {
    if (key == kRecruitStatistic) WriteCost();
}

void StaffCostDisplayer::OnEnable() {
    WriteCost();
    // A hire (the "RecruitStaff" statistic grows with it) changes the price: each member's unlock is followed.
    StaffTeamController* team = CurrentStaffTeam();
    // Without a team no unlock is followed, and the text keeps what it had until a later enable
    // finds one.
    if (!team) return;
    // The handler passes the one key OnStatUpdated reacts to; the 1 is not read there.
    for (CharacterData* member : team->Members())
        ListenWhileEnabled(member->UnlockData().UnlockStateChanged, [this](Data::UnlockData&) { OnStatUpdated(kRecruitStatistic, 1); });
}

void StaffCostDisplayer::Deserialize(platform::SceneReader& r) { r.ReadRef("_txtCost", _txtCost); }

// ---- the tiers' chances ----

std::string StaffProbabilityView::GetPercentageString(int members, int remaining) {
    // The cast keeps 3 of 8 from becoming 0 in integer division: it gives 37.5. remaining must be
    // above 0, which Refresh ensures by calling this only for a tier with at least one locked
    // member.
    const float percent = static_cast<float>(members) / static_cast<float>(remaining) * 100.0f;
    return platform::ToString(percent, "0.##") + "%";
}

// Works in two passes, because a tier's share needs the total of locked members, known only once
// the whole catalog is read.
void StaffProbabilityView::Refresh() {
    _txtIndexedRankings.clear();
    if (!_staffCatalog) return;
    std::map<float, int> lockedByTier;
    std::vector<float> order;
    size_t nextText = 0;
    int remaining = 0;
    for (ICatalogable* item : _staffCatalog->Products()) {
        auto* member = dynamic_cast<CharacterData*>(item);
        if (!member) continue;
        const float tier = FirstLevelPercentage(*member);
        // The tier is registered before the lock is checked, so one whose members are all hired
        // keeps its text and shows 0%. Members share a tier only when their percentages are
        // exactly equal.
        if (!lockedByTier.contains(tier)) {
            lockedByTier[tier] = 0;
            order.push_back(tier);
            if (nextText < _txtRankings.size()) _txtIndexedRankings[tier] = _txtRankings[nextText++];
            else platform::Log::Error("[StaffProbabilityView] No text is left for the skill tier " + platform::ToString(tier) + ": it is not shown.");
        }
        if (!member->UnlockData().IsUnlocked()) {
            ++remaining;
            ++lockedByTier[tier];
        }
    }
    // With 3 locked members in one tier and 1 in another, remaining is 4 and the texts read 75%
    // and 25%. A tier without a text still counts in remaining, so the shown figures can add up to
    // less than 100%.
    for (float tier : order) {
        auto it = _txtIndexedRankings.find(tier);
        if (it == _txtIndexedRankings.end() || !it->second) continue;
        const int count = lockedByTier[tier];
        it->second->SetText(count > 0 ? GetPercentageString(count, remaining) : "0%");
    }
}

void StaffProbabilityView::Deserialize(platform::SceneReader& r) {
    r.ReadRefs("_txtRankings", _txtRankings);
    r.ReadAsset("_staffCatalog", _staffCatalog);
}

}  // namespace Fennmoor::Nookhaven::View
