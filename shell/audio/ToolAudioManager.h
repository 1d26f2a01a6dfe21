#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "shell/startup/VuvodToolManager.h"

namespace Brackenfold::CentrilizedManager {

// The audio tool of the locator (Vuvod::AudioManager()). It stands in the tool list now so that the
// locator and the callers reach it; until the audio manager it drives is part of the scene, Init applies
// nothing and the play operations play nothing.
class ToolAudioManager : public VuvodToolManager {
public:
    // Invoked at the end of a successful Init (nothing sets it yet).
    static inline std::function<void()> OnAudioManagerInitialized;

    void Init() override;

    // A one-shot effect by folder and name, the clip released after playing.
    void PlaySoundOneShotByNameAndFolder(std::string_view folderName, std::string_view clipName);
    // A one-shot effect by name, the clip released after playing.
    void PlaySFXByName(std::string_view clipName);
};

}  // namespace Brackenfold::CentrilizedManager
