/*
 * Holds the dialogue input for a given number of seconds: the bound call starts a coroutine that
 * blocks through the installed port, waits and unblocks, and while the port yields no function
 * both switches are skipped.
 */
#include "progression/tutorial/steps/TutorialStepActions.h"

#include "platform/engine/ComponentRegistry.h"

NH_REGISTER_COMPONENT(TutorialStepActions);

namespace {
void RegisterActions() {
    platform::ComponentRegistry::RegisterMethod("TutorialStepActions", "BlockDialogInput", &TutorialStepActions::BlockDialogInput);
}
NH_STATIC_INIT(RegisterActions);
}  // namespace

void TutorialStepActions::SetInputBlocked(bool blocked) {
    if (auto* block = _block.Use()) (*block)(blocked);
}

void TutorialStepActions::BlockDialogInput(float duration) { StartCoroutine(BlockRoutine(duration)); }

platform::Routine TutorialStepActions::BlockRoutine(float duration) {
    SetInputBlocked(true);
    co_await platform::WaitForSeconds{duration};
    SetInputBlocked(false);
}
