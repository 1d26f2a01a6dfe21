#pragma once
#include "economy/products/CurrencyType.h"

namespace Fennmoor::Nookhaven {

// Published on the event bus when a payment was refused for want of funds.
struct PurchaseFailed {
    CurrencyType currencyType = CurrencyType::None;
    double amount = 0;
};

}  // namespace Fennmoor::Nookhaven
