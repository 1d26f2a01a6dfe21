#pragma once
#include <cstdint>
#include <functional>

#include "economy/products/CurrencyType.h"

namespace Fennmoor::Nookhaven {

// What the economy's views need of a price button; the game screens' purchase button implements it.
// In the Confirm mode a tap spends the amount through the economy manager and calls the success action
// with the currency, or the failure action when the spend is refused; Verify only checks the funds.
class IPurchaseButton {
public:
    enum class PurchaseMode : int32_t { Verify = 0, Confirm = 1 };
    using SuccessAction = std::function<void(CurrencyType)>;
    using FailureAction = std::function<void(CurrencyType)>;

    virtual ~IPurchaseButton() = default;
    // `originalAmount` is a struck-out original price; 0 or less (the rush passes -1) shows none.
    virtual void SetButton(CurrencyType currencyType, double amount, PurchaseMode mode, SuccessAction success,
                           FailureAction failure, double originalAmount) = 0;
};

}  // namespace Fennmoor::Nookhaven
