#pragma once
// The audio tests' scene: a locator whose "Audio" object carries the audio tool and, below it, the audio
// manager on the game's mixer; the content is the repository's (database, clips, mixer).
#include <string>

#include "platform/engine/SceneManager.h"
#include "platform/testing/World.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/startup/Vuvod.h"

namespace audiotest {

inline std::string LocatorScene(const std::string& extraObjects = "") {
    return R"({"type": "Scene", "objects": [
        {"name": "Vuvod", "components": [{"type": "Vuvod", "audioManager": "./Audio"}], "children": [
            {"name": "Audio", "components": [{"type": "ToolAudioManager", "_aManager": "./AudioManager"}], "children": [
                {"name": "AudioManager", "components": [{"type": "AudioManager", "_mixer": "AudioMixer/GameMixer"}]}]}]})" +
           extraObjects + "]}";
}

struct AudioWorld {
    platform::testkit::World world;
    Brackenfold::CentrilizedManager::ToolAudioManager* tool = nullptr;
    Brackenfold::AudioManagement::AudioManager* manager = nullptr;

    // Loads the scene and runs the first frame, in which the locator initializes the audio tool.
    void Load(const std::string& extraObjects = "") {
        world.AddAsset("Scenes/AudioTest", LocatorScene(extraObjects));
        platform::SceneManager::LoadSceneNow("AudioTest");
        world.Step();
        tool = Vuvod::AudioManager();
        manager = tool ? tool->AudioManager() : nullptr;
    }
    // Enough frames for clip loads to complete.
    void Loads() { world.Step(2); }
};

}  // namespace audiotest
