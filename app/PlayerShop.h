#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Button;
}

namespace nookhaven {

// The headless player's shop: from half a minute into the game, when a free or ad-priced offer is on sale it
// opens the shop from the HUD, takes the offer by its tile's button (for an ad it lets the ad service fill a
// rewarded video, which then plays to the end; holding ad tickets it leaves ad offers alone, as the button
// would spend a ticket), and closes the shop again; it looks again a minute of game time later.
namespace PlayerShop {
using TapFn = std::function<void(platform::Button*, const std::string&)>;
// One step of shopping; true when it tapped something this step.
bool Step(const TapFn& tap);
// The offers claimed in the shop so far, and the ads the player watched to the end this session.
int Claims();
int AdsWatched();
// The summary's line on the shop.
std::vector<std::string> SummaryLines();
}  // namespace PlayerShop

}  // namespace nookhaven
