#pragma once
#include "platform/render2d/Vector.h"

namespace Brackenfold::CentrilizedManager {

// Pays the popups' hard-currency rewards: amount × multiplier flies from a world position to the gems
// counter. The economy's rewards manager installs itself at start-up.
class RewardPayout {
public:
    using PayFn = void (*)(double amount, platform::Vector2 position, int multiplier);
    // False, paying nothing, while no payout is installed.
    static bool PayHardCurrency(double amount, platform::Vector2 position, int multiplier) {
        if (!_pay) return false;
        _pay(amount, position, multiplier);
        return true;
    }
    static void Install(PayFn pay) { _pay = pay; }

private:
    static inline PayFn _pay = nullptr;
};

}  // namespace Brackenfold::CentrilizedManager
