#include "shell/startup/VuvodManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/system/Log.h"

namespace Brackenfold::CentrilizedManager {

VuvodManager* VuvodManager::instance() {
    if (!Instance) Instance = platform::Engine::Get().FindObjectOfType<VuvodManager>();
    return Instance.Get();
}

void VuvodManager::Awake() {
    if (!Instance) Instance = this;
    auto found = platform::Engine::Get().FindObjectsOfType<VuvodToolManager>();
    for (VuvodToolManager* m : found) platform::Log::Info(m->gameObject()->Name() + " (" + platform::ComponentRegistry::NameOf(*m) + ")");
    _managers.assign(found.begin(), found.end());
    // A failing Init ends the loop: the managers behind it stay uninitialized and the registry stays
    // with its scene.
    for (const auto& m : _managers)
        if (m) m->Init();
    platform::Object::DontDestroyOnLoad(gameObject());
}

NH_REGISTER_COMPONENT(VuvodManager);

}  // namespace Brackenfold::CentrilizedManager
