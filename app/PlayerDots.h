#pragma once
#include <functional>
#include <string>

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace nookhaven {

// What the headless player reads of the red dots, and its claims of the reception's tips: through the HUD's
// jar, then the tips panel's ad button (three times the tips) when it can be pressed, else its claim.
namespace PlayerDots {
using TapFn = std::function<void(platform::Button*, const std::string&)>;

// Whether the red dot of a HUD button, tab header or tile is showing: its "Badge/Dot" (the HUD's and the
// tabs') or "Notify/Dot" (a furniture tile's) is active. False for one that carries no dot.
bool IsOn(const platform::GameObject* holder);
// Whether the object carries a red dot at all.
bool HasDot(const platform::GameObject* holder);
// Whether the dot lets the player go on: it carries none, or it is showing.
inline bool DotAllows(const platform::GameObject* holder) { return !HasDot(holder) || IsOn(holder); }
// One step of claiming the tips: while an ad plays, nothing (true); with the tips panel open, its ad button
// (the ad service stand-in told a video is filled), or its claim when the ad button cannot be pressed; with no
// popup open and the jar at least `minimumShare` of its capacity full, the jar. True when it tapped or waits
// for an ad.
bool ClaimTipsStep(const TapFn& tap, double minimumShare);
}  // namespace PlayerDots

}  // namespace nookhaven
