#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"
#include "platform/system/Event.h"

namespace platform {

class GameObject;

// Scenes by name and build index (the build list is the content's "BuildSettings" asset: scene resource
// paths in build order). Loads happen in the frame loop's load phase, at the start of a frame.
class SceneManager {
public:
    // Queues a load for the next frame.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads and activates at once (boot and tests). An invalid scene when the data is missing.
    static Scene LoadSceneNow(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    // Moves every root of `source` into `destination`; `source` is then gone.
    static void MergeScenes(Scene source, Scene destination);
    static void MoveGameObjectToScene(GameObject* root, Scene scene);
    // An empty scene, loaded additively.
    static Scene CreateScene(std::string name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static int sceneCount();  // loaded scenes, not counting the one that survives loads
    static int sceneCountInBuildSettings();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    // The resource path of a build index ("" when out of range).
    static std::string ScenePathByBuildIndex(int buildIndex);

    static Event<Scene, LoadSceneMode> sceneLoaded;
    static Event<Scene> sceneUnloaded;
    static Event<Scene, Scene> activeSceneChanged;
};

}  // namespace platform
