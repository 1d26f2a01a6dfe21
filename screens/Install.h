#pragma once

// Installs the screens. They fill their lower layers' ports by implementing them (the request balloon's
// view is the hotel's IServiceRequestView), so there is nothing to install yet; new ports and resets of
// the screens go here.
void InstallScreens();
