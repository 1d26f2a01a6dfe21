/*
 * Runs the tips panel from a TipsClicked event to a claim. Opening remembers the tapped counter
 * view, subscribes to its counter's tips, fills the texts, hands callbacks to the ad button and
 * pushes the popup. Each tips change then refreshes the amount, the bonus and the state of both
 * buttons. Closing ends the subscription but keeps the remembered view, from which a finished ad
 * claims later.
 */
#include "screens/hud/CollectedTipsView.h"

#include "economy/characters/CharacterData.h"
#include "economy/tips/TipsCalculator.h"
#include "economy/tips/TipsCounter.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/system/NumberFormat.h"
#include "screens/hud/CounterAmountView.h"
#include "shell/popups/ModalPopUpWithEvents.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"
#include "shell/view/Extensions.h"

namespace Fennmoor::Nookhaven::View {

using Brackenfold::CentrilizedManager::ModalPopUpWithEvents;
using Brackenfold::CentrilizedManager::PopupNavigationController;

NH_REGISTER_COMPONENT(CollectedTipsView);
namespace {
void RegisterTipsPanelMethods() {
    using R = platform::ComponentRegistry;
    R::RegisterMethod("CollectedTipsView", "OnClaimClicked", &CollectedTipsView::OnClaimClicked);
    R::RegisterMethod("CollectedTipsView", "OnCloseClicked", &CollectedTipsView::OnCloseClicked);
}
constexpr auto kRewarded = static_cast<AdsControllerBridge::AdCategory>(0);

// An unbound text is skipped, so a scene may leave out the ones it does not show.
void SetText(const platform::Ref<platform::TextGraphic>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace
NH_STATIC_INIT(RegisterTipsPanelMethods);

void CollectedTipsView::Start() {
    if (_screen) _screen->transform()->SetParent(transform()->parent(), true);
    Listen(Patterns::EventBus::EventBus::Instance().Messages<TipsClicked>(), this, &CollectedTipsView::OnTipsClicked);
    SetText(_txtMultiplierIndicator, "x" + platform::ToString(_adMultiplier));
}

bool CollectedTipsView::ManagerInUse() const { return _workerManager && _workerManager->UseData().IsInUse(); }

// A fraction, not whole percent: 0.25 reads as "+25%" in the bonus text and as a bonus of 10 on 40
// tips. It is 0 without a manager or level data.
double CollectedTipsView::SkillPercentage() const {
    if (!_workerManager) return 0;
    Data::UpgradeProgressionData* level = _workerManager->UpgradeData().GetCurrentLevelData();
    return level ? level->SkillData().Percentage() : 0;
}

void CollectedTipsView::OnTipsClicked(Patterns::EventBus::IEventPublisher*, const TipsClicked& message) {
    if (ManagerInUse()) SetText(_txtBonus, "+" + platform::ToString(static_cast<float>(SkillPercentage() * 100)) + "%");
    _currentCounter = message.Counter;
    TipsCounter* counter = message.Counter ? message.Counter->CurrentCounter() : nullptr;
    // A panel opened again follows only the counter it shows now.
    _following.Stop();
    if (counter) {
        // OnCountChanged is reached only through this subscription, so the amount and button
        // states shown on opening come from it too.
        _following = Listen(counter->SubscribeTipsCountChanged([this](double amount) { OnCountChanged(amount); }));
        SetText(_txtCapacity, ::Extensions::DisplayNumber(counter->TipsCapacity()));
        const double perMinute = counter->TipsCalculator() ? counter->TipsCalculator()->GetTipsPerMinute() : 0;
        SetText(_txtTipsPerMinute, "+" + ::Extensions::DisplayNumber(perMinute));
        // The third callback closes the panel as the ad starts; the fourth gets the ad's result
        // and claims from the counter that closing left remembered.
        if (_adButton)
            _adButton->Initialize(nullptr, nullptr, [this] { OnCloseClicked(); }, [this](bool success) { OnAdFinished(success); },
                                  counter->AdType(), kRewarded);
    }
    PopupNavigationController* popups = Vuvod::PopUp();
    auto* popup = popups && _screen ? popups->GetPopup<ModalPopUpWithEvents>(_screen->Name()) : nullptr;
    // Without a popup to push, the subscription and texts set above still work.
    if (popup) popups->PushNavigationItem(popup);
}

void CollectedTipsView::OnCountChanged(double amount) {
    SetText(_txtCollectedAmount, ::Extensions::DisplayNumber(amount));
    if (_bonusContainer) _bonusContainer->SetActive(ManagerInUse() && amount > 0);
    SetText(_txtBonusAmount, "+" + ::Extensions::DisplayNumber(SkillPercentage() * amount));
    // IAdButton is an interface, so the cast finds the component behind it, and through that the
    // Selectable on the same object.
    if (auto* adButton = dynamic_cast<platform::Component*>(_adButton.Get()))
        if (auto* button = adButton->GetComponent<platform::Selectable>()) button->SetInteractable(amount > 0);
    if (_buttonClaim) _buttonClaim->SetInteractable(amount > 0);
}

void CollectedTipsView::ClaimOpenCounter(int multiplier) {
    CounterAmountView* view = _currentCounter.Get();
    TipsCounter* counter = view ? view->CurrentCounter() : nullptr;
    // Checked again at each claim, since the tips can change between opening and the end of an ad.
    // Written as !(x > 0), the test turns away NaN as well as 0.
    if (!counter || !(counter->Tips() > 0)) return;
    // The claim is given the place of the tapped counter view, not that of this panel.
    const platform::Vector3 p = view->transform()->position();
    counter->ClaimTips({p.x, p.y}, multiplier);
}

void CollectedTipsView::OnClaimClicked() {
    CounterAmountView* view = _currentCounter.Get();
    TipsCounter* counter = view ? view->CurrentCounter() : nullptr;
    // Tested here as well as in ClaimOpenCounter, so that a claim of nothing leaves the panel open
    // instead of closing it.
    if (!counter || !(counter->Tips() > 0)) return;
    ClaimOpenCounter(1);
    OnCloseClicked();
}

void CollectedTipsView::OnCloseClicked() {
    // Only the panel itself is closed: a popup opened over it, or none, stays as it is.
    PopupNavigationController* popups = Vuvod::PopUp();
    if (popups && _screen && popups->GetPopupIfIsOnTop(_screen->Name())) popups->PopNavigationItem();
    // The counter stays remembered for an ad that is running.
    _following.Stop();
}

void CollectedTipsView::OnAdFinished(bool success) {
    // Without success nothing is claimed and the tips stay in the counter.
    if (success) ClaimOpenCounter(_adMultiplier);
}

void CollectedTipsView::Deserialize(platform::SceneReader& r) {
    r.ReadAsset("_workerManager", _workerManager);
    r.ReadInterface("_adButton", _adButton);
    r.ReadRef("_buttonClaim", _buttonClaim);
    r.ReadRef("_txtCapacity", _txtCapacity);
    r.ReadRef("_txtTipsPerMinute", _txtTipsPerMinute);
    r.ReadRef("_txtCollectedAmount", _txtCollectedAmount);
    r.ReadRef("_txtBonusAmount", _txtBonusAmount);
    r.ReadRef("_bonusContainer", _bonusContainer);
    r.ReadRef("_txtMultiplierIndicator", _txtMultiplierIndicator);
    r.Read("_adMultiplier", _adMultiplier);
    r.ReadRef("_txtBonus", _txtBonus);
    r.ReadRef("_screen", _screen);
}

}  // namespace Fennmoor::Nookhaven::View
