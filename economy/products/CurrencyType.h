#pragma once

namespace Fennmoor::Nookhaven {

// What a price or a reward is paid in; stored as a 32-bit integer wherever it is serialized.
enum class CurrencyType {
    SoftCurrency = 0,
    HardCurrency = 1,
    Reputation = 2,
    DailyReward = 3,
    Roulette = 4,
    AdTicket = 5,
    IAP = 6,
    Free = 7,
    None = 8,
    StaffCost = 9,
};

}  // namespace Fennmoor::Nookhaven
