/*
 * Puts the replay tools' static state back to its beginning, class by class; the reader's reset
 * also covers the virtual touch.
 */
#include "qa/replay/ReplayReset.h"

#include "qa/replay/InputRecorder.h"
#include "qa/replay/ReplayScript.h"
#include "qa/replay/ReplayViews.h"

namespace Brackenfold::VuvodFramework::ReplayInputsSystem {

void ResetReplayState() {
    ReadReplayInputs::ResetStatics();
    WriteReplayInputs::ResetStatics();
    SaveReplayInputs::ResetStatics();
    UI::ReplayToolCheatView::ResetStatics();
}

}  // namespace Brackenfold::VuvodFramework::ReplayInputsSystem
