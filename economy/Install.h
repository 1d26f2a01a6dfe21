#pragma once

// Installs the economy: the shell's port it fills (the popups' reward payout) and the per-world resets of
// its static state.
void InstallEconomy();

namespace Fennmoor::Nookhaven {
// The tips counters' registry starts empty in each world, and the economy manager reads the tips per
// minute through it.
void InstallTipsCounters();
}  // namespace Fennmoor::Nookhaven
