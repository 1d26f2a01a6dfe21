#include "shell/Install.h"

#include "platform/engine/Engine.h"
#include "shell/audio/AudioDatabase.h"
#include "shell/localization/DialogueTextTablePort.h"
#include "shell/localization/Localization.h"
#include "shell/popups/Fader.h"
#include "shell/view/ImmediateGui.h"

// The shell has no frame service of its own. It fills the core's clock-text port and registers the resets
// every new world starts with, in the order they run.
void InstallShell() {
    using platform::Engine;
    using VuvodFramework::AudioManager::ScriptableObjects::AudioDatabase;
    Engine::RegisterWorldSetup("AudioDatabase", [](Engine&) { AudioDatabase::ResetForNewWorld(); });
    Lexmere::InstallClockTexts();
    // Flowcharts read their localized texts from the localization.
    Lexmere::InstallDialogueTextTable();
    Engine::RegisterWorldSetup("Localization", [](Engine&) { Lexmere::Localization::ResetForNewWorld(); });
    Engine::RegisterWorldSetup("Fader", [](Engine&) { Fader::IsFading = false; });
    Engine::RegisterWorldSetup("ImmediateGui", [](Engine&) { ImmediateGui::Reset(); });
}
