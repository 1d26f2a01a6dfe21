/*
 * Drives one tier row: it shows the row's rewards from the pass data and turns taps into claims or
 * a premium purchase. Setup stores the tier index and owning popup, hooks up the buttons and then
 * draws both tracks through ShowTrack. The pass is fetched through the owner on each use, so Setup
 * has to run before taps can do anything useful. A successful claim updates just the markers of
 * its own track, without a full redraw.
 */
#include "progression/pass/ExamplePassRewardTier.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/Sprite.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "progression/pass/ExamplePassData.h"
#include "progression/pass/ExamplePassPopup.h"

namespace Brackenfold::PassSystem {

NH_REGISTER_COMPONENT(ExamplePassRewardTier);

// A scene may leave out a marker or the lock, so an empty reference is skipped here instead of at
// each call.
void ExamplePassRewardTier::SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void ExamplePassRewardTier::Setup(int index, ExamplePassPopup* owner) {
    _index = index;
    _owner = owner;
    // Setup may run again on the same row, and this flag keeps a tap from being handled twice. The
    // handlers read _index and _owner when tapped, so a later Setup takes effect without listening
    // again.
    if (!_listening) {
        _listening = true;
        if (_base.button) Listen(_base.button->onClick(), [this] { OnBaseRewardClicked(); });
        if (_premium.button) Listen(_premium.button->onClick(), [this] { OnPremiumRewardClicked(); });
    }
    if (_levelText) _levelText->SetText(platform::Format("{0}", index + 1));
    ShowTrack(_base, false);
    ShowTrack(_premium, true);
}

// Without an owner or a pass the row keeps what it showed before.
void ExamplePassRewardTier::ShowTrack(Track& track, bool premium) {
    ExamplePassData* pass = _owner ? _owner->PassData() : nullptr;
    if (!pass) return;
    const auto& rewards = premium ? pass->PremiumRewards : pass->BaseRewards;
    // An index outside the reward list, including the initial -1 (a huge value as size_t), falls
    // back to a default reward instead of reading past the end.
    const ExamplePassReward reward = static_cast<size_t>(_index) < rewards.size() ? rewards[static_cast<size_t>(_index)] : ExamplePassReward{};
    // Gems win when a reward carries both: 5 hard and 100 soft currency show the gem sprite and
    // "5".
    const bool gems = reward.HardCurrency > 0;
    if (track.icon) track.icon->SetSprite(gems ? _gemSprite.Get() : _coinSprite.Get());
    if (track.amount) track.amount->SetText(platform::Format("{0}", gems ? reward.HardCurrency : reward.SoftCurrency));
    SetActive(track.ready, premium ? pass->CanClaimPremiumReward(_index) : pass->CanClaimBaseReward(_index));
    SetActive(track.claimed, premium ? pass->HasClaimedPremiumReward(_index) : pass->HasClaimedBaseReward(_index));
    if (premium) SetActive(_premiumLock, !pass->IsPremiumUnlocked());
}

void ExamplePassRewardTier::Claimed(Track& track) {
    SetActive(track.ready, false);
    SetActive(track.claimed, true);
}

void ExamplePassRewardTier::OnBaseRewardClicked() {
    ExamplePassData* pass = _owner ? _owner->PassData() : nullptr;
    if (!pass || !pass->TryClaimBaseReward(_index)) {
        platform::Log::Info("Can't claim reward");
        return;
    }
    Claimed(_base);
}

// The lock is checked before the claim, so tapping a locked reward leads to the purchase even if
// the tier has not been reached.
void ExamplePassRewardTier::OnPremiumRewardClicked() {
    ExamplePassData* pass = _owner ? _owner->PassData() : nullptr;
    if (pass && !pass->IsPremiumUnlocked()) {
        _owner->TryUnlockPremium();
        return;
    }
    if (!pass || !pass->TryClaimPremiumReward(_index)) {
        platform::Log::Info("Can't claim reward");
        return;
    }
    Claimed(_premium);
}

void ExamplePassRewardTier::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_levelText", _levelText);
    r.ReadAsset("_coinSprite", _coinSprite);
    r.ReadAsset("_gemSprite", _gemSprite);
    // Both tracks share this reader, so their keys differ in the prefix alone: "_base" gives
    // "_baseIcon", "_premium" gives "_premiumIcon".
    auto track = [&r](Track& t, const std::string& prefix) {
        r.ReadRef(prefix + "Icon", t.icon);
        r.ReadRef(prefix + "Amount", t.amount);
        r.ReadRef(prefix + "Ready", t.ready);
        r.ReadRef(prefix + "Claimed", t.claimed);
        r.ReadRef(prefix + "Button", t.button);
    };
    track(_base, "_base");
    track(_premium, "_premium");
    r.ReadRef("_premiumLock", _premiumLock);
}

}  // namespace Brackenfold::PassSystem
