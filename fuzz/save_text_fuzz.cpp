// Save texts ("CollectionN" and backups): reading never throws, and a save that was read is written and
// read back to the same records.
#include <cstdlib>

#include "core/save/SaveText.h"
#include "fuzz/FuzzSupport.h"

using Brackenfold::VuvodFramework::SaveText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    std::string error;
    auto records = SaveText::Read(fuzz::Text(data, size), &error, false);
    if (!records) return 0;
    const std::string text = SaveText::Write(*records);
    auto again = SaveText::Read(text, &error, false);
    if (!again || again->size() != records->size()) std::abort();
    if (SaveText::Write(*again) != text) std::abort();
    return 0;
}
