#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Button;
}

namespace nookhaven {

// The headless player's claims: the level-up rewards, the guide's finished tasks and the ready daily quests
// and achievements, each through its screen by the taps a player would make (the level-up popup's claim,
// the guide widget, then the guide screen's claim; the quests button, then each ready tile's claim, then
// the close button).
namespace PlayerClaims {
using TapFn = std::function<void(platform::Button*, const std::string&)>;
// One step of claiming; true when it tapped something this step.
bool Step(const TapFn& tap);
// While the guide's task is to invite guests, one tap on the HUD's invite bar while the reception has room
// (its bar fills by taps and a full bar brings a guest); true when it tapped.
bool InviteStep(const TapFn& tap);
// The summary's lines on the session, the play day and every quest, achievement and guide task.
std::vector<std::string> SummaryLines();
}  // namespace PlayerClaims

}  // namespace nookhaven
