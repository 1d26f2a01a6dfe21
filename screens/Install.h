#pragma once

// Installs the screens. They fill their lower layers' ports by implementing them (the request balloon's
// view is the hotel's IServiceRequestView, the shop's ad button the economy's IAdButton), so there is
// nothing to install yet; the shop's own port (screens/shop/ShopProgression.h) is filled by the progression.
// New ports and resets of the screens go here.
void InstallScreens();
