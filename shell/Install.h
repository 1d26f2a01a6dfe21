#pragma once

// Installs the shell: the core's port it fills (the clock's texts) and the per-world resets of its static
// state.
void InstallShell();

namespace Lexmere {
// Fills the game clock's text lookup (core/time/TimerUtils) with the localized texts.
void InstallClockTexts();
}  // namespace Lexmere
