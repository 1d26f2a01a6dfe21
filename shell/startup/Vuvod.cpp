#include "shell/startup/Vuvod.h"

#include "core/time/NTimeManager.h"
#include "shell/view/ParticleController.h"

#include "core/save/SaveController.h"
#include "core/save/SaveManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/popups/ToolAdsManager.h"
#include "shell/popups/TransitionController.h"
#include "shell/startup/VuvodToolManager.h"

using namespace Brackenfold::CentrilizedManager;
using platform::Log;

Vuvod* Vuvod::Instance() {
    if (!_instance) _instance = platform::Engine::Get().FindObjectOfType<Vuvod>();
    return _instance.Get();
}

ToolAudioManager* Vuvod::AudioManager() { return Instance() ? Instance()->audioManager.Get() : nullptr; }
ToolAdsManager* Vuvod::Ads() { return Instance() ? Instance()->adsManager.Get() : nullptr; }
TransitionController* Vuvod::Transitions() { return Instance() ? Instance()->transitionManager.Get() : nullptr; }
Brackenfold::Particles::ParticleController* Vuvod::ParticleController() { return Instance() ? Instance()->particleController.Get() : nullptr; }
Brackenfold::TimeManager::NTimeManager* Vuvod::TimeManager() { return Instance() ? Instance()->timeManager.Get() : nullptr; }

PopupNavigationController* Vuvod::PopUp() {
    Vuvod* locator = Instance();
    if (locator && locator->popUpManager) return locator->popUpManager.Get();
    auto* found = platform::Engine::Get().FindObjectOfType<PopupNavigationController>();
    // Without a locator there is nowhere to keep it; the next call searches again.
    if (locator) locator->popUpManager = found;
    return found;
}

void Vuvod::SetCameraDrag(platform::Behaviour* value) {
    if (Vuvod* locator = Instance()) locator->cameraDrag = value;
    else Log::Warning("[Vuvod] The drag camera cannot be registered: no locator is loaded.");
}

void Vuvod::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("notificationManager", notificationManager);
    reader.ReadRef("rateMeManager", rateMeManager);
    reader.ReadRef("share", share);
    reader.ReadRef("cheatsManager", cheatsManager);
    reader.ReadRef("audioManager", audioManager);
    reader.ReadRef("adsManager", adsManager);
    reader.ReadRef("popUpManager", popUpManager);
    reader.ReadRef("firebaseManager", firebaseManager);
    // The field's own name, and the older key that scenes written before it use.
    reader.ReadRef("transitionManager", transitionManager);
    reader.ReadRef("transitions", transitionManager);
    reader.ReadRef("timeManager", timeManager);
    reader.ReadRef("particleController", particleController);
}

void Vuvod::Start() {
    if (auto* version = platform::Resources::Load<platform::TextAsset>("GameVersion")) Log::Info(version->text);
    else Log::Info("Null");
    InitManagers();
}

void Vuvod::InitManagers() {
    if (!popUpManager) Log::Warning("<color=red>VUVOD: PopupNavigationController not set on Vuvod prefab.</color>");
    else popUpManager->Init();
    if (audioManager) audioManager->Init();
    // The cheats manager and the ads tool are required parts of the locator's object.
    if (cheatsManager) cheatsManager->Init();
    else Log::Error("[Vuvod] The cheats manager is not set on the locator; it was not initialized.");
    if (adsManager) adsManager->Init();
    else Log::Error("[Vuvod] The ads tool is not set on the locator; it was not initialized.");
}

// Beside the debounced write: the save goes out at once when it changed, and the stored preferences
// (consent, age, sessions, volumes) reach storage in any case, so that a kill in the background loses nothing.
void Vuvod::FlushSave() {
    if (Brackenfold::VuvodFramework::SaveController::Dirty()) Brackenfold::VuvodFramework::SaveManager::Serialize();
    platform::Preferences::Save();
}

void Vuvod::OnApplicationPause(bool paused) {
    if (!paused) return;
    // Money still flying is paid before the save is written.
    if (particleController) particleController->PayInFlight();
    FlushSave();
}

void Vuvod::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) FlushSave();
}

void Vuvod::OnApplicationQuit() {
    if (particleController) particleController->PayInFlight();
    FlushSave();
}

NH_REGISTER_COMPONENT(Vuvod);
