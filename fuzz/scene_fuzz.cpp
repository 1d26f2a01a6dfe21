// Scenes: any scene text builds what it can (objects, components, references, events) and logs the rest.
#include "fuzz/FuzzSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    platform::Resources::AddOverride("Scenes/Fuzz", std::string(fuzz::Text(data, size)));
    platform::SceneManager::LoadSceneNow("Scenes/Fuzz");
    platform::Engine::Reset();
    return 0;
}
