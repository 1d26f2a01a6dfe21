#pragma once
#include <string>
#include <string_view>

#include "platform/engine/SceneManager.h"
#include "platform/system/Log.h"

namespace Brackenfold {

// The last step of both splash loaders: the splash scene (loaded first) joins the game scene. Logged
// with the loader's prefix; an error when the game scene is not there.
inline void MergeSplashIntoGameScene(std::string_view logPrefix) {
    if (platform::SceneManager::sceneCount() >= 2) {
        platform::SceneManager::MergeScenes(platform::SceneManager::GetSceneAt(0), platform::SceneManager::GetSceneAt(1));
        platform::Log::Info(std::string(logPrefix) + "The splash scene has been merged into the game scene.");
    } else {
        platform::Log::Error(std::string(logPrefix) + "The game scene is not loaded; there is nothing to merge the splash scene into.");
    }
}

}  // namespace Brackenfold
