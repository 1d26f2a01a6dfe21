#pragma once

namespace VuvodFramework::Cheats {

// The cheat menu's state shared across popups: the save editor's pending changes, the rows whose panels
// are open, the listed cheats, the menu's show and close events and the cheats manager's result
// notification. A new world starts without any of it.
void ResetCheatMenuState();

}  // namespace VuvodFramework::Cheats
