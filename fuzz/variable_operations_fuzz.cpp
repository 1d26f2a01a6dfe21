// Remote variable operation batches ({"Variables": [{"idVariable", "value", "operation"}]}) over the
// game's own variables: any batch is applied or refused without throwing.
#include "core/save/SaveManager.h"
#include "fuzz/FuzzSupport.h"

using namespace Brackenfold::VuvodFramework;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    SaveManager::Initialize();
    SaveManager::JSONAssimilation(fuzz::Text(data, size));
    return 0;
}
