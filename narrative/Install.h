#pragma once

// Installs the narrative: the shell's port it fills (the dialogue menus the back key looks for).
void InstallNarrative();
