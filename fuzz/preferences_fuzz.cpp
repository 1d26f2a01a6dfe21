// The stored preferences file: whatever it holds, reading never throws, and what was read is written
// and read back unchanged.
#include <cmath>
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "platform/engine/Preferences.h"

using platform::FilePreferenceStore;

// A text that ReadText refuses ends the input early; otherwise its values go through WriteText and
// a second ReadText, and both maps are compared by key, stored type and value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    FilePreferenceStore::Values values;
    std::string reason;
    if (!FilePreferenceStore::ReadText(fuzz::Text(data, size), values, reason)) return 0;
    FilePreferenceStore::Values again;
    const std::string text = FilePreferenceStore::WriteText(values);
    auto skipped = FilePreferenceStore::ReadText(text, again, reason);
    if (!skipped || *skipped != 0 || again.size() != values.size()) std::abort();
    for (auto& [key, value] : values) {
        auto it = again.find(key);
        // Checking index() first means the std::get calls below cannot throw on a different stored
        // type.
        if (it == again.end() || it->second.index() != value.index()) std::abort();
        // A NaN or infinite float aborts too, so ReadText must not let one in.
        if (auto* f = std::get_if<float>(&value); f && !(std::isfinite(*f) && *f == std::get<float>(it->second))) std::abort();
        if (auto* i = std::get_if<int>(&value); i && *i != std::get<int>(it->second)) std::abort();
    }
    return 0;
}
