/*
 * Starts the narrative scene runtime and passes scene requests on to NSceneManager, which does the
 * loading. Both static accessors go through one cached manager and give null when no loaded scene
 * has one.
 */
#include "narrative/scenes/NGameManager.h"

#include <optional>

#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneManager.h"
#include "narrative/scenes/NStageController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneReader.h"

namespace Brackenfold::NarrativeEngine {

namespace {
platform::Ref<NGameManager>& Cached() {
    static platform::Ref<NGameManager> instance;
    return instance;
}
}  // namespace

NGameManager* NGameManager::Instance() {
    // While the cache is empty each call searches again, so a manager that appears later is still
    // found.
    if (!Cached()) Cached() = platform::Engine::Get().FindObjectOfType<NGameManager>();
    return Cached().Get();
}

NStageController* NGameManager::StageController() {
    NGameManager* manager = Instance();
    return manager ? manager->stageController.Get() : nullptr;
}

void NGameManager::Awake() {
    platform::Application::SetTargetFrameRate(60);
    NSceneManager::Initialize();
}

void NGameManager::LoadSceneByID(int32_t id) { NSceneManager::ChangeToScene(id, std::nullopt); }

bool NGameManager::CheckForSceneReload() {
    // Initialized is tested first because a missing stream also reports zero time left, which
    // would otherwise ask for a reload before the first seeding.
    if (!NSceneController::RuntimeData::Initialized() || NSceneController::RuntimeData::LeftTimeForGeneration() > platform::TimeSpan(0)) return false;
    NSceneManager::ReloadCurrentScene(std::nullopt);
    return true;
}

void NGameManager::Deserialize(platform::SceneReader& reader) { reader.ReadRef("stageController", stageController); }

}  // namespace Brackenfold::NarrativeEngine
