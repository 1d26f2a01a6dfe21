/*
 * Holds the process-wide scene-load events and the current controller behind the static manager
 * functions, and ties scene components to them. At Awake a scene object subscribes to both events,
 * so a load start passes one list of forced ids through the subscribed objects in turn, and a load
 * end hands them the controller and the final list. ResetEvents empties this shared state.
 */
#include "narrative/scenes/NSceneObject.h"

#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

namespace Brackenfold::NarrativeEngine {

NH_REGISTER_COMPONENT(NSceneObject);
NH_REGISTER_COMPONENT(NSceneRootObject);
NH_REGISTER_COMPONENT(NGenericSceneRootObject);
NH_REGISTER_COMPONENT(NEditorSceneActivitiesController);

namespace {
struct Events {
    platform::Event<int32_t, std::vector<int32_t>&> loadStart;
    platform::Event<NSceneController*, const std::vector<int32_t>&> loadEnd;
    // A Ref rather than a raw pointer, so CurrentScene can give null once the controller is
    // destroyed.
    platform::Ref<NSceneController> current;
};
// Built at the first call, so static initializers in other files can already use it.
Events& E() {
    static Events e;
    return e;
}
}  // namespace

bool NSceneManager::SceneObjectLockingAutomaticDiaries = false;

platform::Event<int32_t, std::vector<int32_t>&>& NSceneManager::OnSceneLoadStart() { return E().loadStart; }
platform::Event<NSceneController*, const std::vector<int32_t>&>& NSceneManager::OnSceneLoadEnd() { return E().loadEnd; }

NSceneController* NSceneManager::CurrentScene() { return E().current.Get(); }
void NSceneManager::SetCurrentScene(NSceneController* controller) { E().current = controller; }

void NSceneManager::ResetEvents() {
    E().loadStart.Clear();
    E().loadEnd.Clear();
    E().current.Reset();
    // Lives outside Events and needs its own reset; left true, it would carry over into the next
    // world.
    SceneObjectLockingAutomaticDiaries = false;
}

// The start handler goes through OnSceneLoadStartBase, which writes the override's returned list
// back for the next handler; the end list is const, so that override is called directly.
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
