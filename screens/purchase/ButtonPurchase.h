#pragma once
#include <vector>

#include "core/patterns/EventListener.h"
#include "economy/cooldowns/IPurchaseButton.h"
#include "economy/products/CurrencyType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/render2d/Sprite.h"
#include "platform/system/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Fennmoor::Nookhaven::Data {
class PurchaseData;
}

namespace Fennmoor::Nookhaven::View {

// The in-game price button: shows a price in its currency's look, switches between an enough and an
// insufficient look with the balance, and on a click checks the funds (Verify) or spends them
// (Confirm), then calls back with the currency. It is the economy's price button (the rush popup's).
//
// Scene data: {"type": "ButtonPurchase", "_amountTexts", "_originalCostTexts", "_visualContainers":
// [paths], "_softCurrencyBackground", "_hardCurrencyBackground": paths of Images, "_enoughSoftSprite",
// "_insufficientSoftSprite", "_enoughHardSprite", "_insufficientHardSprite": sprite paths,
// "_enoughCurrencyTriggered", "_insufficientCurrencyTriggered": [persistent calls], "_button": path,
// "_type": 0, "_amount": 0, "_originalAmount": -1, "_mode": 0}. Its button binds "OnClick".
class ButtonPurchase : public platform::Behaviour, public IPurchaseButton, public Patterns::EventBus::IEventPublisher {
public:
    platform::SceneEvent<> _enoughCurrencyTriggered;
    platform::SceneEvent<> _insufficientCurrencyTriggered;

    void SetButton(CurrencyType type, double amount, PurchaseMode mode, SuccessAction successAction, FailureAction failAction,
                   double originalAmount) override;
    void SetButton(const Data::PurchaseData& purchaseData, PurchaseMode mode, SuccessAction successAction, FailureAction failAction,
                   double originalAmount);

    void OnClick();
    void Verify();
    void Confirm();
    // Cycles the button's object through a disable and an enable, which refreshes its components.
    void Reset();
    void SetVisuals();
    void SetAmount();
    void OnCurrencyChanged(double amount);

    platform::Button* Button();
    CurrencyType Type() const { return _type; }
    double Amount() const { return _amount; }
    double OriginalAmount() const { return _originalAmount; }
    PurchaseMode Mode() const { return _mode; }

    void OnEnable() override;
    void OnDisable() override { _walletSubscriptions.clear(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    void Succeed() const;
    void Fail() const;
    // Verify checks the funds, Confirm spends them; both end in the ok or fail action.
    void Pay(bool spend);

    std::vector<platform::Ref<platform::TextGraphic>> _amountTexts;
    std::vector<platform::Ref<platform::TextGraphic>> _originalCostTexts;
    std::vector<platform::Ref<platform::GameObject>> _visualContainers;
    platform::Ref<platform::Image> _softCurrencyBackground;
    platform::Ref<platform::Image> _hardCurrencyBackground;
    platform::Ref<platform::Sprite> _enoughSoftSprite;
    platform::Ref<platform::Sprite> _insufficientSoftSprite;
    platform::Ref<platform::Sprite> _enoughHardSprite;
    platform::Ref<platform::Sprite> _insufficientHardSprite;
    platform::Ref<platform::Button> _button;
    SuccessAction _successAction;
    FailureAction _failAction;
    CurrencyType _type = CurrencyType::SoftCurrency;
    double _amount = 0;
    double _originalAmount = -1;
    PurchaseMode _mode = PurchaseMode::Verify;
    std::vector<platform::ScopedSubscription> _walletSubscriptions;
};

}  // namespace Fennmoor::Nookhaven::View
