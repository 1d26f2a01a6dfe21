#pragma once
#include <functional>
#include <string>

namespace platform {
class Button;
}

namespace nookhaven {

// The headless player and the home screen's floating offer, which drifts up once the main tutorial is over:
// it taps the seed while it shows and no popup is open (the ad service has filled a rewarded video, which then
// plays to the end).
namespace PlayerOffer {
using TapFn = std::function<void(platform::Button*, const std::string&)>;
// One step; true when it tapped something this step.
bool Step(const TapFn& tap);
// The floating offers the player took this run.
int Taken();
}  // namespace PlayerOffer

}  // namespace nookhaven
