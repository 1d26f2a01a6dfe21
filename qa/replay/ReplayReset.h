#pragma once

namespace Brackenfold::VuvodFramework::ReplayInputsSystem {

// A new world's replay tools: no reader, recorder or holder found yet, the virtual fingers up, and the
// reading, writing and show-tools events without listeners.
void ResetReplayState();

}  // namespace Brackenfold::VuvodFramework::ReplayInputsSystem
