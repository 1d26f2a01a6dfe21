#pragma once
#include "economy/cooldowns/IAdButton.h"
#include "economy/cooldowns/IPurchaseButton.h"
#include "economy/cooldowns/IRushable.h"
#include "economy/products/CurrencyType.h"
#include "platform/engine/Component.h"
#include "platform/engine/InterfaceRef.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"

namespace Fennmoor::Nookhaven {

// The rush popup's view: ends a cooldown at once for hard currency, at a price that follows the time
// left and is refreshed every 0.3 s, or for a completed rewarded advertisement.
//
// Scene data: {"type": "RushCooldownView", "_headerIcon": path of an Image, "_adButton": path of an object
// whose component implements IAdButton, "_purchaseButton": the same for IPurchaseButton, "_rushable":
// an IRushable data asset (optional; Initialize sets it)}. The popup's close button binds OnCloseClicked.
class RushCooldownView : public platform::Behaviour {
public:
    // Seconds between two refreshes of the price.
    static constexpr float PriceRefreshSeconds = 0.3f;

    void Initialize(IRushable* rushable);
    void OnPurchaseSucceeded(CurrencyType currency);
    void OnCloseClicked();

    IRushable* Rushable() const { return _rushable.Get(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    // Seconds left of the rushable's cooling, 0 when it is not cooling.
    double RemainingSeconds() const;
    void SetPrice();
    platform::Routine UpdatePrice();

    platform::Ref<platform::Image> _headerIcon;
    platform::InterfaceRef<IRushable> _rushable;
    platform::InterfaceRef<IAdButton> _adButton;
    platform::InterfaceRef<IPurchaseButton> _purchaseButton;
    platform::Coroutine _priceRoutine;
};

}  // namespace Fennmoor::Nookhaven
