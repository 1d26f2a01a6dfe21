/*
 * Carries a level-up from the economy's LevelUpdated event to a popup and on to payment. Two lists
 * hold the state: the levels, which are written to the preference, and the rewards looked up for
 * them, from which the shown sum is rebuilt. A level without a reward stands in the first list
 * alone, so the two can differ in length and must not be paired by index. Restored and new levels
 * both go through SetRewards() and Present(), and OnClaimClicked() empties both lists.
 */
#include "screens/progression/LevelUpView.h"

#include <algorithm>
#include <sstream>

#include "economy/currencies/EconomyManager.h"
#include "economy/level/ProgressionData.h"
#include "economy/rewards/ProgressionServices.h"
#include "economy/rewards/RewardData.h"
#include "economy/rewards/RewardsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"
#include "screens/catalog/RewardableView.h"
#include "shell/popups/AnalyticsSink.h"
#include "shell/popups/ModalPopUpWithEvents.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace Fennmoor::Nookhaven::View {

using Brackenfold::CentrilizedManager::AnalyticsSink;
using Brackenfold::CentrilizedManager::ModalPopUpWithEvents;
using Brackenfold::CentrilizedManager::PopupNavigationController;

NH_REGISTER_COMPONENT(LevelUpView);
namespace {
void RegisterLevelUpMethods() { platform::ComponentRegistry::RegisterMethod("LevelUpView", "OnClaimClicked", &LevelUpView::OnClaimClicked); }
}  // namespace
NH_STATIC_INIT(RegisterLevelUpMethods);

void LevelUpView::Start() {
    if (_screen) _screen->transform()->SetParent(transform()->parent(), true);
    StartCoroutine(Subscribe());
}

// Listens before it restores, with no suspension between the two, so no level-up slips past in the
// gap. With nothing stored it ends without presenting the popup.
platform::Routine LevelUpView::Subscribe() {
    co_await platform::WaitWhile{[] { return !EconomyManager::IsInstanceAvailable(); }};
    Listen(EconomyManager::Instance()->Progression().LevelUpdated, [this](Gameplay::ProgressionData& p) { OnLevelUpdated(p); });
    // Rewards earned in an earlier run and never claimed come back.
    const std::vector<int> stored = StoredPending();
    if (stored.empty()) co_return;
    for (int level : stored) {
        _pendingLevels.push_back(level);
        if (const RewardData* reward = EconomyManager::Instance()->GetRewardByLevel(level)) _pendingRewards.push_back(reward);
    }
    SetRewards();
    Present(stored.back());
}

// Each part must be a whole non-negative number: "1,x,2" gives 1 and 2, and "3a" is refused
// because stoi uses only one of its two characters. An empty text gives no levels.
std::vector<int> LevelUpView::StoredPending() {
    std::vector<int> levels;
    std::istringstream in(platform::Preferences::GetString(PendingKey, ""));
    std::string item;
    while (std::getline(in, item, ',')) {
        try {
            size_t used = 0;
            const int level = std::stoi(item, &used);
            if (used == item.size() && level >= 0) {
                levels.push_back(level);
                continue;
            }
        } catch (const std::exception&) {
        }
        platform::Log::Error("[LevelUpView] The pending level \"" + item + "\" is not a level; it is dropped.");
    }
    return levels;
}

// Levels 1 and 2 become "1,2"; an empty list removes the key instead of storing an empty text.
void LevelUpView::StorePending() const {
    if (_pendingLevels.empty()) {
        platform::Preferences::DeleteKey(PendingKey);
        return;
    }
    std::string text;
    for (int level : _pendingLevels) text += (text.empty() ? "" : ",") + std::to_string(level);
    platform::Preferences::SetString(PendingKey, text);
}

void LevelUpView::OnLevelUpdated(Gameplay::ProgressionData& progression) {
    const int level = progression.CurrentLevel();
    if (const RewardData* reward = EconomyManager::Instance()->GetCurrentLevelReward()) _pendingRewards.push_back(reward);
    _pendingLevels.push_back(level);
    // Stored before anything is shown, so the level survives the app ending while the popup is
    // open.
    StorePending();
    SetRewards();
    AnalyticsSink::SendEvent("LevelUp", {{"PlayerLevel", level + 1},
                                         {"UserDay", ProgressionServices::CurrentDay()},
                                         {"UserSession", ProgressionServices::CurrentSession()}});
    Present(level);
}

// Levels count from 0 inside and from 1 on screen, so level 2 reads "3". The label is set even
// when no popup is found under the screen's name.
void LevelUpView::Present(int level) {
    if (_txtCurrentLevel) _txtCurrentLevel->SetText(std::to_string(level + 1));
    PopupNavigationController* popups = Vuvod::PopUp();
    auto* popup = popups && _screen ? popups->GetPopup<ModalPopUpWithEvents>(_screen->Name()) : nullptr;
    if (popup) popups->PresentNavigationItem(popup);
}

// Rebuilds the sum from the whole pending list instead of adding to the last one, so a repeated
// call counts nothing twice. Payouts of 10 and 100 in one currency become a single 110, and
// currencies keep the order in which they first appear.
void LevelUpView::SetRewards() {
    _finalReward = std::make_unique<RewardData>();
    auto& sums = _finalReward->Payouts();
    for (const RewardData* reward : _pendingRewards)
        for (const RewardPayout& payout : reward->Payouts()) {
            const double amount = RewardsManager::GetRewardAmount(payout);
            auto it = std::find_if(sums.begin(), sums.end(), [&](const RewardPayout& p) { return p.CurrencyType == payout.CurrencyType; });
            if (it != sums.end()) it->Amount += amount;
            else sums.emplace_back(payout.CurrencyType, amount);
        }
    if (_rewardableView) _rewardableView->LoadRewardData(_finalReward.get());
}

void LevelUpView::OnClaimClicked() {
    if (PopupNavigationController* popups = Vuvod::PopUp()) popups->PopPresentedNavigationItem();
    // The pending list is emptied and stored before paying, so a second tap or a restart pays nothing again.
    const std::vector<const RewardData*> rewards = std::move(_pendingRewards);
    _pendingRewards.clear();
    _pendingLevels.clear();
    StorePending();
    const platform::Vector3 p = _screen ? _screen->transform()->position() : transform()->position();
    // The pending rewards themselves are paid, one by one; _finalReward only feeds the display.
    for (const RewardData* reward : rewards) RewardsManager::Instance()->ClaimReward(*reward, {p.x, p.y}, true, 1);
}

void LevelUpView::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_screen", _screen);
    r.ReadRef("_txtCurrentLevel", _txtCurrentLevel);
    r.ReadRef("_rewardableView", _rewardableView);
}

}  // namespace Fennmoor::Nookhaven::View
