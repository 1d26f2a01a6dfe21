// The build keys settings ("KeysFile/KeysFile"): any text gives each key a text (empty when missing).
#include "core/util/KeysFile.h"
#include "fuzz/FuzzSupport.h"
#include "platform/engine/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    platform::Resources::AddOverride(std::string(VuvodFramework::BuildKeys::ResourcePath), std::string(fuzz::Text(data, size)));
    VuvodFramework::BuildKeys::Reload();
    for (std::string_view name : VuvodFramework::KeysFile::Names) (void)VuvodFramework::BuildKeys::Get(VuvodFramework::KeysFile::Section, name);
    (void)TapJoyKeys::KeysFile::SdkKey();
    (void)Firebase::KeysFile::FirebaseURL();
    return 0;
}
