#pragma once
#include "core/patterns/EventBus.h"
#include "economy/cooldowns/IAdButton.h"
#include "economy/currencies/EconomyMessages.h"
#include "platform/engine/Component.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Object.h"
#include "platform/system/Listeners.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Fennmoor::Nookhaven {
class CharacterData;
}

namespace Fennmoor::Nookhaven::View {

class CounterAmountView;

// The tips panel: opened by a tap on a counter's tips (TipsClicked), it shows the counter's capacity, its
// tips a minute, the stored tips and the manager's bonus on them, and claims them once, or times the ad
// multiplier after a completed rewarded ad (the panel closes when the ad starts). The panel is a popup of
// the navigation named like `_screen`, which moves beside this view at start.
//
// Scene data: {"type": "CollectedTipsView", "_workerManager": character path, "_adButton": path of an object
// whose component implements IAdButton, "_buttonClaim": button path, "_txtCapacity", "_txtTipsPerMinute",
// "_txtCollectedAmount", "_txtBonusAmount": text paths, "_bonusContainer": path, "_txtMultiplierIndicator":
// text path, "_adMultiplier": 3, "_txtBonus": text path, "_screen": path}. Its claim and close buttons bind
// "OnClaimClicked" and "OnCloseClicked".
class CollectedTipsView : public platform::Behaviour {
public:
    void OnClaimClicked();
    void OnCloseClicked();
    void OnAdFinished(bool success);
    CounterAmountView* OpenCounter() const { return _currentCounter.Get(); }
    bool FollowsCounter() const { return _following.Active(); }

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnTipsClicked(Patterns::EventBus::IEventPublisher* publisher, const TipsClicked& message);
    void OnCountChanged(double amount);
    double SkillPercentage() const;
    bool ManagerInUse() const;
    void ClaimOpenCounter(int multiplier);

    platform::Ref<CharacterData> _workerManager;
    platform::InterfaceRef<IAdButton> _adButton;
    platform::Ref<platform::Button> _buttonClaim;
    platform::Ref<platform::TextGraphic> _txtCapacity;
    platform::Ref<platform::TextGraphic> _txtTipsPerMinute;
    platform::Ref<platform::TextGraphic> _txtCollectedAmount;
    platform::Ref<platform::TextGraphic> _txtBonusAmount;
    platform::Ref<platform::GameObject> _bonusContainer;
    platform::Ref<platform::TextGraphic> _txtMultiplierIndicator;
    int _adMultiplier = 3;
    platform::Ref<platform::TextGraphic> _txtBonus;
    platform::Ref<CounterAmountView> _currentCounter;
    platform::Ref<platform::GameObject> _screen;
    platform::Listening _following;  // the open counter's tips, until the panel closes
};

}  // namespace Fennmoor::Nookhaven::View
