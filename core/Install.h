#pragma once

// Installs the framework core's frame services (after the platform's).
void InstallCore();

namespace ZQV_Framework {
void InstallDebugLineOverlay();
}
