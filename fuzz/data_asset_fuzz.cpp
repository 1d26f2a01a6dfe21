// Data assets of every registered type: any text is read or refused with a log line. An object whose
// "type" names no registered type is given one chosen by the input, so every reader is reached.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "platform/system/JsonGlue.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    static const std::vector<std::string> types = platform::AssetRegistry::Names();
    std::string text(fuzz::Text(data, size));
    auto json = platform::ParseJsonOrDiscarded(text);
    if (!json.is_discarded() && json.is_object()) {
        auto type = json.find("type");
        if (type == json.end() || !type->is_string() || !platform::AssetRegistry::Has(type->get<std::string>())) {
            size_t pick = 0;
            for (size_t i = 0; i < size; ++i) pick = pick * 31 + data[i];
            json["type"] = types[pick % types.size()];
            text = json.dump();
        }
    }
    platform::Resources::AddOverride("Fuzz/Asset", text);
    if (platform::Asset* asset = platform::Resources::Load("Fuzz/Asset")) platform::Resources::Unload(asset);
    return 0;
}
