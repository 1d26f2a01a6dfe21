#pragma once

namespace Fennmoor::Nookhaven {

// What the economy needs of the floating amount text it shows where currency is collected; the game
// screens' payment display text implements it.
class IAmountDisplay {
public:
    virtual ~IAmountDisplay() = default;
    virtual void SetAmount(double amount) = 0;
};

}  // namespace Fennmoor::Nookhaven
