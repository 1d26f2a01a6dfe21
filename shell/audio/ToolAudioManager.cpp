#include "shell/audio/ToolAudioManager.h"

#include "platform/engine/ComponentRegistry.h"

namespace Brackenfold::CentrilizedManager {

// Without an audio manager to drive there is nothing to set up: no volumes applied, no callback.
void ToolAudioManager::Init() { BeginInit(); }

void ToolAudioManager::PlaySoundOneShotByNameAndFolder(std::string_view, std::string_view) {}

void ToolAudioManager::PlaySFXByName(std::string_view) {}

NH_REGISTER_COMPONENT(ToolAudioManager);

}  // namespace Brackenfold::CentrilizedManager
