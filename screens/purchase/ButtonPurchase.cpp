/*
 * Drives a price button from the moment a caller hands it a price until the click is answered
 * through a callback. SetButton stores the price, currency, mode and callbacks, then redraws from
 * those fields, so the fields must be set before any drawing step runs. Wallet subscriptions held
 * between OnEnable and OnDisable repeat the affordability check when a balance changes. A click
 * goes through Pay, where the stored mode decides whether funds are spent or only checked, and the
 * stored currency decides whether funds matter at all.
 */
#include "screens/purchase/ButtonPurchase.h"

#include "core/patterns/EventBus.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/products/ProductRecords.h"
#include "hotel/events/ViewEvents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/NumberFormat.h"
#include "shell/localization/Localization.h"
#include "shell/view/Extensions.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(ButtonPurchase);
namespace {
// Scene data refers to the click handler by these strings, so renaming the method must leave them
// as they are or the bindings change too.
void RegisterButtonMethods() { platform::ComponentRegistry::RegisterMethod("ButtonPurchase", "OnClick", &ButtonPurchase::OnClick); }

// The look of each currency: its index among the visual containers; -1 shows none.
int LookIndex(CurrencyType type) {
    // SoftCurrency has no case of its own and takes container 0 through the default, as does a
    // currency not listed here.
    switch (type) {
        case CurrencyType::HardCurrency: return 1;
        case CurrencyType::DailyReward: return 2;
        case CurrencyType::AdTicket: return 3;
        case CurrencyType::Free: return 4;
        case CurrencyType::None: return -1;
        default: return 0;
    }
}
}  // namespace
NH_STATIC_INIT(RegisterButtonMethods);

void ButtonPurchase::SetButton(CurrencyType type, double amount, PurchaseMode mode, SuccessAction successAction, FailureAction failAction,
                               double originalAmount) {
    _type = type;
    _amount = amount;
    _mode = mode;
    _successAction = std::move(successAction);
    _failAction = std::move(failAction);
    _originalAmount = originalAmount;
    SetVisuals();
    SetAmount();
    // The argument is ignored: the check reads the balance from the economy manager and compares
    // it with the fields just stored.
    OnCurrencyChanged(0);
    // Comes last because re-enabling subscribes to the wallet again, and those listeners run at
    // once against the new type and amount.
    Reset();
}

void ButtonPurchase::SetButton(const Data::PurchaseData& purchaseData, PurchaseMode mode, SuccessAction successAction,
                               FailureAction failAction, double originalAmount) {
    SetButton(purchaseData.CurrencyType(), purchaseData.Price(), mode, std::move(successAction), std::move(failAction), originalAmount);
}

void ButtonPurchase::SetVisuals() {
    // All containers go off first, so a reused button doesn't keep the look of its previous
    // currency.
    for (const auto& c : _visualContainers)
        if (c) c->SetActive(false);
    const int index = LookIndex(_type);
    // The sign is tested before the cast, since -1 as a size_t would become a huge index. A short
    // list shows nothing: Free gives 4, and with four containers 4 < 4 fails.
    if (index >= 0 && index < static_cast<int>(_visualContainers.size()) && _visualContainers[static_cast<size_t>(index)])
        _visualContainers[static_cast<size_t>(index)]->SetActive(true);
}

void ButtonPurchase::SetAmount() {
    std::string shown;
    switch (_type) {
        case CurrencyType::SoftCurrency:
        case CurrencyType::HardCurrency:
            shown = Extensions::DisplayNumber(_amount);
            for (const auto& t : _originalCostTexts) {
                if (!t) continue;
                // Only a positive original price is shown, so the default of -1 and a price of 0
                // both hide the text.
                t->gameObject()->SetActive(_originalAmount > 0);
                t->SetText(Extensions::DisplayNumber(_originalAmount));
            }
            break;
        case CurrencyType::DailyReward: shown = platform::ToString(_amount); break;
        case CurrencyType::AdTicket: shown = Lexmere::Localization::Get("SpendBtn") + " " + platform::ToString(_amount); break;
        // Free and None return before the loop below, leaving the amount texts untouched.
        default: return;
    }
    for (const auto& t : _amountTexts)
        if (t) t->SetText(shown);
}

void ButtonPurchase::OnCurrencyChanged(double) {
    EconomyManager* economy = EconomyManager::IsInstanceAvailable() ? EconomyManager::Instance() : nullptr;
    // A missing economy manager counts as insufficient. One of the two events fires on every call,
    // not only when the answer changes, so their handlers must tolerate repeats.
    if (economy && economy->HasEnoughCurrency(_amount, _type)) _enoughCurrencyTriggered.Invoke();
    else _insufficientCurrencyTriggered.Invoke();
    if (!economy) return;
    // A balance equal to the price is enough: 50 held against a price of 50 picks the enough
    // sprite.
    if (_type == CurrencyType::SoftCurrency && _softCurrencyBackground)
        _softCurrencyBackground->SetSprite(economy->SoftCurrency() >= _amount ? _enoughSoftSprite.Get() : _insufficientSoftSprite.Get());
    if (_type == CurrencyType::HardCurrency && _hardCurrencyBackground)
        _hardCurrencyBackground->SetSprite(economy->HardCurrency() >= _amount ? _enoughHardSprite.Get() : _insufficientHardSprite.Get());
}

