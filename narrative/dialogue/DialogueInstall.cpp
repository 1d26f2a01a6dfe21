/*
 * Connects the dialogue package's say-dialog lookup to NarrativeAssets and clears the layer's
 * static state at each world setup.
 */
#include "narrative/dialogue/DialogueInstall.h"

#include "narrative/dialogue/CustomDialogInput.h"
#include "narrative/dialogue/MenuDialogButton.h"
#include "narrative/dialogue/NarrativeAssets.h"
#include "narrative/dialogue/VuvodSayDialog.h"
#include "platform/dialogue/DialoguePorts.h"
#include "platform/engine/Engine.h"

namespace Brackenfold::Skein {

void InstallSayDialogLookup() {
    platform::dialogue::SayDialogLookup::Install([](const std::string& name) { return NarrativeAssets::GetSayDialogue(name); });
}

void ResetNarrativeDialogueState() {
    // Statics outlive a world, so without this the next one would start with the old copies, a
    // held input block and listeners from before.
    NarrativeAssets::Reset();
    CustomDialogInput::BlockDialogInput = false;
    VuvodSayDialog::onCharacterSetup().Clear();
    MenuDialogButton::onButtonPress().Clear();
}

void InstallNarrativeDialogueReset() {
    platform::Engine::RegisterWorldSetup("NarrativeAssets", [](platform::Engine&) { ResetNarrativeDialogueState(); });
}

}  // namespace Brackenfold::Skein
