#pragma once

// Installs the QA tools: the per-world reset of the registered cheats.
void InstallQa();
