#pragma once
#include <functional>
#include <string>

#include "platform/render2d/Vector.h"

namespace platform {
class Button;
}

namespace nookhaven {

// The headless player in the main tutorial: it taps through the host's dialogue lines, taps what the hand
// points at (a button, or a thing of the world: a coin, a guest's balloon), drags along a drag hand and
// pinches for the camera's steps. A block whose step does not finish within its patience is a content
// error: it is logged with the block's name and fails the run.
namespace PlayerTutorial {
struct Hands {
    std::function<void(platform::Button*, const std::string&)> tap;  // taps a button (pressed when taps do not land)
    std::function<void(platform::Vector3)> tapWorld;                   // taps a point of the world, or drags it into view
    std::function<void(platform::Vector2, platform::Vector2)> drag;    // drags one finger between two screen points
    // Drags two fingers at once, the first from A to A', the second from B to B'.
    std::function<void(platform::Vector2, platform::Vector2, platform::Vector2, platform::Vector2)> pinch;
    bool touches = true;  // false while a replayed macro plays the fingers
};
// One act in the running main tutorial; false when none runs or it has nothing to do yet. `running` is set to
// what Running() answers before the act.
bool Step(const Hands& hands, bool& running);
// Whether the game's main tutorial has blocks left to play.
bool Running();
// Why the tutorial could not go on ("" while it can).
std::string Fault();
// Forgets the last run's tutorial (a new world).
void Reset();
}  // namespace PlayerTutorial

}  // namespace nookhaven
