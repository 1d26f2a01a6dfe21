#include "core/Install.h"

// The core's part of the frame table:
//   Input  20 debug lines   timed debug lines expire
void InstallCore() { ZQV_Framework::InstallDebugLineOverlay(); }
