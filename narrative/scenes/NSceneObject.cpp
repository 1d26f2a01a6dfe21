#include "narrative/scenes/NSceneObject.h"

#include "narrative/scenes/NSceneData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

namespace Brackenfold::NarrativeEngine {

NH_REGISTER_COMPONENT(NSceneObject);
NH_REGISTER_COMPONENT(NSceneRootObject);
NH_REGISTER_COMPONENT(NGenericSceneRootObject);
NH_REGISTER_COMPONENT(NEditorSceneActivitiesController);

void NSceneObject::Awake() {
    // Registered once, at creation; the next disable ends both, and enabling again does not register anew.
    ListenWhileEnabled(NSceneManager::OnSceneLoadStart(),
                       [this](int32_t id, std::vector<int32_t>& overwritten) { OnSceneLoadStartBase(id, overwritten); });
    ListenWhileEnabled(NSceneManager::OnSceneLoadEnd(),
                       [this](NSceneController* controller, const std::vector<int32_t>& overwritten) { OnSceneLoadEnd(controller, overwritten); });
}

void NSceneObject::Deserialize(platform::SceneReader& reader) { reader.ReadAsset("sceneData", sceneData); }

void NSceneRootObject::Deserialize(platform::SceneReader& reader) { reader.ReadAsset("sceneData", sceneData); }

}  // namespace Brackenfold::NarrativeEngine
