// The code fields' replies: the rewards server's claim reply and the older promo field's reply, as the
// servers send them: any text is read or refused without throwing.
#include "fuzz/FuzzSupport.h"
#include "services/web/RewardResponse.h"
#include "services/web/VuvodNetInputField.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::string text(fuzz::Text(data, size));
    std::string error;
    Brackenfold::Http::RewardResponseParser::ParseData(text, error);
    Brackenfold::NetPromo::NetState::SuccesfullCall(text);
    return 0;
}
