// Remote-cheat payloads ({"Variables": [...], "Methods": [call records]}) and redeem replies, as the
// remote-cheats server or a push message sends them: any text is run or refused without throwing.
#include "fuzz/FuzzSupport.h"
#include "core/save/SaveManager.h"
#include "platform/device/NativeDialogs.h"
#include "qa/cheats/CheatDefinition.h"
#include "qa/cheats/CheatsManager.h"

#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    Brackenfold::VuvodFramework::SaveManager::Initialize();
    const std::string text(fuzz::Text(data, size));
    VuvodFramework::Cheats::CheatsManager::RedeemJSONCheats(text, "");
    try {
        VuvodFramework::Cheats::CheatDefinition::CheatResponseParser::ParseData(text);
    } catch (const std::invalid_argument&) {
        // a reply that is not a JSON object: the caller logs it
    }
    platform::device::NativeDialogs::Reset();  // the toasts of left placeholders
    return 0;
}
