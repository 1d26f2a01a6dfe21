#pragma once
#include <cstdint>
#include <string_view>

namespace Fennmoor::Nookhaven {

// Where a cooldown stands: free to use, counting down, or just ended.
enum class CooldownState : int32_t { Idle = 0, Cooling = 1, Finished = 2 };

constexpr std::string_view CooldownStateName(CooldownState state) {
    switch (state) {
        case CooldownState::Idle: return "Idle";
        case CooldownState::Cooling: return "Cooling";
        case CooldownState::Finished: return "Finished";
    }
    return "Unknown";
}

}  // namespace Fennmoor::Nookhaven
