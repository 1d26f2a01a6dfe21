// The addressables catalog ("Addressables/Catalog"): any text gives a catalog of the entries that are
// well formed; look-ups by key, GUID and label never throw.
#include "fuzz/FuzzSupport.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    platform::Resources::AddOverride("Addressables/Catalog", std::string(fuzz::Text(data, size)));
    platform::Engine::Reset();  // a new world reads the catalog again
    for (std::string_view key : {"Click", "a1b2", "Atlas/Icons[coin]", "ui", ""}) {
        (void)platform::Addressables::Locate(key);
        (void)platform::Addressables::LoadAssetsAsync<platform::Object>(key).WaitForCompletion();
    }
    return 0;
}
