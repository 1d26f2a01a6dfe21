#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"

namespace Brackenfold::NarrativeEngine {

class NSceneData;
class NSceneController;

// The process's narrative scene-load events and the live controller of the scene on screen. Handlers of
// OnSceneLoadStart run in registration order, each getting the scene id and the forced activity ids the handler
// before it left, which it may change; those of OnSceneLoadEnd get the live scene controller and the final list.
// The scene changes that raise them and set the current scene come with the scene manager's runtime.
class NSceneManager {
public:
    static platform::Event<int32_t, std::vector<int32_t>&>& OnSceneLoadStart();
    static platform::Event<NSceneController*, const std::vector<int32_t>&>& OnSceneLoadEnd();
    // Set during a load when a scene object asks to stop the automatic diaries; read by scene content.
    static bool SceneObjectLockingAutomaticDiaries;

    // The live controller of the scene on screen, or null (none loaded yet, or destroyed). A load tells by it
    // whether it enters a scene or reloads the current one in place.
    static NSceneController* CurrentScene();
    static void SetCurrentScene(NSceneController* controller);

    // Drops every handler, the flag and the current scene (each new world).
    static void ResetEvents();
};

// A component of a scene's content that takes part in the scene's loads. It registers with the load events
// when it is created and leaves them when it is disabled; enabled again, it stays out.
// Scene data: {"sceneData": scene path}.
class NSceneObject : public platform::Behaviour {
public:
    platform::Ref<NSceneData> sceneData;

    NSceneData* SceneData() const { return sceneData.Get(); }
    void Awake() override;

    // The forced activity ids of the coming selection; by default the given ones.
    virtual std::vector<int32_t> OnSceneLoadStart(const std::vector<int32_t>& overwrittenActivities) { return overwrittenActivities; }
    virtual void OnSceneLoadEnd(NSceneController* sceneController, const std::vector<int32_t>& overwrittenActivities) {}
    virtual bool StopAutomaticDiaries() { return false; }
    virtual bool OnlyLoadOverwrittenActivities() { return false; }

    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnSceneLoadStartBase(int32_t id, std::vector<int32_t>& overwrittenActivities) {
        overwrittenActivities = OnSceneLoadStart(overwrittenActivities);
    }
};

// An object created with a scene, before its controller. Scene data: {"sceneData": scene path}.
class NSceneRootObject : public platform::Behaviour {
public:
    platform::Ref<NSceneData> sceneData;
    NSceneData* SceneData() const { return sceneData.Get(); }
    void Deserialize(platform::SceneReader& reader) override;
};

class NGenericSceneRootObject : public NSceneRootObject {};
// An authoring aid of the scene editor; nothing uses it while the game runs.
class NEditorSceneActivitiesController : public NSceneRootObject {};

}  // namespace Brackenfold::NarrativeEngine
