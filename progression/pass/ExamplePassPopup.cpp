/*
 * Shows a pass with its remaining time, progress and tier rows, and sells its premium track
 * through the store. Setup fills the popup from scratch, so it serves both for opening and for
 * refreshing. A purchase starts in TryUnlockPremium, and the store's answer is brought to the main
 * thread, where PremiumBought checks the product, unlocks premium and runs Setup again. The pass
 * holds the state; the popup keeps just references to it and to its rows.
 */
#include "progression/pass/ExamplePassPopup.h"

#include <functional>

#include "core/time/NTimeManager.h"
#include "core/time/TimerUtils.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/SceneReader.h"
#include "platform/sdk/InAppStore.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "platform/system/MainThread.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "progression/pass/ExamplePassData.h"
#include "progression/pass/ExamplePassRewardTier.h"

namespace Brackenfold::PassSystem {

NH_REGISTER_COMPONENT(ExamplePassPopup);

using platform::sdk::InAppStore;
using platform::sdk::StoreProduct;

// Old rows go first, so repeated calls don't pile them up. A null pass therefore leaves the popup
// without template rows, while its texts and fills keep their former values.
void ExamplePassPopup::Setup(ExamplePassData* passData) {
    for (const auto& row : _rows)
        if (row) platform::Object::Destroy(row->gameObject());
    _rows.clear();
    _passData = passData;
    if (!passData) {
        platform::Log::Error("[ExamplePassPopup] The popup was set up without a pass.");
        return;
    }

    if (_passName) _passName->SetText(passData->LocalizedName());
    if (_timeLeft) {
        // One reading of the clock serves both calls, so the availability is evaluated for the
        // same moment from which the remaining time is counted.
        const platform::DateTime now = TimeManager::NTimeManager::CurrentTime();
        passData->Availability().Evaluate(now);
        _timeLeft->SetText(TimeManager::TimerUtils::GetRaminingTimeForSpan(passData->Availability().TicksToConclude(now), _timeFormat));
    }
    // NextLevel counts from zero and the label from one: 0 is shown as "1".
    if (_nextLevel) _nextLevel->SetText(platform::Format("{0}", passData->NextLevel() + 1));
    if (_nextLevelFill) _nextLevelFill->SetFillAmount(passData->NextLevelProgress());
    if (_totalFill) _totalFill->SetFillAmount(passData->TotalProgress());

    const int tiers = static_cast<int>(passData->ExpForRewards().size());
    if (tiers == 0) return;
    if (!_tierTemplate && tiers > 1)
        platform::Log::Error("[ExamplePassPopup] The popup " + gameObject()->Name() + " has no tier row template; only the final tier is shown.");
    // The last tier has its own view and gets no row. With five thresholds the template makes rows
    // 0 to 3 and the final tier takes index 4; with one threshold there are no rows, and the final
    // tier takes index 0.
    for (int i = 0; _tierTemplate && i < tiers - 1; ++i) {
        platform::Transform* parent = _tiersContainer ? _tiersContainer->transform() : transform();
        auto* row = platform::InstantiateAs<ExamplePassRewardTier>(_tierTemplate.Get(), parent);
        if (!row) {
            platform::Log::Error("[ExamplePassPopup] The tier row template holds no ExamplePassRewardTier.");
            // Leaves only the loop, so the final tier is still set up below.
            break;
        }
        row->Setup(i, this);
        _rows.emplace_back(row);
    }
    if (_finalTier) _finalTier->Setup(tiers - 1, this);
}

// Rows destroyed elsewhere are skipped, so a position in the result need not equal the tier index.
std::vector<ExamplePassRewardTier*> ExamplePassPopup::Rows() const {
    std::vector<ExamplePassRewardTier*> out;
    for (const auto& row : _rows)
        if (row) out.push_back(row.Get());
    return out;
}

// Does nothing without a pass or when premium is already unlocked, which keeps the player from
// being charged twice for it.
void ExamplePassPopup::TryUnlockPremium() {
    ExamplePassData* pass = _passData.Get();
    if (!pass || pass->IsPremiumUnlocked()) return;
    if (pass->IAP() == IAP_Product::None) {
        platform::Log::Error("[ExamplePassPopup] The pass " + pass->Name() + " names no store product; premium cannot be bought.");
        return;
    }
    const std::string id = Fennmoor::Nookhaven::ProductIdentifier(pass->IAP());
    // The store may answer on another thread; the answer is taken on the main thread.
    auto onMain = [](std::function<void()> work) {
        if (platform::MainThread::IsMainThread()) work();
        else platform::MainThread::Post(std::move(work));
    };
    // The popup or the pass may be destroyed before the store answers. The callbacks hold these
    // references by value, so PremiumBought can test them, where a captured "this" could dangle.
    platform::Ref<ExamplePassPopup> popup(this);
    platform::Ref<ExamplePassData> bought(pass);
    InAppStore::Get().PurchaseProduct(
        id, [=](const StoreProduct& record) { onMain([=] { PremiumBought(popup, bought, record); }); },
        [=](const StoreProduct&, const std::string& description) {
            onMain([=] { platform::Log::Warning("[ExamplePassPopup] The premium pass " + id + " was not bought: " + description); });
        });
}

// A pass that is gone ends the handling, but a popup that is gone doesn't: premium is still
// unlocked and just the redraw is skipped.
void ExamplePassPopup::PremiumBought(platform::Ref<ExamplePassPopup> popup, platform::Ref<ExamplePassData> pass, const StoreProduct& record) {
    if (!pass) return;
    const std::string id = Fennmoor::Nookhaven::ProductIdentifier(pass->IAP());
    // The id is worked out again from the pass and compared with the store's record, so a purchase
    // of another product can't unlock this pass.
    if (record.definitionId != id) {
        platform::Log::Error("[ExamplePassPopup] The store reported the purchase of \"" + record.definitionId + "\" for the premium pass " +
                             id + "; premium stays locked.");
        return;
    }
    pass->MarkPremiumAsUnlocked();
    platform::Log::Info("PURCHASED PREMIUM PASS");
    // Rebuilds the rows and texts so that they show the unlocked premium track.
    if (popup) popup->Setup(pass.Get());
}

void ExamplePassPopup::Deserialize(platform::SceneReader& r) {
    ModalWithClosePopup::Deserialize(r);
    r.ReadRef("_passName", _passName);
    r.ReadRef("_timeLeft", _timeLeft);
    r.ReadRef("_nextLevel", _nextLevel);
    r.ReadRef("_nextLevelFill", _nextLevelFill);
    r.ReadRef("_totalFill", _totalFill);
    r.ReadAsset("_tierTemplate", _tierTemplate);
    r.ReadRef("_tiersContainer", _tiersContainer);
    r.ReadRef("_finalTier", _finalTier);
    r.Read("_timeFormat", _timeFormat);
}

}  // namespace Brackenfold::PassSystem
