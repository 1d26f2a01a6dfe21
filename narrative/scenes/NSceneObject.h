#pragma once
#include <cstdint>
#include <vector>

#include "narrative/scenes/NSceneManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Brackenfold::NarrativeEngine {

class NSceneData;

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
