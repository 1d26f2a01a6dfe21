#pragma once

namespace Brackenfold::Skein {

// Fills the dialogue package's say-dialog lookup with the registry (NarrativeAssets::GetSayDialogue), so
// say commands and conversations speak through the authored dialogs.
void InstallSayDialogLookup();
// Registers the per-world reset of the dialogue layer's static state (ResetNarrativeDialogueState).
void InstallNarrativeDialogueReset();
// The registry's records, live copies and last flowchart, the blocked dialog input, and the listeners of
// the character-setup and menu-button signals.
void ResetNarrativeDialogueState();

}  // namespace Brackenfold::Skein
