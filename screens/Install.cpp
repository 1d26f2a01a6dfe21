/*
 * An empty hook: calling it, however often, changes nothing.
 */
#include "screens/Install.h"

void InstallScreens() {}