void ButtonPurchase::OnClick() {
    if (_mode == PurchaseMode::Confirm) Confirm();
    else Verify();
}

void ButtonPurchase::Succeed() const {
    // The callbacks are not scene data, so a click before SetButton finds them empty and does
    // nothing here.
    if (_successAction) _successAction(_type);
}

void ButtonPurchase::Fail() const {
    if (_failAction) _failAction(_type);
}

void ButtonPurchase::Verify() { Pay(false); }

void ButtonPurchase::Confirm() { Pay(true); }

void ButtonPurchase::Pay(bool spend) {
    switch (_type) {
        case CurrencyType::SoftCurrency:
        case CurrencyType::HardCurrency:
        case CurrencyType::AdTicket: {
            // Spending without funds publishes PurchaseFailed itself; checking publishes nothing.
            EconomyManager* economy = EconomyManager::IsInstanceAvailable() ? EconomyManager::Instance() : nullptr;
            // Only one of the two calls runs. In Verify mode success means the funds sufficed at
            // the click, and nothing has been deducted.
            const bool paid = economy && (spend ? economy->SpendCurrency(_amount, _type) : economy->HasEnoughCurrency(_amount, _type));
            if (paid) Succeed();
            else Fail();
            break;
        }
        case CurrencyType::DailyReward:
            // Neither callback runs for this currency; the published request is the click's whole
            // effect.
            Patterns::EventBus::EventBus::Instance().PublishEvent(this, Events::View::OpenDailyRewardsRequested{});
            break;
        // Succeeds in both modes without asking for the economy manager.
        case CurrencyType::Free: Succeed(); break;
        default: break;  // not paid through this button
    }
}

void ButtonPurchase::Reset() {
    // An object hidden on purpose stays hidden.
    if (!gameObject()->activeSelf()) return;
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

platform::Button* ButtonPurchase::Button() {
    // A button assigned by the scene is used first; the component lookup runs only while the
    // reference is empty, and its result is kept.
    if (!_button) _button = GetComponent<platform::Button>();
    return _button.Get();
}

void ButtonPurchase::OnEnable() {
    // Dropping old subscriptions first keeps a repeated enable from doubling the listeners. If the
    // manager is unavailable, none are made until the next enable.
    _walletSubscriptions.clear();
    if (!EconomyManager::IsInstanceAvailable()) return;
    EconomyManager* economy = EconomyManager::Instance();
    // Each wallet listener is called at once: enabling refreshes the enough or insufficient look.
    _walletSubscriptions.emplace_back(economy->SubscribeHardCurrencyChanged([this](double amount) { OnCurrencyChanged(amount); }));
    // All three wallets are followed whatever the current type, so a change of currency needs no
    // different subscriptions. The lambdas capture this, which is why OnDisable clears them.
    _walletSubscriptions.emplace_back(economy->SubscribeSoftCurrencyChanged([this](double amount) { OnCurrencyChanged(amount); }));
    _walletSubscriptions.emplace_back(economy->SubscribeAdTicketChanged([this](double amount) { OnCurrencyChanged(amount); }));
}

void ButtonPurchase::Deserialize(platform::SceneReader& r) {
    r.ReadRefs("_amountTexts", _amountTexts);
    r.ReadRefs("_originalCostTexts", _originalCostTexts);
    r.ReadRefs("_visualContainers", _visualContainers);
    r.ReadRef("_softCurrencyBackground", _softCurrencyBackground);
    r.ReadRef("_hardCurrencyBackground", _hardCurrencyBackground);
    r.ReadAsset("_enoughSoftSprite", _enoughSoftSprite);
    r.ReadAsset("_insufficientSoftSprite", _insufficientSoftSprite);
    r.ReadAsset("_enoughHardSprite", _enoughHardSprite);
    r.ReadAsset("_insufficientHardSprite", _insufficientHardSprite);
    r.ReadEvent("_enoughCurrencyTriggered", _enoughCurrencyTriggered);
    r.ReadEvent("_insufficientCurrencyTriggered", _insufficientCurrencyTriggered);
    r.ReadRef("_button", _button);
    r.Read("_type", _type);
    r.Read("_amount", _amount);
    r.Read("_originalAmount", _originalAmount);
    r.Read("_mode", _mode);
}

}  // namespace Fennmoor::Nookhaven::View
