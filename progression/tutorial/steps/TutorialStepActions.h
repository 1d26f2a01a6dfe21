#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Port.h"
#include "platform/engine/Routine.h"

// Scene bindings of the tutorial's dialogues: BlockDialogInput holds the say dialogs' input for a time, so
// a line the player must read is not tapped away. Each call unblocks at its own end, so two overlapping
// calls unblock at the end of the first.
//
// Scene data: {"type": "TutorialStepActions"}; listeners call "BlockDialogInput" with the seconds.
class TutorialStepActions : public platform::Behaviour {
public:
    void BlockDialogInput(float duration);

    // The dialogue layer's input block (its say dialogs' input), which the narrative fills.
    using BlockFn = void (*)(bool blocked);
    static void InstallInputBlock(BlockFn block) { _block.Fill(block); }
    static void SetInputBlocked(bool blocked);

private:
    platform::Routine BlockRoutine(float duration);
    static inline platform::Port<BlockFn> _block{"TutorialStepActions", "narrative", "no dialogue input is held"};
};
