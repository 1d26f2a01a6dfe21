#pragma once

// Installs the framework core: its frame services (after the platform's) and the per-world resets of its
// static state.
void InstallCore();

// The installs of core facilities whose state is their own file's.
namespace ZQV_Framework {
void InstallDebugLineOverlay();
void InstallDatesManager();
void InstallTweenManager();
}  // namespace ZQV_Framework
namespace Brackenfold::TimeManager {
void InstallDateEvents();
void InstallNTimeManager();
}  // namespace Brackenfold::TimeManager
