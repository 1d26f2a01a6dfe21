#pragma once

// Installs the progression: the economy's port it fills (tutorials, the play-day and session counters,
// statistics) and the per-world resets of its static state.
void InstallProgression();
