#pragma once
#include "platform/engine/Port.h"
#include "platform/render2d/Vector.h"

namespace Brackenfold::CentrilizedManager {

// Pays the popups' hard-currency rewards: amount × multiplier flies from a world position to the gems
// counter. The economy's install fills it with the rewards manager's claim.
class RewardPayout {
public:
    using PayFn = void (*)(double amount, platform::Vector2 position, int multiplier);
    // False, paying nothing, while no payout is installed.
    static bool PayHardCurrency(double amount, platform::Vector2 position, int multiplier) {
        auto* pay = _pay.Use();
        if (!pay) return false;
        (*pay)(amount, position, multiplier);
        return true;
    }
    static void Install(PayFn pay) { _pay.Fill(pay); }

private:
    static inline platform::Port<PayFn> _pay{"RewardPayout", "economy", "popup rewards pay nothing"};
};

}  // namespace Brackenfold::CentrilizedManager
