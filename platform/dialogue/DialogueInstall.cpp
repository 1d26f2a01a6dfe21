#include "platform/Install.h"
#include "platform/dialogue/Block.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/dialogue/StringSubstituter.h"
#include "platform/dialogue/Variable.h"
#include "platform/dialogue/Writer.h"
#include "platform/engine/Engine.h"

namespace platform::dialogue {

void ResetDialogueState() {
    SayDialogSignals::Clear();  // with the active say dialog and the speaking character
    WriterSignals::Clear();
    MenuDialog::SetActiveMenuDialog(nullptr);
    GlobalVariables::Clear();
    StringSubstituter::ClearHandlers();
    Block::ResetLastExecutionTime();
}

// Every world starts with no active dialogs, no signal listeners and no global variables. The ports stay:
// the higher layers fill them once, at install.
void InstallDialogue() {
    Engine::RegisterWorldSetup("Dialogue", [](Engine&) { ResetDialogueState(); });
}

}  // namespace platform::dialogue
