#pragma once

// Installs the services: the shell's ports they fill (consent, analytics, ads segments, cross-promotion)
// and the per-world resets of their static state.
void InstallServices();
